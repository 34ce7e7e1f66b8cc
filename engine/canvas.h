// Canvas: the root of a UI tree, or a nested canvas that sorts on its own.
//
// A root canvas (no canvas above it) renders in screen space by default: it covers the screen, its world
// coordinates are screen pixels (origin bottom-left) and it scales a 1080 x 1920 reference layout to the
// screen (scale factor = the smaller of width / 1080 and height / 1920, so the whole reference fits). A root
// canvas in world space keeps its own rectangle and transform, for panels placed in the scene.
//
// Drawing and raycast order: by the sorting order of a graphic's sorting canvas (the nearest canvas that is
// a root or overrides sorting), then by hierarchy order (later draws on top). Screen-space canvases are in
// front of world-space ones.
//
// Fitting runs in every Update of a screen-space canvas (a world-space one has no Update to run), so it
// remembers what makes it a no-op: for a nested canvas, the live canvas on its parent object (while the
// object keeps that parent it stays nested); for a root canvas without a parent, what the last fit that
// changed nothing read (screen size, reference resolution, its rectangle's anchors, pivot and size, its
// local scale and position), compared bit for bit.
//
// Template fields: "renderMode" ("ScreenSpaceOverlay" | "WorldSpace"), "overrideSorting", "sortingOrder",
// "referenceResolution" ([w, h]).
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas : public Component {
public:
    RenderMode GetRenderMode() const;  // a nested canvas takes its root's
    void SetRenderMode(RenderMode mode);
    bool OverrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool on) { m_OverrideSorting = on; }
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    // The order this canvas draws at: its own when it is a root or overrides sorting, else its parent's.
    int EffectiveSortingOrder() const;

    bool IsRootCanvas() const { return ParentCanvas() == nullptr; }
    // The nearest live canvas above this one (null for a root).
    Canvas* ParentCanvas() const;
    Canvas* RootCanvas() const;
    // The canvas whose sorting order this one draws at.
    Canvas* SortingCanvas() const;

    Vector2 ReferenceResolution() const { return m_ReferenceResolution; }
    void SetReferenceResolution(Vector2 resolution);
    // Pixels per reference unit of the root canvas (1 on the design screen).
    float ScaleFactor() const;
    // The screen area of the root canvas in pixels: (0, 0, screen width, screen height).
    Rect PixelRect() const;

    // Nearest canvas of an object (itself or an ancestor), null when none.
    static Canvas* Of(const GameObject* object);

    void ReadFields(const nlohmann::json& fields, PrefabReader& reader) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    // What a root canvas's fit reads; all 4-byte fields, so it compares bit for bit with memcmp.
    struct FitInputs {
        int width;
        int height;
        Vector2 reference;
        Vector2 anchorMin;
        Vector2 anchorMax;
        Vector2 pivot;
        Vector2 sizeDelta;
        Vector3 localScale;
        Vector3 localPosition;
    };

    // A root screen-space canvas covers the screen at the scale factor.
    void FitScreen();

    RenderMode m_RenderMode = RenderMode::ScreenSpaceOverlay;
    bool m_OverrideSorting = false;
    int m_SortingOrder = 0;
    Vector2 m_ReferenceResolution{1080.0f, 1920.0f};
    // Nested: the parent object's transform and the canvas on it found by the last fit (never dereferenced;
    // compared only while that canvas lives).
    const Transform* m_CanvasParent = nullptr;
    Ref<Canvas> m_ParentCanvas;
    // Root without a parent: the inputs of the last fit that changed nothing.
    bool m_Fitted = false;
    FitInputs m_FitInputs{};
};

}  // namespace engine
