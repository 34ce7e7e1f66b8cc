// The entity base's initialisation and show steps.
#include "game/core/entity.h"

#include <memory>
#include <string>

#include "engine/animation.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "framework/log.h"
#include "game/core/item_resource_helper.h"

namespace Quillory {

// Wraps the framework's init, show and hide steps for pooled game objects. Initialisation looks up
// the animation component, and each show takes the record out of the user data and places the
// object by it. Show and hide both raise one serial, which template loads capture to recognise
// answers that come too late.
int Entity::Id() const {
    const framework::Entity* entity = framework::EntityLogic::Entity();
    return entity != nullptr ? entity->Id() : 0;
}

engine::Animation* Entity::CachedAnimation() const { return m_CachedAnimation.Get(); }

void Entity::OnInit(const std::any& userData) {
    framework::EntityLogic::OnInit(userData);
    m_CachedAnimation = GetComponent<engine::Animation>();
}

void Entity::OnShow(const std::any& userData) {
    // Raised before the framework's show step, so callbacks from an earlier show are already stale
    // while that step runs.
    ++m_ShowSerial;
    framework::EntityLogic::OnShow(userData);
    // The pointer form of any_cast gives null on a mismatch instead of throwing. It matches the
    // exact type, so a pointer to a derived record must be converted to
    // std::shared_ptr<EntityData> before it goes into the std::any.
    const auto* data = std::any_cast<std::shared_ptr<EntityData>>(&userData);
    m_EntityData = data != nullptr ? *data : nullptr;
    if (m_EntityData == nullptr) {
        framework::Log::Error("Entity data is invalid.");
        return;
    }
    GetGameObject()->SetName("[Entity " + std::to_string(Id()) + "]");
    engine::Transform* transform = GetTransform();
    if (!m_EntityData->UseNativePosition) transform->SetLocalPosition(m_EntityData->Position());
    transform->SetLocalRotation(m_EntityData->Rotation());
    transform->SetLocalScale(engine::Vector3::One());
}

void Entity::OnHide(bool isShutdown, const std::any& userData) {
    ++m_ShowSerial;
    framework::EntityLogic::OnHide(isShutdown, userData);
}

void Entity::LoadPrefabForThisShow(const std::string& assetPath, std::function<void(const engine::Prefab&)> onLoaded) {
    ItemResourceHelper& assets = ItemResourceHelper::SharedInstance();
    // A cached template is answered inside the call, so in the show of now, unless the entity is destroyed.
    if (const std::shared_ptr<const engine::Prefab> cached = assets.GetCachedPrefab(assetPath)) {
        // Here onLoaded runs before this method returns, so callers must have their state ready
        // first.
        if (IsAlive()) onLoaded(*cached);
        return;
    }
    assets.LoadPrefab(
        assetPath,
        ForThisShow(this,
                    [onLoaded = std::move(onLoaded)](Entity&, std::shared_ptr<const engine::Prefab> prefab) {
                        // The cache hands out null when the loaded asset was not a template;
                        // onLoaded is then skipped.
                        if (prefab != nullptr) onLoaded(*prefab);
                    }),
        [assetPath](const std::string& errorMessage) {
            framework::Log::Error("Can not load template '{0}' with error message '{1}'.", assetPath, errorMessage);
        });
}

}  // namespace Quillory
