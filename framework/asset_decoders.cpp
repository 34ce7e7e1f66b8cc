// Decoding of templates, scenes, atlases, materials, fonts and sounds; errors name the asset and the cause.
#include "framework/asset_decoders.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/json_reader.h"
#include "engine/material.h"
#include "engine/prefab.h"
#include "engine/sprite_atlas.h"

namespace framework {
namespace {

// Turns the raw bytes of an asset into the typed value its kind promises, or into an error text.
// RegisterAssetDecoders ties one function to each kind, and the resource service calls it with the
// asset's name and bytes. Each decoder returns a pair: a value with an empty error, or an empty
// value with a message. They share no state. Atlases and materials take their name from the file
// stem, so "ui/icons.atlas" gives "icons".
std::string FileStem(const std::string& assetName) { return std::filesystem::path(assetName).stem().string(); }

DecodeResult DecodePrefab(const std::string& assetName, const std::string& bytes, bool wantScene) {
    auto parsed = engine::Prefab::Parse(bytes, assetName);
    if (!parsed.Ok()) return {{}, parsed.Error()};
    // Templates and scenes go through the same parser, so the kind is checked only afterwards. A
    // scene file requested as a template parses well but is refused here.
    if (parsed.Value()->IsScene() != wantScene)
        return {
            {},
            "Asset '" + assetName + "' is " + (wantScene ? "a template, not a scene." : "a scene, not a template.")};
    return {parsed.Value(), {}};
}

DecodeResult DecodeSpriteAtlas(const std::string& assetName, const std::string& bytes) {
    engine::SpriteAtlasParseResult parsed = engine::SpriteAtlas::Parse(bytes, FileStem(assetName), assetName);
    if (!parsed.atlas) return {{}, parsed.error};
    // The const pointer type is spelled out because std::any gives a value back only under the
    // exact type it was stored with.
    return {std::shared_ptr<const engine::SpriteAtlas>(parsed.atlas), {}};
}

DecodeResult DecodeMaterial(const std::string& assetName, const std::string& bytes) {
    auto fail = [&](const std::string& cause) { return DecodeResult{{}, "Material '" + assetName + "': " + cause}; };
    const engine::Result<nlohmann::json> read = engine::ReadJson(bytes);
    if (!read) return fail("invalid JSON " + read.Error() + ".");
    const nlohmann::json& document = read.Value();
    if (!document.is_object()) return fail("expected a JSON object.");
    // The stem is set first, so a "name" key in the file replaces it and a file without one keeps
    // it.
    auto material = std::make_shared<engine::Material>(FileStem(assetName));
    // The first bad entry ends the decoding. The half-filled material is dropped with its last
    // pointer, so no caller sees it.
    for (const auto& [key, value] : document.items()) {
        if (key == "name") {
            if (!value.is_string()) return fail("'name' must be a text.");
            material->SetName(value.get<std::string>());
        } else if (key == "floats") {
            if (!value.is_object()) return fail("'floats' must be an object of numbers.");
            for (const auto& [parameter, number] : value.items()) {
                if (!number.is_number()) return fail("float '" + parameter + "' must be a number.");
                material->SetFloat(parameter, number.get<float>());
            }
        } else if (key == "mainTextureOffset") {
            // The size test must precede the indexing: reading past the end of a const JSON array
            // is undefined.
            if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
                return fail("'mainTextureOffset' must be [x, y].");
            material->SetMainTextureOffset(engine::Vector2{value[0].get<float>(), value[1].get<float>()});
        } else {
            return fail("unknown key '" + key + "'.");
        }
    }
    return {material, {}};
}

}  // namespace

void RegisterAssetDecoders(ResourceComponent& resource) {
    resource.SetDecoder(AssetKind::Template, [](const std::string& name, const std::string& bytes) {
        return DecodePrefab(name, bytes, false);
    });
    resource.SetDecoder(AssetKind::Scene, [](const std::string& name, const std::string& bytes) {
        return DecodePrefab(name, bytes, true);
    });
    resource.SetDecoder(AssetKind::SpriteAtlas, DecodeSpriteAtlas);
    resource.SetDecoder(AssetKind::Material, DecodeMaterial);
    // Fonts and sounds are wrapped unparsed, so damaged bytes are not noticed here. Copies of the
    // record share one buffer.
    resource.SetDecoder(AssetKind::Font, [](const std::string& name, const std::string& bytes) {
        return DecodeResult{FontAsset{name, std::make_shared<const std::string>(bytes)}, {}};
    });
    resource.SetDecoder(AssetKind::Sound, [](const std::string& name, const std::string& bytes) {
        return DecodeResult{SoundAsset{name, std::make_shared<const std::string>(bytes)}, {}};
    });
}

}  // namespace framework
