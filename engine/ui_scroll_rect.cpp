// ScrollRect: dragging, inertia, edges, the wheel and normalised positions of a scroll view.
#include "engine/ui_scroll_rect.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/time.h"
#include "engine/ui_field_reader.h"
#include "engine/ui_layout_group.h"

namespace engine {

namespace {

// Distances below this (viewport units) count as none, so a content resting on an edge stays put.
constexpr float kTolerance = 0.01f;
// Below this speed (units per second) inertia stops.
constexpr float kRestSpeed = 1.0f;
// How fast the drag speed follows the finger: the share of the new speed taken per second.
constexpr float kSpeedFollowRate = 10.0f;
// The rubber band's stiffness: a pull of d past the edge shows as view x (1 - 1 / (1 + kRubber x d / view)).
constexpr float kRubber = 0.55f;

// Lets the loops over both axes share one body: 0 is x, anything else is y. This overload returns
// a reference, so they can also write through it.
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far a pull of `pull` past an edge moves the content, for a viewport of `view` along that axis.
float RubberBand(float pull, float view) {
    // A viewport without extent would divide by zero below.
    if (view <= 0.0f) return 0.0f;
    // For a view of 100, a pull of 100 shows as about 35.5 and a pull of 1000 as about 84.6: the
    // result tends to the view's size, however long the pull. The sign of the pull is kept.
    return (1.0f - 1.0f / (std::fabs(pull) * kRubber / view + 1.0f)) * view * Mathf::Sign(pull);
}

// One step of a critically damped spring towards `target` that settles in about `smoothTime` seconds.
void Spring(float& position, float& velocity, float target, float smoothTime, float dt) {
    const float from = position - target;
    // A time of zero has no finite stiffness, so the content snaps to the target.
    if (smoothTime <= 0.0f) {
        position = target;
        velocity = 0.0f;
        return;
    }
    // x(t) = (x0 + (v0 + w x0) t) e^(-w t), the closed form of x'' = -w^2 x - 2 w x'.
    const float w = 2.0f / smoothTime;
    // The closed form stays stable for a long step. From 10 units away at rest, with smoothTime
    // 0.1 and dt 0.05, w is 20, decay 0.368 and slope 200, so 7.36 units remain and the velocity
    // is about -73.6.
    const float decay = std::exp(-w * dt);
    // Needs the old velocity, so it must come before the velocity is overwritten.
    const float slope = velocity + w * from;
    const float to = (from + slope * dt) * decay;
    velocity = (velocity - w * slope * dt) * decay;
    // Done when it arrives or would cross over.
    if (std::fabs(to) < kTolerance || (to > 0.0f) != (from > 0.0f)) {
        position = target;
        velocity = 0.0f;
        return;
    }
    position = target + to;
}

// Unscaled time keeps scrolling independent of the game's time scale, and the cap keeps one long
// frame from throwing the content far.
float StepSeconds() { return std::min(Time::UnscaledDeltaTime(), Time::MaximumDeltaTime()); }

}  // namespace

RectTransform* ScrollRect::Content() const { return RectTransform::Of(m_Content.Get()); }

// Without a viewport reference the scroll view's own rectangle serves as the viewport.
RectTransform* ScrollRect::Viewport() const {
    return RectTransform::Of(m_Viewport ? m_Viewport.Get() : GetGameObject());
}

void ScrollRect::SetElasticity(float seconds) { m_Elasticity = std::max(0.0f, seconds); }

// A rate above 1 would make inertia speed the content up in Update.
void ScrollRect::SetDecelerationRate(float rate) { m_DecelerationRate = std::clamp(rate, 0.0f, 1.0f); }

void ScrollRect::SetScrollSensitivity(float sensitivity) { m_ScrollSensitivity = std::max(0.0f, sensitivity); }

// Must succeed before the measuring helpers run, as they use Content() and Viewport() without null
// checks. It also rebuilds the layout, so rows added since the last frame count in the bounds.
// Content that is its own viewport is refused, since it could not move relative to itself.
bool ScrollRect::Prepare() {
    RectTransform* content = Content();
    RectTransform* viewport = Viewport();
    if (content == nullptr || viewport == nullptr || content == viewport) return false;
    RebuildLayout(content->GetGameObject());
    return true;
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const Rect r = Viewport()->GetRect();
    return {{r.XMin(), r.YMin()}, {r.XMax(), r.YMax()}};
}

// Returns the content's axis-aligned box in the viewport's local space, the same space as
// ViewBounds, so scale and rotation between the two are accounted for.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const Transform* viewport = Viewport()->GetTransform();
    RectTransform* content = Content();
    Vector3 corners[4];
    content->GetWorldCorners(corners);
    constexpr float kFar = std::numeric_limits<float>::infinity();
    Bounds b{{kFar, kFar}, {-kFar, -kFar}};
    for (const Vector3& corner : corners) {
        const Vector3 local = viewport->InverseTransformPoint(corner);
        b.min = {std::min(b.min.x, local.x), std::min(b.min.y, local.y)};
        b.max = {std::max(b.max.x, local.x), std::max(b.max.y, local.y)};
    }
    const Bounds view = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        // Content smaller than the viewport is treated as if it filled it, the missing length
        // being shared out by the pivot. With a view 300 high, content 100 high and pivot y 1, the
        // lower edge drops by 200 and the upper stays, which holds the content at the top.
        const float missing = (At(view.max, axis) - At(view.min, axis)) - (At(b.max, axis) - At(b.min, axis));
        if (missing <= 0.0f) continue;
        const float pivot = At(content->Pivot(), axis);
        At(b.min, axis) -= missing * pivot;
        At(b.max, axis) += missing * (1.0f - pivot);
    }
    return b;
}

// An enabled axis scrolls only when the content is longer than the viewport, except in
// Unrestricted mode, where length does not matter.
bool ScrollRect::Scrolls(int axis) const {
    if (!(axis == 0 ? m_Horizontal : m_Vertical)) return false;
    if (m_MovementType == MovementType::Unrestricted) return true;
    const Bounds content = ContentBounds();
    const Bounds view = ViewBounds();
    return At(content.max, axis) - At(content.min, axis) > At(view.max, axis) - At(view.min, axis) + kTolerance;
}

// Returns the correction that, added after moving the content by `delta`, closes any gap at an
// edge. With a view from 0 to 100 and content from 0 to 300, a delta of 20 gives -20 and a delta
// of -250 gives 50. Disabled axes get 0.
Vector2 ScrollRect::EdgeOffset(Vector2 delta) const {
    Vector2 offset;
    if (m_MovementType == MovementType::Unrestricted) return offset;
    const Bounds content = ContentBounds();
    const Bounds view = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? m_Horizontal : m_Vertical)) continue;
        const float low = At(content.min, axis) + At(delta, axis);
        const float high = At(content.max, axis) + At(delta, axis);
        if (low > At(view.min, axis) + kTolerance)
            At(offset, axis) = At(view.min, axis) - low;
        else if (high < At(view.max, axis) - kTolerance)
            At(offset, axis) = At(view.max, axis) - high;
    }
    return offset;
}

Vector2 ScrollRect::ContentPosition() const {
    return Vector2(Viewport()->GetTransform()->InverseTransformPoint(Content()->GetTransform()->Position()));
}

void ScrollRect::SetContentPosition(Vector2 position) {
    const Transform* viewport = Viewport()->GetTransform();
    Transform* content = Content()->GetTransform();
    const Vector3 now = viewport->InverseTransformPoint(content->Position());
    // Leaves the transform unwritten when the content is already there.
    if (std::fabs(now.x - position.x) < 1e-4f && std::fabs(now.y - position.y) < 1e-4f) return;
    // The old local z goes back in, so scrolling keeps the content's depth relative to the
    // viewport.
    content->SetPosition(viewport->TransformPoint({position.x, position.y, now.z}));
}

// Outside world-space mode, screen coordinates are taken directly as world coordinates. On failure
// `local` is left as it was.
bool ScrollRect::ScreenToViewport(Vector2 screen, Vector2& local) const {
    const Canvas* canvas = Canvas::Of(Viewport()->GetGameObject());
    if (canvas == nullptr) return false;
    Vector3 world{screen.x, screen.y, 0.0f};
    if (canvas->GetRenderMode() == RenderMode::WorldSpace) {
        const Camera* camera = Camera::Main();
        if (camera == nullptr) return false;
        world = camera->ScreenToWorldPoint(world);
    }
    const Transform* viewport = Viewport()->GetTransform();
    // The viewport's own z replaces the point's, so the conversion starts at the viewport's depth.
    local = Vector2(viewport->InverseTransformPoint({world.x, world.y, viewport->Position().z}));
    return true;
}

// --- motion ------------------------------------------------------------------------------------------------

void ScrollRect::Update() {
    // During a drag, OnDrag alone places the content and sets its speed.
    if (m_Dragging || !Prepare()) return;
    const float dt = StepSeconds();
    if (dt <= 0.0f) return;
    const Vector2 offset = EdgeOffset({});
    // Only a view that is inside its edges and has no speed may rest; one left past an edge must
    // still be brought back.
    if (offset == Vector2() && m_Velocity == Vector2()) return;
    const Vector2 start = ContentPosition();
    Vector2 position = start;
    for (int axis = 0; axis < 2; ++axis) {
        float& p = At(position, axis);
        float& v = At(m_Velocity, axis);
        // Decided for each axis on its own, so one can spring back while the other coasts. The
        // spring works even with inertia off.
        if (m_MovementType == MovementType::Elastic && At(offset, axis) != 0.0f) {
            Spring(p, v, p + At(offset, axis), m_Elasticity, dt);
        } else if (m_Inertia) {
            // The rate is the share of speed left after one second, so the power makes slowing
            // independent of the frame rate: at rate 0.25, half a second takes 400 to 200.
            v *= std::pow(m_DecelerationRate, dt);
            if (std::fabs(v) < kRestSpeed) v = 0.0f;
            p += v * dt;
        } else {
            v = 0.0f;
        }
    }
    if (m_MovementType == MovementType::Clamped) {
        // The bounds are still those of the unmoved content, so the planned move is passed as the
        // delta.
        const Vector2 clamp = EdgeOffset(position - start);
        position += clamp;
        // Stopped by an edge.
        if (clamp.x != 0.0f) m_Velocity.x = 0.0f;
        if (clamp.y != 0.0f) m_Velocity.y = 0.0f;
    }
    SetContentPosition(position);
}

// Ends the drag too, or Update would stay blocked after the view is enabled again.
void ScrollRect::OnDisable() {
    m_Dragging = false;
    m_Velocity = Vector2();
}

bool ScrollRect::OnPointerDown() {
    // Tested before the speed is cleared, so the result tells whether this press stopped a moving
    // view.
    const bool moving = m_Velocity.Magnitude() > kStopSpeed;
    m_Velocity = Vector2();
    return moving;
}

void ScrollRect::OnBeginDrag(Vector2 screen) {
    Vector2 pointer;
    if (!Prepare() || !ScreenToViewport(screen, pointer)) return;
    m_Dragging = true;
    m_DragStartPointer = pointer;
    // Both start points are in the viewport's space, which does not move with the content, so
    // later pointer positions can be compared with them directly.
    m_DragStartContent = m_LastDragPosition = ContentPosition();
    m_Velocity = Vector2();
}

void ScrollRect::OnDrag(Vector2 screen) {
    Vector2 pointer;
    if (!m_Dragging || !Prepare() || !ScreenToViewport(screen, pointer)) return;
    // Each call starts again from the drag's start, not from the last position, so the rubber
    // band's shortening does not build up from call to call.
    Vector2 position = m_DragStartContent;
    for (int axis = 0; axis < 2; ++axis)
        if (Scrolls(axis)) At(position, axis) += At(pointer, axis) - At(m_DragStartPointer, axis);
    // Within the edges, then (Elastic) let out again by the rubber band.
    const Vector2 offset = EdgeOffset(position - ContentPosition());
    position += offset;
    // The content now sits on the edge. If it was pulled 100 past the lower edge of a view of 100,
    // the offset is -100 and the band gives -35.5; subtracting that leaves it 35.5 past the edge.
    if (m_MovementType == MovementType::Elastic) {
        const Bounds view = ViewBounds();
        for (int axis = 0; axis < 2; ++axis)
            if (At(offset, axis) != 0.0f)
                At(position, axis) -= RubberBand(At(offset, axis), At(view.max, axis) - At(view.min, axis));
    }
    SetContentPosition(position);
    const float dt = StepSeconds();
    // Blending evens out jumps in pointer speed: with dt 0.02 the share is 0.2, so from rest a
    // move at 500 units per second gives 100. The speed is that of the content, after the band.
    if (m_Inertia && dt > 0.0f)
        m_Velocity = Vector2::Lerp(m_Velocity, (position - m_LastDragPosition) / dt, dt * kSpeedFollowRate);
    m_LastDragPosition = position;
}

void ScrollRect::OnEndDrag() {
    m_Dragging = false;
    // With inertia the last speed is kept, and Update carries the content on from here.
    if (!m_Inertia) m_Velocity = Vector2();
}

void ScrollRect::OnScroll(Vector2 wheelNotches) {
    if (!Prepare()) return;
    // Turning away from the player goes back towards the top (or the left), turning right goes right; a view
    // of one axis takes the other axis's turns as forward or back.
    Vector2 turn = wheelNotches;
    // A turn of (2, 0) becomes (0, -2), which raises the content and shows what lies further down.
    // Equal turns on both axes are not converted.
    if (m_Vertical && !m_Horizontal && std::fabs(turn.x) > std::fabs(turn.y)) turn = {0.0f, -turn.x};
    if (m_Horizontal && !m_Vertical && std::fabs(turn.y) > std::fabs(turn.x)) turn = {-turn.y, 0.0f};
    const float step = m_ScrollSensitivity * kWheelStepPixels;
    const Vector2 start = ContentPosition();
    Vector2 position = start;
    for (int axis = 0; axis < 2; ++axis) {
        if (!Scrolls(axis) || At(turn, axis) == 0.0f) continue;
        At(position, axis) -= At(turn, axis) * step;
        // Keeps earlier inertia from adding to the wheel's step on this axis.
        At(m_Velocity, axis) = 0.0f;
    }
    // Held at the edges in Elastic mode too, so the wheel itself never stretches past them.
    position += EdgeOffset(position - start);
    SetContentPosition(position);
}

// --- positions ---------------------------------------------------------------------------------------------

float ScrollRect::NormalizedAxis(int axis) {
    if (!Prepare()) return 0.0f;
    const Bounds content = ContentBounds();
    const Bounds view = ViewBounds();
    const float range = (At(content.max, axis) - At(content.min, axis)) - (At(view.max, axis) - At(view.min, axis));
    // Content no longer than the view has no range to divide by and reports 0.
    if (range <= kTolerance) return 0.0f;
    // 0 has the lower or left edges aligned, 1 the upper or right ones. With a view from 0 to 100
    // and content from -50 to 250, the range is 200 and the result 0.25. It is not clamped, so
    // content pulled past an edge gives values outside 0 to 1.
    return (At(view.min, axis) - At(content.min, axis)) / range;
}

// Ignores whether the axis is enabled for scrolling, so code can place the content on an axis the
// player cannot move.
void ScrollRect::SetNormalizedAxis(int axis, float position) {
    if (!Prepare()) return;
    const Bounds content = ContentBounds();
    const Bounds view = ViewBounds();
    const float range = (At(content.max, axis) - At(content.min, axis)) - (At(view.max, axis) - At(view.min, axis));
    if (range <= kTolerance) return;
    const float wantedMin = At(view.min, axis) - Mathf::Clamp01(position) * range;
    Vector2 moved = ContentPosition();
    // The stored position is not the content's lower edge, so it is shifted by the distance that
    // edge has to travel.
    At(moved, axis) += wantedMin - At(content.min, axis);
    SetContentPosition(moved);
    At(m_Velocity, axis) = 0.0f;
}

Vector2 ScrollRect::NormalizedPosition() { return {NormalizedAxis(0), NormalizedAxis(1)}; }

// The vertical call measures the bounds again, after the horizontal move.
void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedAxis(0, position.x);
    SetNormalizedAxis(1, position.y);
}

float ScrollRect::HorizontalNormalizedPosition() { return NormalizedAxis(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float position) { SetNormalizedAxis(0, position); }
float ScrollRect::VerticalNormalizedPosition() { return NormalizedAxis(1); }
void ScrollRect::SetVerticalNormalizedPosition(float position) { SetNormalizedAxis(1, position); }

void ScrollRect::ScrollToTop() {
    if (!Prepare()) return;
    RectTransform* content = Content();
    // Both top edges in world space; move the content by the difference.
    Vector3 contentCorners[4];
    Vector3 viewportCorners[4];
    content->GetWorldCorners(contentCorners);
    Viewport()->GetWorldCorners(viewportCorners);
    Transform* t = content->GetTransform();
    // Only y changes, and no range is needed, so content shorter than the viewport is aligned at
    // the top as well.
    t->SetPosition(t->Position() + Vector3{0.0f, viewportCorners[1].y - contentCorners[1].y, 0.0f});
    m_Velocity = Vector2();
}

// --- template ----------------------------------------------------------------------------------------------

void ScrollRect::Awake() { RectTransform::Of(GetGameObject()); }

void ScrollRect::ReadFields(const nlohmann::json& fields, PrefabReader& reader) {
    static constexpr std::string_view kFields[] = {"content",  "viewport",         "horizontal",
                                                   "vertical", "movementType",     "elasticity",
                                                   "inertia",  "decelerationRate", "scrollSensitivity"};
    RejectUnknownFields(fields, {kFields});
    RectTransform::ValidateTree(*GetGameObject());
    reader.ReadRef(fields, "content", m_Content);
    reader.ReadRef(fields, "viewport", m_Viewport);
    reader.Read(fields, "horizontal", m_Horizontal);
    reader.Read(fields, "vertical", m_Vertical);
    static constexpr std::pair<std::string_view, MovementType> kMovements[] = {
        {"Elastic", MovementType::Elastic},
        {"Clamped", MovementType::Clamped},
        {"Unrestricted", MovementType::Unrestricted}};
    ReadEnumField(reader, fields, "movementType", kMovements, m_MovementType);
    // An out-of-range template value fails here, whereas the setters pull it into range.
    if (reader.Read(fields, "elasticity", m_Elasticity) && m_Elasticity < 0.0f)
        PrefabReader::Fail("elasticity", "expected seconds, 0 or more");
    reader.Read(fields, "inertia", m_Inertia);
    if (reader.Read(fields, "decelerationRate", m_DecelerationRate) &&
        (m_DecelerationRate < 0.0f || m_DecelerationRate > 1.0f))
        PrefabReader::Fail("decelerationRate", "expected a number in [0, 1]");
    if (reader.Read(fields, "scrollSensitivity", m_ScrollSensitivity) && m_ScrollSensitivity < 0.0f)
        PrefabReader::Fail("scrollSensitivity", "expected a number of 0 or more");
}

}  // namespace engine
