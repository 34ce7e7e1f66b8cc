// The template field "sprite" of a component that shows a sprite: an "Atlas/Sprite" reference resolved
// through the late sprite request (split into its two names once per template component). The answer goes
// to owner.*sprite unless the owner is gone or has set a sprite since (owner.*version counts its sprite
// assignments).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/prefab.h"
#include "engine/ref.h"
#include "engine/sprite_atlas_manager.h"

namespace engine {

// The "sprite" field split into its atlas and sprite names (none: the field is absent).
struct SpriteFieldPath {
    std::optional<std::pair<std::string, std::string>> names;
};

template <class Owner>
void ReadSpriteField(const nlohmann::json& fields, PrefabReader& reader, Owner& owner,
                     std::shared_ptr<const Sprite> Owner::*sprite, std::uint64_t Owner::*version) {
    const SpriteFieldPath& path = reader.Decoded<SpriteFieldPath>(fields, [&] {
        SpriteFieldPath out;
        std::string spritePath;
        if (!reader.Read(fields, "sprite", spritePath)) return out;
        const std::size_t slash = spritePath.find('/');
        if (slash == 0 || slash == std::string::npos || slash + 1 == spritePath.size())
            PrefabReader::Fail("sprite", "expected \"Atlas/Sprite\", got \"" + spritePath + "\"");
        out.names.emplace(spritePath.substr(0, slash), spritePath.substr(slash + 1));
        return out;
    });
    if (!path.names) return;
    const std::uint64_t requested = ++(owner.*version);
    SpriteAtlasManager::RequestSprite(
        path.names->first, path.names->second,
        [self = Ref<Owner>(&owner), sprite, version, requested](std::shared_ptr<const Sprite> resolved) {
            if (self && (*self).*version == requested) (*self).*sprite = std::move(resolved);
        });
}

}  // namespace engine
