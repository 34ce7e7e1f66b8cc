// EventSystem: sorted raycasts and click dispatch.
#include "engine/ui_event_system.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui_field_reader.h"
#include "engine/ui_selectable.h"

namespace engine {

namespace {

std::vector<EventSystem*> s_Systems;

}  // namespace

EventSystem* EventSystem::Current() {
    for (auto it = s_Systems.rbegin(); it != s_Systems.rend(); ++it)
        if ((*it)->IsActiveAndEnabled()) return *it;
    return nullptr;
}

void EventSystem::ReadFields(const nlohmann::json& fields, PrefabReader&) { RejectUnknownFields(fields, {}); }

void EventSystem::OnEnable() { s_Systems.push_back(this); }

void EventSystem::OnDisable() {
    std::erase(s_Systems, this);
    m_Pressed.Reset();
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screen) const {
    std::vector<RaycastResult> hits;
    for (const GraphicRaycaster* raycaster : GraphicRaycaster::All())
        if (raycaster->IsActiveAndEnabled()) raycaster->Raycast(screen, hits);
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.screenSpace != b.screenSpace) return a.screenSpace;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        if (a.raycaster != b.raycaster) return a.raycaster > b.raycaster;
        return a.depth > b.depth;
    });
    return hits;
}

bool EventSystem::IsPointerOverUIObject(Vector2 screen) const { return !RaycastAll(screen).empty(); }

GameObject* EventSystem::FirstHitObject(Vector2 screen) const {
    const std::vector<RaycastResult> hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

bool EventSystem::IsPointerOverGameObject() const { return IsPointerOverUIObject(Input::PointerPosition()); }

Selectable* EventSystem::ControlAt(Vector2 screen) const {
    GameObject* hit = FirstHitObject(screen);
    for (Transform* t = hit != nullptr ? hit->GetTransform() : nullptr; t != nullptr; t = t->Parent())
        for (Selectable* s : t->GetGameObject()->GetComponents<Selectable>())
            if (s->IsActiveAndEnabled()) return s;
    return nullptr;
}

Selectable* EventSystem::ClickAt(Vector2 screen) {
    Selectable* control = ControlAt(screen);
    if (control != nullptr) control->OnPointerClick();
    return control;
}

void EventSystem::Update() {
    if (Current() != this) return;
    const Vector2 pointer = Input::PointerPosition();
    if (Input::PrimaryButtonDown()) m_Pressed = ControlAt(pointer);
    if (Input::PrimaryButtonUp()) {
        Selectable* pressed = m_Pressed.Get();
        m_Pressed.Reset();
        if (pressed != nullptr && ControlAt(pointer) == pressed) pressed->OnPointerClick();
    }
}

}  // namespace engine
