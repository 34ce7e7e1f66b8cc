// The template field "sprite" of a component that shows a sprite: an "Atlas/Sprite" reference resolved
// through the late sprite request. The answer goes to owner.*sprite unless the owner is gone or has set a
// sprite since (owner.*version counts its sprite assignments).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/prefab.h"
#include "engine/ref.h"
#include "engine/sprite_atlas_manager.h"

namespace engine {

template <class Owner>
void ReadSpriteField(const nlohmann::json& fields, PrefabReader& reader, Owner& owner,
                     std::shared_ptr<const Sprite> Owner::*sprite, std::uint64_t Owner::*version) {
    std::string spritePath;
    if (!reader.Read(fields, "sprite", spritePath)) return;
    const std::size_t slash = spritePath.find('/');
    if (slash == 0 || slash == std::string::npos || slash + 1 == spritePath.size())
        PrefabReader::Fail("sprite", "expected \"Atlas/Sprite\", got \"" + spritePath + "\"");
    const std::uint64_t requested = ++(owner.*version);
    SpriteAtlasManager::RequestSprite(
        spritePath.substr(0, slash), spritePath.substr(slash + 1),
        [self = Ref<Owner>(&owner), sprite, version, requested](std::shared_ptr<const Sprite> resolved) {
            if (self && (*self).*version == requested) (*self).*sprite = std::move(resolved);
        });
}

}  // namespace engine
