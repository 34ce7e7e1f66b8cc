// The asset cache's merged loads and cached answers.
#include "game/core/item_resource_helper.h"

#include <any>

#include "framework/log.h"
#include "framework/resource_component.h"
#include "game/core/asset_utility.h"
#include "game/core/constant.h"
#include "game/core/game_entry.h"

namespace Quillory {

// Runs two parallel pipelines of the same shape, one for templates and one for sprite atlases. A
// request is answered from the cache or queued by path, and only the first in a queue calls the
// resource service. The answer checks the generation, fills the cache, detaches the queue from its
// map and then runs the callbacks. Sprite requests go through the atlas pipeline and pick one
// sprite from the result. The maps have no lock, so requests and answers belong on one thread.
ItemResourceHelper& ItemResourceHelper::SharedInstance() {
    static ItemResourceHelper instance;
    return instance;
}

void ItemResourceHelper::LoadPrefab(const std::string& path, PrefabCallback success, FailureCallback failure) {
    if (auto cached = CachedPrefabs.find(path); cached != CachedPrefabs.end()) {
        // A hit runs the callback before LoadPrefab returns, so the caller must be ready for it by
        // then.
        if (success) success(cached->second);
        return;
    }
    auto& waiting = prefabTasks[path];
    // An empty callback is queued too, because the queue's length decides who starts the load.
    // Three requests for one path see lengths 1, 2 and 3, and only the first goes on to the
    // resource service.
    waiting.push_back(std::move(success));
    if (failure) m_FailedTasks[path].push_back(std::move(failure));
    if (waiting.size() != 1) return;
    const std::uint64_t generation = m_Generation;
    // Needs GameEntry's look-up to have run. The handlers copy the path, as the caller's string
    // may be gone when the load ends.
    GameEntry::Resource()->LoadAsset(
        path, framework::AssetKind::Template, Constant::AssetPriority::CommonAsset,
        {[this, path, generation](const std::string&, const std::any& asset, float, const std::any&) {
             OnPrefabLoaded(path, generation, asset);
         },
         [this, path, generation](const std::string&, framework::LoadResourceStatus status,
                                  const std::string& errorText, const std::any&) {
             OnPrefabFailed(path, generation, framework::LoadResourceStatusName(status), errorText);
         }});
}

void ItemResourceHelper::OnPrefabLoaded(const std::string& path, std::uint64_t generation, const std::any& asset) {
    // Also keeps an old load from answering requests queued for the same path after a clear; those
    // wait for a newer load.
    if (generation != m_Generation) return;
    // An asset of another type gives null here: nothing is cached, the waiting success callbacks
    // receive null, and the failure callbacks are dropped uncalled.
    const auto* held = std::any_cast<std::shared_ptr<const engine::Prefab>>(&asset);
    std::shared_ptr<const engine::Prefab> prefab = held ? *held : nullptr;
    if (prefab) CachedPrefabs[path] = prefab;
    // The queue is moved out and its entries erased before any callback runs, because a callback
    // may request the same path or clear the cache and so change the list being walked. A request
    // made after the erase starts a new queue.
    auto waiting = std::move(prefabTasks[path]);
    prefabTasks.erase(path);
    m_FailedTasks.erase(path);
    for (const auto& callback : waiting)
        if (callback) callback(prefab);
}

void ItemResourceHelper::OnPrefabFailed(const std::string& path, std::uint64_t generation, const char* status,
                                        const std::string& errorMessage) {
    if (generation != m_Generation) return;
    framework::Log::Debug("AssetName:{0} status:{1} error:{2} userdata:{3}", path, status, errorMessage, "");
    // Waiting success callbacks are dropped uncalled, so a caller that gave no failure callback
    // hears nothing.
    prefabTasks.erase(path);
    // The index operator adds an empty list when no request gave a failure callback; the erase
    // below removes it again.
    auto failures = std::move(m_FailedTasks[path]);
    m_FailedTasks.erase(path);
    for (const auto& callback : failures) callback(errorMessage);
}

const std::string& ItemResourceHelper::SpriteAtlasPath(const std::string& atlasName) {
    // Formats the path only when the name is new. The returned reference stays valid because
    // std::map doesn't move its nodes and these entries are never erased, not even by a clear.
    auto [it, added] = m_SpriteAtlasPaths.try_emplace(atlasName);
    if (added) it->second = AssetUtility::GetSpriteAltasAsset(atlasName);
    return it->second;
}

void ItemResourceHelper::LoadSpriteAtlas(const std::string& atlasName, SpriteAtlasCallback callback,
                                         FailureCallback failure) {
    const std::string& path = SpriteAtlasPath(atlasName);
    if (auto cached = m_CachedSpriteAtlas.find(path); cached != m_CachedSpriteAtlas.end()) {
        if (callback) callback(cached->second);
        return;
    }
    auto& waiting = m_SpriteAtlasTasks[path];
    waiting.push_back(std::move(callback));
    if (failure) m_FailedSpriteAtlasTasks[path].push_back(std::move(failure));
    if (waiting.size() != 1) return;
    const std::uint64_t generation = m_Generation;
    GameEntry::Resource()->LoadAsset(
        path, framework::AssetKind::SpriteAtlas, Constant::AssetPriority::CommonAsset,
        {[this, generation](const std::string&, const std::any& asset, float, const std::any& userData) {
             // The path returns as the user data given to LoadAsset. This form of any_cast throws
             // on another type, so that data must stay a std::string.
             OnSpriteAtlasLoaded(std::any_cast<const std::string&>(userData), generation, asset);
         },
         [this, generation](const std::string&, framework::LoadResourceStatus, const std::string& errorText,
                            const std::any& userData) {
             OnSpriteAtlasFailed(std::any_cast<const std::string&>(userData), generation, errorText);
         }},
        path);
}

void ItemResourceHelper::OnSpriteAtlasLoaded(const std::string& path, std::uint64_t generation, const std::any& asset) {
    if (generation != m_Generation) return;
    const auto* held = std::any_cast<std::shared_ptr<const engine::SpriteAtlas>>(&asset);
    std::shared_ptr<const engine::SpriteAtlas> atlas = held ? *held : nullptr;
    if (atlas) m_CachedSpriteAtlas[path] = atlas;
    // Detached before the callbacks run, for the same reason as in OnPrefabLoaded.
    auto waiting = std::move(m_SpriteAtlasTasks[path]);
    m_SpriteAtlasTasks.erase(path);
    m_FailedSpriteAtlasTasks.erase(path);
    for (const auto& callback : waiting)
        if (callback) callback(atlas);
}

void ItemResourceHelper::OnSpriteAtlasFailed(const std::string& path, std::uint64_t generation,
                                             const std::string& errorMessage) {
    if (generation != m_Generation) return;
    // Only the failure callbacks are answered; dropping the waiting list lets a later request try again.
    framework::Log::Error("Can not load sprite atlas '{0}' with error message '{1}'.", path, errorMessage);
    m_SpriteAtlasTasks.erase(path);
    auto failures = std::move(m_FailedSpriteAtlasTasks[path]);
    m_FailedSpriteAtlasTasks.erase(path);
    for (const auto& callback : failures) callback(errorMessage);
}

void ItemResourceHelper::LoadSpriteFromSpriteAtlas(const std::string& spriteName, const std::string& atlasName,
                                                   SpriteCallback callback) {
    // A cached atlas answers at once, as LoadSpriteAtlas would.
    if (auto cached = m_CachedSpriteAtlas.find(SpriteAtlasPath(atlasName)); cached != m_CachedSpriteAtlas.end()) {
        // The cached pointer needs no null test, since only loaded atlases that aren't null are
        // stored.
        if (callback) callback(cached->second->GetSprite(spriteName));
        return;
    }
    // No failure callback is passed, so after a failed atlas load the sprite callback isn't called
    // at all.
    LoadSpriteAtlas(atlasName,
                    [spriteName, callback = std::move(callback)](std::shared_ptr<const engine::SpriteAtlas> atlas) {
                        if (callback) callback(atlas ? atlas->GetSprite(spriteName) : nullptr);
                    });
}

// This and the six wrappers below differ only in the atlas they name.
void ItemResourceHelper::LoadSpriteFromBurger(const std::string& spriteName, SpriteCallback callback) {
    LoadSpriteFromSpriteAtlas(spriteName, std::string(AssetUtility::SpriteAtlas_Burger), std::move(callback));
}

void ItemResourceHelper::LoadSpriteFromUI(const std::string& spriteName, SpriteCallback callback) {
    LoadSpriteFromSpriteAtlas(spriteName, std::string(AssetUtility::SpriteAtlas_UI), std::move(callback));
}

void ItemResourceHelper::LoadSpriteFromScene(const std::string& spriteName, SpriteCallback callback) {
    LoadSpriteFromSpriteAtlas(spriteName, std::string(AssetUtility::SpriteAtlas_Scene), std::move(callback));
}

void ItemResourceHelper::LoadSpriteFromBossUI(const std::string& spriteName, SpriteCallback callback) {
    LoadSpriteFromSpriteAtlas(spriteName, std::string(AssetUtility::SpriteAtlas_BossUI), std::move(callback));
}

void ItemResourceHelper::LoadSpriteFromCustomer(const std::string& spriteName, SpriteCallback callback) {
    LoadSpriteFromSpriteAtlas(spriteName, std::string(AssetUtility::SpriteAtlas_Customer), std::move(callback));
}

void ItemResourceHelper::LoadSpriteFromCustomerUI(const std::string& spriteName, SpriteCallback callback) {
    LoadSpriteFromSpriteAtlas(spriteName, std::string(AssetUtility::SpriteAtlas_CustomerUI), std::move(callback));
}

void ItemResourceHelper::LoadSpriteFromAction(const std::string& spriteName, SpriteCallback callback) {
    LoadSpriteFromSpriteAtlas(spriteName, std::string(AssetUtility::SpriteAtlas_Action), std::move(callback));
}

// Only looks: it starts no load and gives null for a path still loading.
std::shared_ptr<const engine::Prefab> ItemResourceHelper::GetCachedPrefab(const std::string& path) const {
    auto it = CachedPrefabs.find(path);
    return it == CachedPrefabs.end() ? nullptr : it->second;
}

void ItemResourceHelper::RemoveCachedSpriteAtlas(const std::string& atlasName) {
    // Gives up just the cache's share, so other holders keep the atlas. A load still running is
    // untouched and will cache it again.
    m_CachedSpriteAtlas.erase(SpriteAtlasPath(atlasName));
}

void ItemResourceHelper::ClearAllCachedAssets() {
    ++m_Generation;
    CachedPrefabs.clear();
    m_CachedSpriteAtlas.clear();
    // With the queues gone, the next request for a path is first in its queue again and starts a
    // load under the new generation.
    prefabTasks.clear();
    m_FailedTasks.clear();
    m_SpriteAtlasTasks.clear();
    m_FailedSpriteAtlasTasks.clear();
}

}  // namespace Quillory
