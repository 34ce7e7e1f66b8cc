// Known atlases, late atlas requests and the sprites waiting for them.
#include "engine/sprite_atlas_manager.h"

#include <algorithm>
#include <utility>

namespace engine {

std::vector<SpriteAtlasManager::Handler> SpriteAtlasManager::s_Handlers;
std::map<std::string, std::shared_ptr<const SpriteAtlas>, std::less<>> SpriteAtlasManager::s_Atlases;
std::map<std::string, std::vector<SpriteAtlasManager::Waiter>, std::less<>> SpriteAtlasManager::s_Waiters;

void SpriteAtlasManager::AddAtlasRequested(const void* owner, AtlasRequestedHandler handler) {
    // An empty handler is dropped here because RequestSprite calls each one unchecked, and calling
    // an empty std::function throws.
    if (handler) s_Handlers.push_back({owner, std::move(handler)});
}

void SpriteAtlasManager::RemoveAtlasRequested(const void* owner) {
    const auto it = std::find_if(s_Handlers.rbegin(), s_Handlers.rend(),
                                 [owner](const Handler& entry) { return entry.owner == owner; });
    // A reverse iterator's base() is one past its element, hence the extra step. With owners A, B,
    // A, removing A erases index 2 and keeps index 0.
    if (it != s_Handlers.rend()) s_Handlers.erase(std::next(it).base());
}

void SpriteAtlasManager::Register(std::shared_ptr<const SpriteAtlas> atlas) {
    if (atlas != nullptr) {
        // Copied before the move: Deliver takes the name by reference, and atlas is empty once it
        // has been moved from.
        const std::string name = atlas->Name();
        Deliver(name, std::move(atlas));
    }
}

std::shared_ptr<const SpriteAtlas> SpriteAtlasManager::Find(std::string_view atlasName) {
    const auto it = s_Atlases.find(atlasName);
    return it != s_Atlases.end() ? it->second : nullptr;
}

void SpriteAtlasManager::RequestSprite(const std::string& atlasName, const std::string& spriteName,
                                       SpriteResolved onResolved) {
    if (const std::shared_ptr<const SpriteAtlas> atlas = Find(atlasName)) {
        if (onResolved) onResolved(atlas->GetSprite(spriteName));
        return;
    }
    // Queued before the handlers run, so one that delivers at once already finds this waiter.
    s_Waiters[atlasName].push_back({spriteName, std::move(onResolved)});
    // A copy: a handler may add or remove handlers, or deliver at once.
    const std::vector<Handler> handlers = s_Handlers;
    // The callback holds its own copy of the name, so it can run in a later frame. It files the
    // atlas under the requested name, whatever the atlas calls itself.
    for (const Handler& entry : handlers)
        entry.handler(atlasName,
                      [atlasName](std::shared_ptr<const SpriteAtlas> atlas) { Deliver(atlasName, std::move(atlas)); });
}

void SpriteAtlasManager::Deliver(const std::string& atlasName, std::shared_ptr<const SpriteAtlas> atlas) {
    // A null answer leaves the waiters queued, so a later delivery can still resolve them.
    if (atlas == nullptr) return;
    // Stored before the callbacks run, so a request made from inside one finds the atlas and
    // resolves at once.
    s_Atlases.insert_or_assign(atlasName, atlas);
    const auto it = s_Waiters.find(atlasName);
    if (it == s_Waiters.end()) return;
    // The list is moved out and its entry erased first, because a callback may itself change
    // s_Waiters.
    std::vector<Waiter> waiters = std::move(it->second);
    s_Waiters.erase(it);
    for (Waiter& waiter : waiters) {
        if (waiter.onResolved) waiter.onResolved(atlas->GetSprite(waiter.spriteName));
    }
}

void SpriteAtlasManager::Clear() {
    s_Handlers.clear();
    s_Atlases.clear();
    s_Waiters.clear();
}

}  // namespace engine
