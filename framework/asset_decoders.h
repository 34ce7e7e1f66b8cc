// Decoders of the engine's asset kinds for the resource service: templates and scenes (engine::Prefab),
// sprite atlases, materials, and the font and sound records a window backend opens.
//
// Decoded values (std::any held by the load answer):
//   Template     std::shared_ptr<const engine::Prefab>  (".prefab": one root node)
//   Scene        std::shared_ptr<const engine::Prefab>  (".scene": {"name", "roots"})
//   SpriteAtlas  std::shared_ptr<const engine::SpriteAtlas>, named after the file stem
//   Material     std::shared_ptr<engine::Material>, a fresh copy per load
//   Font         FontAsset
//   Sound        SoundAsset
//
// A material file (".mat") is {"name": "BurgerBorder", "floats": {"_GlowStrength": 0}, "mainTextureOffset": [x, y]};
// every key is optional ("name" defaults to the file stem) and unknown keys are an error.
#pragma once

#include <memory>
#include <string>

#include "framework/resource_component.h"

namespace framework {

// A font file: the window backend opens the bytes; headless only the name is used.
struct FontAsset {
    std::string AssetName;
    std::shared_ptr<const std::string> Bytes;
};

// A sound file (mp3, wav): the audio device decodes the bytes.
struct SoundAsset {
    std::string AssetName;
    std::shared_ptr<const std::string> Bytes;
};

// Sets the decoders of Template, Scene, SpriteAtlas, Material, Font and Sound.
void RegisterAssetDecoders(ResourceComponent& resource);

}  // namespace framework
