// Selectable: interactability and the click entry point of UI controls.
#include "engine/ui_selectable.h"

#include <nlohmann/json.hpp>

#include "engine/canvas_group.h"
#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/ui_field_reader.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return m_Interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetGameObject());
}

void Selectable::OnPointerClick() {
    if (IsInteractable()) Clicked();
}

void Selectable::Awake() { RectTransform::Of(GetGameObject()); }

void Selectable::ReadFields(const nlohmann::json& fields, PrefabReader& reader) {
    RejectUnknownFields(fields, {kSelectableFields});
    ReadSelectableFields(fields, reader);
}

void Selectable::ReadSelectableFields(const nlohmann::json& fields, PrefabReader& reader) {
    RectTransform::ValidateTree(*GetGameObject());
    reader.Read(fields, "interactable", m_Interactable);
    reader.ReadRef(fields, "targetGraphic", m_TargetGraphic);
}

}  // namespace engine
