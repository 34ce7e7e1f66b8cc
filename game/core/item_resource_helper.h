// The asset cache: object templates and sprite atlases loaded once through the resource service and kept
// by asset path for the process. Concurrent requests for one path share one load: the first starts it,
// later ones queue their callbacks, and all are answered in request order when it ends. Cached assets
// are answered inside the request.
#pragma once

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
    // By bare atlas name. A failed load is logged as an error and answers nobody; a later request loads again.
    void LoadSpriteAtlas(const std::string& atlasName, SpriteAtlasCallback callback);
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
    void ClearAllCachedAssets();

    std::map<std::string, std::shared_ptr<const engine::Prefab>> CachedPrefabs;

private:
    ItemResourceHelper() = default;

    void OnPrefabLoaded(const std::string& path, const std::any& asset);
    void OnPrefabFailed(const std::string& path, const char* status, const std::string& errorMessage);
    void OnSpriteAtlasLoaded(const std::string& path, const std::any& asset);

    std::map<std::string, std::vector<PrefabCallback>> prefabTasks;
    std::map<std::string, std::vector<FailureCallback>> m_FailedTasks;
    std::map<std::string, std::shared_ptr<const engine::SpriteAtlas>> m_CachedSpriteAtlas;
    std::map<std::string, std::vector<SpriteAtlasCallback>> m_SpriteAtlasTasks;
};

}  // namespace Quillory
