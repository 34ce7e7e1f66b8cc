// EventSystem: pointer raycasts over every UI canvas and the click dispatch from input.
//
// Raycasts ask every active raycaster and sort the hits front to back: screen-space canvases before
// world-space ones, then higher sorting order first, then (at equal order) the later-enabled raycaster,
// then the graphic later in the hierarchy.
//
// Clicks: each frame (its Update) the current event system reads the input snapshot. When the primary
// button goes down, the control under the pointer is pressed: the nearest enabled Selectable at or above the
// frontmost hit. When it comes up over the same control, that control is clicked. A press and release in one
// frame count too. Headless tests drive this with ScriptedInput taps, or call ClickAt.
//
// Scroll views: a press whose graphic has a scroll view at or above it (ui_scroll_rect.h) may become a drag.
// Once the pointer is more than DragThreshold() pixels from where it went down, the scroll view is dragged
// (OnBeginDrag, then OnDrag every frame while held and at a release that moved, then OnEndDrag) and the
// control pressed is released without a click; a tap that stays within the threshold clicks as before. A
// press on a scroll view that is still moving fast only stops it and presses no control. The mouse wheel
// scrolls the scroll view under the pointer.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/ui_raycaster.h"

namespace engine {

class ScrollRect;
class Selectable;

class EventSystem : public Component {
public:
    // The event system most recently enabled that is still active and enabled; null when there is none.
    static EventSystem* Current();

    // Every hit at a screen point, frontmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screen) const;
    bool IsPointerOverUIObject(Vector2 screen) const;
    // The object of the frontmost hit; null when nothing is hit.
    GameObject* FirstHitObject(Vector2 screen) const;
    // Whether the pointer of this frame's input is over a UI object.
    bool IsPointerOverGameObject() const;

    // Presses and releases at a screen point at once; returns the control that received the click (null
    // when none was under the point).
    Selectable* ClickAt(Vector2 screen);

    // The control the current press began on, while it may still be clicked (null when none).
    Selectable* PressedControl() const { return m_Pressed.Get(); }
    // Pixels a press moves before it drags: 20 on the design screen, in proportion on others.
    static float DragThreshold();

    // No template fields.
    void ReadFields(const nlohmann::json& fields, PrefabReader& reader) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Selectable* ControlAt(Vector2 screen) const;
    ScrollRect* ScrollRectAt(Vector2 screen) const;
    void EndDrag();

    Ref<Selectable> m_Pressed;     // the control the current press began on
    Ref<ScrollRect> m_DragTarget;  // the scroll view the current press may drag
    Vector2 m_PressPosition;
    Vector2 m_LastPointer;    // the pointer in the previous frame
    bool m_Dragging = false;  // the current press has become a drag
};

}  // namespace engine
