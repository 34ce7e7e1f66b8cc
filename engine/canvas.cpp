// Canvas sorting, screen fitting and scale factor.
#include "engine/canvas.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <optional>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/ui_field_reader.h"

namespace engine {

// Finds the canvas that governs drawing and scaling by walking up the parent canvases, and keeps a
// root screen-space canvas sized, scaled and centred to the screen. Render mode and scale factor
// come from the root, while the sorting order comes from the nearest canvas that overrides
// sorting, or else the root. FitScreen does the fitting from Awake, OnEnable, Update and the
// setters of mode and resolution, and remembers its inputs so that an unchanged frame costs
// little.
RenderMode Canvas::GetRenderMode() const {
    const Canvas* root = RootCanvas();
    return root->m_RenderMode;
}

void Canvas::SetRenderMode(RenderMode mode) {
    m_RenderMode = mode;
    SetWantsUpdate(mode == RenderMode::ScreenSpaceOverlay);  // only the screen fit runs in Update
    // After a switch to world space this returns at once, so the canvas keeps the size, scale and
    // position of its last fit.
    FitScreen();
}

Canvas* Canvas::ParentCanvas() const { return GetComponentInAncestors<Canvas>(true); }

Canvas* Canvas::RootCanvas() const {
    const Canvas* c = this;
    while (Canvas* parent = c->ParentCanvas()) c = parent;
    return const_cast<Canvas*>(c);
}

Canvas* Canvas::SortingCanvas() const {
    const Canvas* c = this;
    while (!c->m_OverrideSorting) {
        Canvas* parent = c->ParentCanvas();
        if (parent == nullptr) break;
        c = parent;
    }
    return const_cast<Canvas*>(c);
}

int Canvas::EffectiveSortingOrder() const { return SortingCanvas()->m_SortingOrder; }

void Canvas::SetReferenceResolution(Vector2 resolution) {
    // ScaleFactor divides by both parts, so zero must not get in, and a negative part would turn
    // the scale negative.
    if (resolution.x <= 0.0f || resolution.y <= 0.0f) return;
    m_ReferenceResolution = resolution;
    FitScreen();
}

float Canvas::ScaleFactor() const {
    const Canvas* root = RootCanvas();
    if (root->m_RenderMode == RenderMode::WorldSpace) return 1.0f;
    // A 540 x 1920 screen with the 1080 x 1920 reference gives min(0.5, 1) = 0.5.
    return std::min(static_cast<float>(Screen::Width()) / root->m_ReferenceResolution.x,
                    static_cast<float>(Screen::Height()) / root->m_ReferenceResolution.y);
}

Rect Canvas::PixelRect() const {
    return {0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

Canvas* Canvas::Of(const GameObject* object) {
    return object != nullptr && object->IsAlive() ? object->GetComponentInParent<Canvas>(true) : nullptr;
}

void Canvas::FitScreen() {
    if (!IsAlive() || m_RenderMode != RenderMode::ScreenSpaceOverlay) return;
    Transform* transform = GetTransform();
    const Transform* parent = transform->Parent();
    if (parent != nullptr && parent == m_CanvasParent && m_ParentCanvas) return;  // still below that canvas
    if (Canvas* above = ParentCanvas()) {
        // Only a canvas directly on the parent object is remembered. One further up could stop
        // being an ancestor while this parent stays the same, so null makes the next call search
        // again.
        m_CanvasParent = above->GetTransform() == parent ? parent : nullptr;
        m_ParentCanvas = above;
        return;
    }
    RectTransform* rect = RectTransform::Of(GetGameObject());
    const RectTransform::Layout& layout = rect->m_Layout;
    const FitInputs inputs{Screen::Width(),  Screen::Height(),        m_ReferenceResolution,
                           layout.anchorMin, layout.anchorMax,        layout.pivot,
                           layout.sizeDelta, transform->LocalScale(), transform->LocalPosition()};
    // Without a parent these are all the fit reads (the position is the local one), so the same bits mean
    // the same answer: nothing to change.
    if (parent == nullptr && m_Fitted && std::memcmp(&inputs, &m_FitInputs, sizeof inputs) == 0) return;
    // Only a root canvas gets this far, so ScaleFactor uses this canvas's own reference
    // resolution.
    const float scale = ScaleFactor();
    // The size is in reference units: a 540 x 1920 screen at scale 0.5 gives 1080 x 3840, which
    // covers the screen again once scaled. The axis that did not set the scale gets the extra
    // room.
    const Vector2 size{static_cast<float>(Screen::Width()) / scale, static_cast<float>(Screen::Height()) / scale};
    const Vector3 centre{static_cast<float>(Screen::Width()) / 2.0f, static_cast<float>(Screen::Height()) / 2.0f,
                         transform->Position().z};
    // Any pair of equal anchors will do, since the rectangle's size is then sizeDelta alone; the
    // position is compared separately.
    if (layout.sizeDelta == size && layout.anchorMin == layout.anchorMax && layout.pivot == Vector2{0.5f, 0.5f} &&
        transform->LocalScale() == Vector3{scale, scale, scale} && transform->Position() == centre) {
        // Below a parent that is no canvas, the world position can change while the local inputs
        // stay the same, so the shortcut is kept for canvases without a parent. A fit that changes
        // something records nothing; the next call finds it in place and records it here.
        m_Fitted = parent == nullptr;
        m_FitInputs = inputs;
        return;
    }
    rect->ChangeKeepingPositions([&] {
        rect->m_Layout.anchorMin = rect->m_Layout.anchorMax = {0.5f, 0.5f};
        rect->m_Layout.pivot = {0.5f, 0.5f};
        rect->m_Layout.sizeDelta = size;
    });
    transform->SetLocalScale({scale, scale, scale});
    // Set last, so that the centre holds whatever the changes to pivot and scale did to the
    // position.
    transform->SetPosition(centre);
}

void Canvas::Awake() {
    RectTransform::Of(GetGameObject());
    FitScreen();
}

void Canvas::OnEnable() { FitScreen(); }

// Screen::SetSize only stores the new size and notifies nobody, so this polling is how a canvas
// follows a resize.
void Canvas::Update() { FitScreen(); }

void Canvas::ReadFields(const nlohmann::json& fields, PrefabReader& reader) {
    static constexpr std::string_view kFields[] = {"renderMode", "overrideSorting", "sortingOrder",
                                                   "referenceResolution"};
    struct KnownCanvasFields {};
    RejectUnknownFields<KnownCanvasFields>(reader, fields, {kFields});
    RectTransform::ValidateTree(*GetGameObject());
    // The optionals tell an absent field from one that is given, so a field the template leaves
    // out keeps the member's present value.
    struct CanvasFields {
        std::optional<RenderMode> renderMode;
        std::optional<bool> overrideSorting;
        std::optional<int> sortingOrder;
        std::optional<Vector2> referenceResolution;
    };
    const CanvasFields& read = reader.Decoded<CanvasFields>(fields, [&] {
        CanvasFields out;
        static constexpr std::pair<std::string_view, RenderMode> kModes[] = {
            {"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay}, {"WorldSpace", RenderMode::WorldSpace}};
        RenderMode mode = RenderMode::ScreenSpaceOverlay;
        if (ReadEnumField(reader, fields, "renderMode", kModes, mode)) out.renderMode = mode;
        reader.Read(fields, "overrideSorting", out.overrideSorting);
        reader.Read(fields, "sortingOrder", out.sortingOrder);
        Vector2 resolution;
        if (reader.Read(fields, "referenceResolution", resolution)) {
            if (resolution.x <= 0.0f || resolution.y <= 0.0f)
                PrefabReader::Fail("referenceResolution", "width and height must be > 0");
            out.referenceResolution = resolution;
        }
        return out;
    });
    if (read.renderMode) m_RenderMode = *read.renderMode;
    // Runs even when the template names no mode, so that a canvas with the default screen-space
    // mode gets its Update too. The members are set without a fit here; the next FitScreen sees a
    // new resolution because it is among the compared inputs.
    SetWantsUpdate(m_RenderMode == RenderMode::ScreenSpaceOverlay);
    if (read.overrideSorting) m_OverrideSorting = *read.overrideSorting;
    if (read.sortingOrder) m_SortingOrder = *read.sortingOrder;
    if (read.referenceResolution) m_ReferenceResolution = *read.referenceResolution;
}

}  // namespace engine
