// RectTransform: the rectangle of a UI object inside its parent's rectangle. The object's Transform stays the
// truth for position, so UI objects have world positions like any other (screen pixels under a screen-space
// canvas); the rectangle adds anchors, pivot and size:
//   - the anchors are fractions of the parent rectangle (min (0,0) to max (1,1) stretches over it);
//   - size = parent size x (anchorMax - anchorMin) + sizeDelta;
//   - anchoredPosition = the pivot's offset from the anchor reference point, the point between the anchor
//     corners at the pivot's fractions.
// A parent without a rectangle counts as an empty rectangle at its origin. Changing a rectangle's size keeps
// the anchored positions of its children, so stretched and anchored children follow it.
//
// A template node's "rectTransform" block (Transform::RectTransformData) gives the starting values:
//   {"anchorMin": [x, y], "anchorMax": [x, y], "pivot": [x, y], "sizeDelta": [w, h], "anchoredPosition": [x, y]}
// (defaults: anchors and pivot (0.5, 0.5), size delta (100, 100), position (0, 0)). The component is created
// on first use by RectTransform::Of, which reads that block; UI components create theirs when they awake. A
// block that the load did not check (a template without UI components) and that is bad gives the defaults.
//
// Sizes are remembered: a rectangle's size is worked out again only after something it is computed from has
// changed (ForgetSizesBelow, on this object or above it: anchors, pivot or size delta, the parent, a template
// block, a rectangle added or destroyed), so a settled UI reads its sizes without walking up the tree.
// Forgetting a size, and so any change to a rectangle, stamps the object's Transform (its change stamp).
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class RectTransform : public Component {
public:
    struct Layout {
        Vector2 anchorMin{0.5f, 0.5f};
        Vector2 anchorMax{0.5f, 0.5f};
        Vector2 pivot{0.5f, 0.5f};
        Vector2 sizeDelta{100.0f, 100.0f};
        Vector2 anchoredPosition;
    };

    // The object's rectangle, created (from the template block when there is one) if it has none yet.
    // Null for a null or destroyed object.
    static RectTransform* Of(GameObject* object);
    // The rectangle of the object if it has or may have one (a component, or a template block), else null.
    static RectTransform* Find(GameObject* object);
    // Reads a "rectTransform" block; throws PrefabError naming the bad key. A block made by TemplateBlock
    // is read once, and its layout (or error) handed back from then on.
    static Layout ParseLayout(const nlohmann::json& block);
    // A template node's block, shared by the Transforms of its instances and never changed: it keeps what
    // ParseLayout made of it while it lives.
    static std::shared_ptr<const nlohmann::json> TemplateBlock(const nlohmann::json& block);
    // Checks every block in the template tree that holds `node` (called from the UI components' template
    // fields, so a bad block anywhere in a UI template fails its load); throws PrefabError naming the node.
    static void ValidateTree(const GameObject& node);
    // Drops the remembered sizes of the rectangles of `top` and of everything below it (see above).
    static void ForgetSizesBelow(Transform& top);

    Vector2 AnchorMin() const { return m_Layout.anchorMin; }
    void SetAnchorMin(Vector2 v);
    Vector2 AnchorMax() const { return m_Layout.anchorMax; }
    void SetAnchorMax(Vector2 v);
    Vector2 Pivot() const { return m_Layout.pivot; }
    void SetPivot(Vector2 v);
    Vector2 SizeDelta() const { return m_Layout.sizeDelta; }
    void SetSizeDelta(Vector2 v);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    // Anchors (0,0)-(1,1), anchored position (0,0), size delta (0,0): the rectangle covers its parent.
    void StretchToParent();

    // Size in local units.
    Vector2 Size() const;
    // In local coordinates: the pivot is the origin.
    Rect GetRect() const;
    // World positions of the corners: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 (&corners)[4]) const;
    // Whether a world point (x, y) falls inside the rectangle.
    bool ContainsWorldPoint(Vector2 world) const;

protected:
    void Awake() override;

private:
    friend class Canvas;

    // The parent's rectangle in the parent's local coordinates (empty at the origin without one).
    Rect ParentRect() const;
    Vector2 AnchorReference(const Rect& parentRect) const;
    // Applies change() to this rectangle while it and its descendants keep their anchored positions.
    void ChangeKeepingPositions(const std::function<void()>& change);

    Layout m_Layout;
    bool m_Initialised = false;
    mutable Vector2 m_Size;
    mutable bool m_SizeKnown = false;
};

}  // namespace engine
