// The atlases the engine knows by name, and its late request for one it does not: when a sprite reference
// names an atlas nobody has loaded (a template's "Atlas/Sprite" field), every AtlasRequested handler is
// called with the atlas name and a deliver callback. Whoever answers (the game loads the atlas through its
// asset cache) calls deliver, at once or in a later frame; the atlas is then known and every sprite waiting
// for it is resolved. An atlas that is never delivered leaves its sprites unset.
//
// Each request calls the handlers again, so two renderers waiting for one atlas give two notifications;
// delivering the same atlas twice is harmless.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sprite_atlas.h"

namespace engine {

class SpriteAtlasManager {
public:
    SpriteAtlasManager() = delete;

    using DeliverAtlas = std::function<void(std::shared_ptr<const SpriteAtlas> atlas)>;
    using AtlasRequestedHandler = std::function<void(const std::string& atlasName, DeliverAtlas deliver)>;
    using SpriteResolved = std::function<void(std::shared_ptr<const Sprite> sprite)>;

    // Registration matched by owner, as a delegate matches by target and method: RemoveAtlasRequested(owner)
    // removes the handler that owner added (the latest one when it added several).
    static void AddAtlasRequested(const void* owner, AtlasRequestedHandler handler);
    static void RemoveAtlasRequested(const void* owner);

    // Makes an atlas known under its name (a loaded atlas, or one a test builds).
    static void Register(std::shared_ptr<const SpriteAtlas> atlas);
    static std::shared_ptr<const SpriteAtlas> Find(std::string_view atlasName);

    // Calls onResolved with the atlas's sprite of that name (null when the atlas lacks it): at once when the
    // atlas is known, else once it is delivered, after the AtlasRequested handlers were notified.
    static void RequestSprite(const std::string& atlasName, const std::string& spriteName, SpriteResolved onResolved);

    // Forgets every atlas, waiting sprite and handler (a fresh engine).
    static void Clear();

private:
    struct Handler {
        const void* owner;
        AtlasRequestedHandler handler;
    };
    struct Waiter {
        std::string spriteName;
        SpriteResolved onResolved;
    };

    static void Deliver(const std::string& atlasName, std::shared_ptr<const SpriteAtlas> atlas);

    static std::vector<Handler> s_Handlers;
    static std::map<std::string, std::shared_ptr<const SpriteAtlas>, std::less<>> s_Atlases;
    static std::map<std::string, std::vector<Waiter>, std::less<>> s_Waiters;
};

}  // namespace engine
