// Graphic: colour, raycast target and the hit test on its rectangle (less what masks cut away).
#include "engine/ui_graphic.h"

#include <nlohmann/json.hpp>

#include <optional>

#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/canvas_group.h"
#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/ui_mask.h"

namespace engine {

// Works out where a graphic lies, how opaque it is and whether a screen point hits it, looking up
// rectangle and canvas from the owning object on each call, and loads the template fields that
// graphics share.
RectTransform* Graphic::GetRectTransform() const { return RectTransform::Of(GetGameObject()); }

Canvas* Graphic::GetCanvas() const { return Canvas::Of(GetGameObject()); }

float Graphic::EffectiveAlpha() const { return m_Color.a * CanvasGroup::EffectiveAlpha(GetGameObject()); }

bool Graphic::ContainsScreenPoint(Vector2 screen, const Camera* camera) const {
    const Canvas* canvas = GetCanvas();
    if (canvas == nullptr) return false;
    // Outside world-space canvases the pixel position serves directly as the world point; the
    // rectangle and mask tests below then use the same point.
    Vector2 world = screen;
    if (canvas->GetRenderMode() == RenderMode::WorldSpace) {
        if (camera == nullptr) return false;
        world = Vector2(camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f}));
    }
    return GetRectTransform()->ContainsWorldPoint(world) && RectMask2D::IsVisibleAt(GetGameObject(), world);
}

void Graphic::Awake() { RectTransform::Of(GetGameObject()); }

void Graphic::ReadGraphicFields(const nlohmann::json& fields, PrefabReader& reader) {
    RectTransform::ValidateTree(*GetGameObject());
    struct GraphicFields {
        std::optional<Color> color;
        std::optional<bool> raycastTarget;
    };
    // The decoded result can serve several instances of one template component, so the lambda must
    // depend on the fields alone and not on this graphic's state.
    const GraphicFields& read = reader.Decoded<GraphicFields>(fields, [&] {
        GraphicFields out;
        reader.Read(fields, "color", out.color);
        reader.Read(fields, "raycastTarget", out.raycastTarget);
        return out;
    });
    // An absent key leaves its optional empty, and the current value stays.
    if (read.color) m_Color = *read.color;
    if (read.raycastTarget) m_RaycastTarget = *read.raycastTarget;
}

}  // namespace engine
