// ScrollRect: a scroll view whose content rectangle (the rows are created under it) moves inside a viewport
// along the axes it scrolls (vertical, horizontal or both), as a list on a phone does:
//   - drag: a press on the view, or on a control inside it, that moves further than the event system's drag
//     threshold drags the content with the finger from there on, and the control pressed is not clicked (the
//     event system hands the press to the nearest scroll view at or above the graphic hit; ui_event_system.h);
//   - inertia: after the release the content goes on at the finger's speed, which decays to
//     decelerationRate of itself per second and stops below 1 pixel per second;
//   - edges (movementType): Elastic lets a drag pull the content past an edge, ever harder (never more than
//     the viewport's size), and springs it back within about `elasticity` seconds of the release; Clamped
//     stops it at the edges; Unrestricted has none;
//   - the mouse wheel moves it scrollSensitivity x kWheelStepPixels per notch and stops at the edges (not
//     when Unrestricted); a view that scrolls only sideways takes the wheel's turns towards and away too;
//   - a press on a view still moving faster than kStopSpeed only stops it: the control under it is not
//     pressed, so catching a flung list never buys anything.
// An axis whose content is not larger than the viewport does not scroll: drags and the wheel leave it, and
// the edges hold the content where its pivot puts it (a content pivoted at its top stays at the top).
// Lengths and speeds are in the viewport's local units (pixels on a screen canvas).
//
// Normalised positions: horizontal 0 shows the content's left edge, 1 its right edge; vertical 0 the bottom
// edge, 1 the top edge. Setting one (clamped to [0, 1]) stops the motion along it; on an axis whose content
// is not larger than the viewport it reads 0 and setting it does nothing. The content's layout (layout
// groups, content size fitters) is brought up to date before each step, before positions are read or set
// and before ScrollToTop, so rows made in the same frame count. ScrollToTop puts the content's top edge on
// the viewport's top edge.
//
// Template fields: "content" and "viewport" (references to objects with rectangles; the viewport defaults to
// the scroll view's own object), "horizontal" and "vertical" (whether the axis scrolls; both true),
// "movementType" ("Elastic" | "Clamped" | "Unrestricted"; Elastic), "elasticity" (seconds, 0 or more; 0.1),
// "inertia" (true), "decelerationRate" (0..1; 0.135), "scrollSensitivity" (0 or more; 1).
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    static constexpr float kWheelStepPixels = 60.0f;
    static constexpr float kStopSpeed = 100.0f;

    // Null when not set.
    RectTransform* Content() const;
    void SetContent(GameObject* content) { m_Content = content; }
    RectTransform* Viewport() const;
    void SetViewport(GameObject* viewport) { m_Viewport = viewport; }

    bool Horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool on) { m_Horizontal = on; }
    bool Vertical() const { return m_Vertical; }
    void SetVertical(bool on) { m_Vertical = on; }
    MovementType GetMovementType() const { return m_MovementType; }
    void SetMovementType(MovementType type) { m_MovementType = type; }
    float Elasticity() const { return m_Elasticity; }
    void SetElasticity(float seconds);  // negative values are taken as 0
    bool Inertia() const { return m_Inertia; }
    void SetInertia(bool on) { m_Inertia = on; }
    float DecelerationRate() const { return m_DecelerationRate; }
    void SetDecelerationRate(float rate);  // clamped to [0, 1]
    float ScrollSensitivity() const { return m_ScrollSensitivity; }
    void SetScrollSensitivity(float sensitivity);  // negative values are taken as 0

    // The content's speed, in viewport units per second.
    Vector2 Velocity() const { return m_Velocity; }
    void StopMovement() { m_Velocity = Vector2(); }
    bool Dragging() const { return m_Dragging; }

    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float position);
    float VerticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float position);
    void ScrollToTop();

    // The pointer, from the event system (screen pixels). A press on the view stops it and returns whether it
    // was still moving faster than kStopSpeed.
    bool OnPointerDown();
    void OnBeginDrag(Vector2 screen);
    // Every frame of the drag, moved or not (a finger at rest slows the speed the release keeps).
    void OnDrag(Vector2 screen);
    void OnEndDrag();
    void OnScroll(Vector2 wheelNotches);

    void ReadFields(const nlohmann::json& fields, PrefabReader& reader) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vector2 min;
        Vector2 max;
    };

    // Content and viewport are set, alive and apart; their layout is brought up to date.
    bool Prepare();
    Bounds ViewBounds() const;
    // The content's rectangle in viewport units, grown to the viewport's size around the content's pivot on
    // an axis where it is smaller.
    Bounds ContentBounds() const;
    bool Scrolls(int axis) const;
    // The move that brings the content, shifted by `delta`, back within the edges (zero when Unrestricted).
    Vector2 EdgeOffset(Vector2 delta) const;
    Vector2 ContentPosition() const;  // the content's pivot in viewport units
    void SetContentPosition(Vector2 position);
    float NormalizedAxis(int axis);
    void SetNormalizedAxis(int axis, float position);
    bool ScreenToViewport(Vector2 screen, Vector2& local) const;

    Ref<GameObject> m_Content;
    Ref<GameObject> m_Viewport;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    MovementType m_MovementType = MovementType::Elastic;
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    float m_DecelerationRate = 0.135f;
    float m_ScrollSensitivity = 1.0f;

    Vector2 m_Velocity;
    bool m_Dragging = false;
    Vector2 m_DragStartPointer;  // viewport units
    Vector2 m_DragStartContent;  // content position when the drag began
    Vector2 m_LastDragPosition;  // content position after the previous drag step
};

}  // namespace engine
