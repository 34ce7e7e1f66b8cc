// The UI group's canvas: its sorting order and its rectangle over the UI root.
#include "game/ui/ugui_group_helper.h"

#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/rect_transform.h"
#include "engine/ui_raycaster.h"

namespace Quillory {

// Finds or adds the canvas on first use, so SetDepth works whether it is called before or after
// Awake.
engine::Canvas* UGuiGroupHelper::CachedCanvas() {
    if (!m_CachedCanvas) {
        engine::Canvas* canvas = GetComponent<engine::Canvas>();
        m_CachedCanvas = canvas ? canvas : GetGameObject()->AddComponent<engine::Canvas>();
    }
    return m_CachedCanvas.Get();
}

void UGuiGroupHelper::Awake() {
    CachedCanvas();
    if (GetComponent<engine::GraphicRaycaster>() == nullptr) GetGameObject()->AddComponent<engine::GraphicRaycaster>();
}

void UGuiGroupHelper::Start() {
    engine::Canvas* canvas = CachedCanvas();
    canvas->SetOverrideSorting(true);
    // Applies the stored depth again, so a SetDepth made before Start keeps its effect.
    canvas->SetSortingOrder(DepthFactor * m_Depth);
    engine::RectTransform::Of(GetGameObject())->StretchToParent();
}

// Groups lie DepthFactor apart, 10000 by the form header: depth 2 sorts at 20000, leaving the
// orders between for the group's forms.
void UGuiGroupHelper::SetDepth(int depth) {
    m_Depth = depth;
    engine::Canvas* canvas = CachedCanvas();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(DepthFactor * depth);
}

}  // namespace Quillory
