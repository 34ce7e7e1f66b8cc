// The asset cache: object templates and sprite atlases loaded once through the resource service and kept
// by asset path for the process. Concurrent requests for one path share one load: the first starts it,
// later ones queue their callbacks, and all are answered in request order when it ends. Cached assets
// are answered inside the request. Clearing releases the cache and drops the loads still running.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefab.h"
#include "engine/sprite.h"
#include "engine/sprite_atlas.h"

namespace Quillory {

class ItemResourceHelper {
public:
    using PrefabCallback = std::function<void(std::shared_ptr<const engine::Prefab> prefab)>;
    using FailureCallback = std::function<void(const std::string& errorMessage)>;
    using SpriteAtlasCallback = std::function<void(std::shared_ptr<const engine::SpriteAtlas> atlas)>;
    using SpriteCallback = std::function<void(std::shared_ptr<const engine::Sprite> sprite)>;

    static ItemResourceHelper& SharedInstance();

    // Either callback may be empty. A failed load answers every waiting failure callback and can be
    // requested again.
    void LoadPrefab(const std::string& path, PrefabCallback success, FailureCallback failure = {});
    // By bare atlas name. A failed load is logged as an error and answers only the waiting failure callbacks;
    // a later request loads again.
    void LoadSpriteAtlas(const std::string& atlasName, SpriteAtlasCallback callback, FailureCallback failure = {});
    // The atlas's sprite of that name, or null when it has none.
    void LoadSpriteFromSpriteAtlas(const std::string& spriteName, const std::string& atlasName,
                                   SpriteCallback callback);
    void LoadSpriteFromBurger(const std::string& spriteName, SpriteCallback callback);
    void LoadSpriteFromUI(const std::string& spriteName, SpriteCallback callback);
    void LoadSpriteFromScene(const std::string& spriteName, SpriteCallback callback);
    void LoadSpriteFromBossUI(const std::string& spriteName, SpriteCallback callback);
    void LoadSpriteFromCustomer(const std::string& spriteName, SpriteCallback callback);
    void LoadSpriteFromCustomerUI(const std::string& spriteName, SpriteCallback callback);
    void LoadSpriteFromAction(const std::string& spriteName, SpriteCallback callback);

    std::shared_ptr<const engine::Prefab> GetCachedPrefab(const std::string& path) const;
    bool HasCachedPrefab(const std::string& path) const { return CachedPrefabs.count(path) != 0; }
    void RemoveCachedPrefab(const std::string& path) { CachedPrefabs.erase(path); }
    void RemoveCachedSpriteAtlas(const std::string& atlasName);
    // Empties both caches, releasing every asset that nothing else holds (the resource service keeps no
    // asset once it has answered), and drops the loads still running: their waiting requests are never
    // answered, and what they bring is neither cached nor handed out. A later request loads afresh.
    void ClearAllCachedAssets();

    std::map<std::string, std::shared_ptr<const engine::Prefab>> CachedPrefabs;

private:
    ItemResourceHelper() = default;

    // Each handler runs only for a load started since the last clear (generation = m_Generation).
    void OnPrefabLoaded(const std::string& path, std::uint64_t generation, const std::any& asset);
    void OnPrefabFailed(const std::string& path, std::uint64_t generation, const char* status,
                        const std::string& errorMessage);
    void OnSpriteAtlasLoaded(const std::string& path, std::uint64_t generation, const std::any& asset);
    void OnSpriteAtlasFailed(const std::string& path, std::uint64_t generation, const std::string& errorMessage);
    // The asset path of a bare atlas name, formatted once per name.
    const std::string& SpriteAtlasPath(const std::string& atlasName);

    std::map<std::string, std::vector<PrefabCallback>> prefabTasks;
    std::map<std::string, std::vector<FailureCallback>> m_FailedTasks;
    std::map<std::string, std::string> m_SpriteAtlasPaths;
    std::map<std::string, std::shared_ptr<const engine::SpriteAtlas>> m_CachedSpriteAtlas;
    std::map<std::string, std::vector<SpriteAtlasCallback>> m_SpriteAtlasTasks;
    std::map<std::string, std::vector<FailureCallback>> m_FailedSpriteAtlasTasks;
    // Bumped by every clear, so the answer of a load started before it is dropped.
    std::uint64_t m_Generation = 0;
};

}  // namespace Quillory
