// UGuiGroupHelper: the component the UI manager puts on each UI group's object (registered as the
// manager's group helper type): one canvas per group that sorts on its own at DepthFactor x the group's
// depth and covers the whole UI root, with a raycaster so that the group's forms take touches.
#pragma once

#include "engine/ref.h"
#include "framework/ui_group.h"

namespace engine {
class Canvas;
}

namespace Quillory {

class UGuiGroupHelper : public framework::UIGroupHelperBase {
public:
    static constexpr const char* TypeName = "Quillory.UGuiGroupHelper";
    static constexpr int DepthFactor = 10000;

    // Called by the UI manager when the group is made and whenever its depth changes.
    void SetDepth(int depth) override;

protected:
    void Awake() override;
    void Start() override;

private:
    // The canvas on the group's object, added when missing.
    engine::Canvas* CachedCanvas();

    int m_Depth = 0;
    engine::Ref<engine::Canvas> m_CachedCanvas;
};

}  // namespace Quillory
