// Selectable: interactability, the pressed state, the state colours and the click entry point of UI controls.
#include "engine/ui_selectable.h"

#include <nlohmann/json.hpp>

#include "engine/canvas_group.h"
#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/ui_event_system.h"
#include "engine/ui_field_reader.h"

namespace engine {

// Works out how a control looks and whether it takes a click, and reads the fields shared by its
// derived controls. Nothing about the state is stored: CurrentTint asks CurrentSelectionState,
// which asks IsInteractable and the event system anew on each call. OnPointerClick passes the same
// interactable test before the Clicked hook runs.
bool Selectable::IsInteractable() const {
    return m_Interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetGameObject());
}

SelectionState Selectable::CurrentSelectionState() const {
    // Tested before Pressed, so a control that stops being interactable while it is held shows the
    // disabled colour.
    if (!IsInteractable()) return SelectionState::Disabled;
    const EventSystem* events = EventSystem::Current();
    return events != nullptr && events->PressedControl() == this ? SelectionState::Pressed : SelectionState::Normal;
}

Color Selectable::CurrentTint() const {
    switch (CurrentSelectionState()) {
    case SelectionState::Pressed: return m_Colors.pressedColor;
    case SelectionState::Disabled: return m_Colors.disabledColor;
    case SelectionState::Normal: break;
    }
    return m_Colors.normalColor;
}

void Selectable::OnPointerClick() {
    if (IsInteractable()) Clicked();
}

void Selectable::Awake() {
    RectTransform::Of(GetGameObject());
    // Only fills a gap: a graphic already set by the template or by SetTargetGraphic is kept.
    if (!m_TargetGraphic) m_TargetGraphic = GetComponent<Graphic>();
}

void Selectable::ReadFields(const nlohmann::json& fields, PrefabReader& reader) {
    RejectUnknownFields(fields, {kSelectableFields});
    ReadSelectableFields(fields, reader);
}

// Does not check for unknown names itself: the calling ReadFields does that first, with its own
// fields added to kSelectableFields.
void Selectable::ReadSelectableFields(const nlohmann::json& fields, PrefabReader& reader) {
    RectTransform::ValidateTree(*GetGameObject());
    reader.Read(fields, "interactable", m_Interactable);
    reader.ReadRef(fields, "targetGraphic", m_TargetGraphic);
    const nlohmann::json* colors = PrefabReader::Field(fields, "colors");
    if (colors == nullptr) return;
    if (!colors->is_object()) PrefabReader::Fail("colors", "expected an object of state colours");
    // An error in one colour is raised again under "colors", so the message also names the
    // enclosing field.
    try {
        static constexpr std::string_view kColorFields[] = {"normalColor", "pressedColor", "disabledColor"};
        RejectUnknownFields(*colors, {kColorFields});
        reader.Read(*colors, "normalColor", m_Colors.normalColor);
        reader.Read(*colors, "pressedColor", m_Colors.pressedColor);
        reader.Read(*colors, "disabledColor", m_Colors.disabledColor);
    } catch (const PrefabError& e) {
        PrefabReader::Fail("colors", e.what());
    }
}

}  // namespace engine
