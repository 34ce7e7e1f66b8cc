// EventSystem: sorted raycasts, click dispatch and the drags and wheel turns of scroll views.
#include "engine/ui_event_system.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui_field_reader.h"
#include "engine/ui_scroll_rect.h"
#include "engine/ui_selectable.h"

namespace engine {

namespace {

// Turns each frame's pointer input into clicks, drags and wheel turns on UI controls. Enabled
// instances sit in this list in enable order, and only the newest active one acts on input in
// Update. Hit queries merge the raycasters' results into one front-to-back order, and the control
// and scroll view lookups climb the hierarchy from the front hit. A press records both a click
// target and a drag target; once it passes the drag threshold the click target is dropped, so a
// drag never ends in a click.
std::vector<EventSystem*> s_Systems;

constexpr float kDesignDragThreshold = 20.0f;

}  // namespace

// The smaller of the two screen ratios sets the scale: a screen twice the design width but of
// equal height keeps 20 pixels, and one of half size both ways gives 10.
float EventSystem::DragThreshold() {
    const float scale = std::min(static_cast<float>(Screen::Width()) / Screen::kDesignWidth,
                                 static_cast<float>(Screen::Height()) / Screen::kDesignHeight);
    return kDesignDragThreshold * scale;
}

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
    EndDrag();
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screen) const {
    std::vector<RaycastResult> hits;
    for (const GraphicRaycaster* raycaster : GraphicRaycaster::All())
        if (raycaster->IsActiveAndEnabled()) raycaster->Raycast(screen, hits);
    // Each key decides only when those before it tie, and the stable sort leaves full ties in the
    // order the raycasters reported them.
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
    // The climb starts from the front hit alone, so a front graphic with no enabled control at or
    // above it hides the controls behind it.
    for (Transform* t = hit != nullptr ? hit->GetTransform() : nullptr; t != nullptr; t = t->Parent())
        for (Selectable* s : t->GetGameObject()->GetComponents<Selectable>())
            if (s->IsActiveAndEnabled()) return s;
    return nullptr;
}

ScrollRect* EventSystem::ScrollRectAt(Vector2 screen) const {
    GameObject* hit = FirstHitObject(screen);
    for (Transform* t = hit != nullptr ? hit->GetTransform() : nullptr; t != nullptr; t = t->Parent())
        for (ScrollRect* s : t->GetGameObject()->GetComponents<ScrollRect>())
            if (s->IsActiveAndEnabled()) return s;
    return nullptr;
}

void EventSystem::EndDrag() {
    // OnEndDrag goes out only when OnBeginDrag did; a press that stayed within the threshold just
    // forgets its target.
    if (ScrollRect* scroll = m_DragTarget.Get(); scroll != nullptr && m_Dragging) scroll->OnEndDrag();
    m_DragTarget.Reset();
    m_Dragging = false;
}

Selectable* EventSystem::ClickAt(Vector2 screen) {
    Selectable* control = ControlAt(screen);
    if (control != nullptr) control->OnPointerClick();
    return control;
}

void EventSystem::Update() {
    if (Current() != this) return;
    const Vector2 pointer = Input::PointerPosition();
    if (Input::PrimaryButtonDown()) {
        EndDrag();
        m_PressPosition = pointer;
        m_DragTarget = ScrollRectAt(pointer);
        // A press that stops a list presses no control but keeps the drag target, so the same
        // press can still drag the list.
        const bool stoppedAList = m_DragTarget && m_DragTarget->OnPointerDown();
        m_Pressed = stoppedAList ? nullptr : ControlAt(pointer);
    }
    ScrollRect* scroll = m_DragTarget.Get();
    if (scroll != nullptr && scroll->IsActiveAndEnabled()) {
        if (!m_Dragging && Vector2::Distance(pointer, m_PressPosition) > DragThreshold()) {
            m_Dragging = true;
            m_Pressed.Reset();
            scroll->OnBeginDrag(pointer);
        }
        // Every held frame (a finger at rest slows the list down), and the release only when it moved.
        if (m_Dragging && (Input::PrimaryButtonHeld() || pointer != m_LastPointer)) scroll->OnDrag(pointer);
    }
    // Stored after the drag step, which needs the previous frame's position to tell whether a
    // release moved.
    m_LastPointer = pointer;
    if (Input::PrimaryButtonUp()) {
        EndDrag();
        Selectable* pressed = m_Pressed.Get();
        // Cleared before the click, so a click handler finds no control still pressed.
        m_Pressed.Reset();
        if (pressed != nullptr && ControlAt(pointer) == pressed) pressed->OnPointerClick();
    }
    if (Input::WheelDelta() != Vector2())
        if (ScrollRect* wheeled = ScrollRectAt(pointer)) wheeled->OnScroll(Input::WheelDelta());
}

}  // namespace engine
