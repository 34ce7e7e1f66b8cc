// Component: enabled flag, routine entry points and the default (empty) field reader.
#include "engine/component.h"

#include "engine/world.h"

namespace engine {

// Passes a component's state changes and routine calls on to the world of its owning object. The
// two setters store their flag first and notify the world only on a real change, while the
// component is alive and attached. The routine calls need just an owner, whereas GetTransform and
// Name check nothing and so require an attached component.
Component::Component() = default;
Component::~Component() = default;

Transform* Component::GetTransform() const { return m_gameObject->GetTransform(); }

const std::string& Component::Name() const { return m_gameObject->Name(); }

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // Before attachment only the flag is stored; GameObject::AttachComponent calls Sync itself
    // once the owner is set.
    if (IsAlive() && m_gameObject != nullptr) m_gameObject->m_world->Sync(this);
}

void Component::SetWantsUpdate(bool wanted) {
    if (m_wantsUpdate == wanted) return;
    m_wantsUpdate = wanted;
    if (IsAlive() && m_gameObject != nullptr) m_gameObject->m_world->RefreshRunnable(this);
}

bool Component::IsActiveAndEnabled() const {
    return IsAlive() && m_enabled && m_gameObject != nullptr && m_gameObject->m_activeInHierarchy;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (m_gameObject == nullptr) return {};
    return m_gameObject->m_world->Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (m_gameObject != nullptr) m_gameObject->m_world->Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (m_gameObject != nullptr) m_gameObject->m_world->Routines().StopAll(this);
}

bool Component::IsRoutineRunning(RoutineHandle handle) const {
    return m_gameObject != nullptr && m_gameObject->m_world->Routines().IsRunning(handle);
}

void Component::ReadFields(const nlohmann::json&, PrefabReader&) {}

}  // namespace engine
