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
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/ui_raycaster.h"

namespace engine {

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

    // No template fields.
    void ReadFields(const nlohmann::json& fields, PrefabReader& reader) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Selectable* ControlAt(Vector2 screen) const;

    Ref<Selectable> m_Pressed;  // the control the current press began on
};

}  // namespace engine
