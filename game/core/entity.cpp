// The entity base's initialisation and show steps.
#include "game/core/entity.h"

#include <string>

#include "engine/animation.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "framework/log.h"

namespace Quillory {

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
    framework::EntityLogic::OnShow(userData);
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

}  // namespace Quillory
