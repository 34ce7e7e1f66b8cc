// The framework's step of each entity hook.
#include "framework/entity_logic.h"

#include "engine/game_object.h"
#include "framework/log.h"

namespace framework {

// Implements the default entity hooks around two flags, available and visible. SetVisible refuses
// to act while the entity is unavailable, so OnShow sets m_Available before calling it and OnHide
// clears the flag only afterwards. OnInit records the parent that OnDetachFrom later restores.
void EntityLogic::SetVisible(bool visible) {
    if (!m_Available) {
        Log::Warning("Entity '{0}' is not available.", m_Entity ? m_Entity->Id() : 0);
        return;
    }
    if (m_Visible == visible) return;
    m_Visible = visible;
    InternalSetVisible(visible);
}

void EntityLogic::InternalSetVisible(bool visible) { GetGameObject()->SetActive(visible); }

// Must run once the object is already under its group root, as whatever parent it has now is where
// each detach returns it.
void EntityLogic::OnInit(const std::any&) { m_OriginalTransform = GetTransform()->Parent(); }

void EntityLogic::OnShow(const std::any&) {
    m_Available = true;
    SetVisible(true);
}

void EntityLogic::OnHide(bool, const std::any&) {
    SetVisible(false);
    m_Available = false;
}

void EntityLogic::OnAttached(EntityLogic*, engine::Transform*, const std::any&) {}

void EntityLogic::OnDetached(EntityLogic*, const std::any&) {}

void EntityLogic::OnAttachTo(EntityLogic*, engine::Transform* parentTransform, const std::any&) {
    GetTransform()->SetParent(parentTransform);
}

void EntityLogic::OnDetachFrom(EntityLogic*, const std::any&) { GetTransform()->SetParent(m_OriginalTransform); }

void EntityLogic::OnUpdate(float, float) { m_HasUpdate = false; }

}  // namespace framework
