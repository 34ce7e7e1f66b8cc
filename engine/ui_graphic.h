// Graphic: the base of every drawn UI element (Image, Text). It has a colour, takes part in pointer raycasts
// when it is a raycast target, and lives on a rectangle inside a canvas.
//
// Template fields (every graphic): "color", "raycastTarget".
#pragma once

#include <string_view>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }
    bool RaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool on) { m_RaycastTarget = on; }

    RectTransform* GetRectTransform() const;
    // The nearest canvas (null outside any canvas).
    Canvas* GetCanvas() const;
    // The colour's alpha times the alpha of every canvas group above.
    float EffectiveAlpha() const;

    // Whether a screen point falls on the graphic's rectangle (screen-space canvases: pixels; world-space
    // canvases: through the camera) where no rect mask above cuts it away (ui_mask.h). False outside a canvas
    // or for a world-space canvas without a camera.
    bool ContainsScreenPoint(Vector2 screen, const Camera* camera) const;

protected:
    static constexpr std::string_view kGraphicFields[] = {"color", "raycastTarget"};

    void Awake() override;
    // The fields every graphic has; a derived class's ReadFields calls it.
    void ReadGraphicFields(const nlohmann::json& fields, PrefabReader& reader);

private:
    Color m_Color = Color::White();
    bool m_RaycastTarget = true;
};

}  // namespace engine
