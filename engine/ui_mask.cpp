// RectMask2D: the rectangle that clips the UI below it.
#include "engine/ui_mask.h"

#include "engine/game_object.h"
#include "engine/rect_transform.h"
#include "engine/ui_field_reader.h"

namespace engine {

// Answers visibility by walking from an object up through its ancestors and rejecting the point at
// the first active mask whose rectangle misses it. The walk starts at the object itself, so its
// own mask counts too.
RectTransform* RectMask2D::GetRectTransform() const { return RectTransform::Of(GetGameObject()); }

bool RectMask2D::IsVisibleAt(const GameObject* object, Vector2 world) {
    for (const Transform* t = object != nullptr ? object->GetTransform() : nullptr; t != nullptr; t = t->Parent())
        for (const RectMask2D* mask : t->GetGameObject()->GetComponents<RectMask2D>())
            if (mask->IsActiveAndEnabled() && !mask->GetRectTransform()->ContainsWorldPoint(world)) return false;
    // Also reached for a null object, which counts as visible.
    return true;
}

void RectMask2D::ReadFields(const nlohmann::json& fields, PrefabReader&) {
    RejectUnknownFields(fields, {});
    RectTransform::ValidateTree(*GetGameObject());
}

void RectMask2D::Awake() { RectTransform::Of(GetGameObject()); }

}  // namespace engine
