// Layout groups: components that place the active children of a UI object (those with rectangles), in child
// order, and tell the size those children need (PreferredSize, which a ContentSizeFitter on the same object
// reads). Children added at run time (rows made from a template) are placed before the frame is drawn, and
// again whenever the children change; RebuildLayout places a whole subtree at once. A group places its
// children in each update until a pass changes nothing; from then on it does so again only once something
// it reads has changed (a child, a rectangle, a setting). A settled group tells that from the change stamps
// of its object and children (transform.h) and its settings, without reading the rectangles, and then stops
// updating: a new stamp of its object or of a child, or a setter, wakes it for the next update.
//
// HorizontalLayoutGroup: one row, centred on the object's rectangle, each child's width apart plus the
// spacing. A row wider than the rectangle is scaled down as a whole (the children's scale) until it fits.
// Template field: "spacing" (pixels between two children, 0 or more).
//
// VerticalLayoutGroup: one column from the top, each child's height apart plus the spacing, inside the
// rectangle less the padding. Children keep their own sizes (a row stretched across its parent follows the
// width); their scale is not counted, so a row that zooms does not push the others. The child alignment puts
// each child left, centre or right in the padded width, and the column as a whole at the top, the middle or
// the bottom of the padded height. Preferred size: the widest child and the column's height, plus padding.
// Template fields: "padding" ({"left", "right", "top", "bottom"}, pixels, 0 or more, each 0 when left out),
// "spacing" (0 or more), "childAlignment" ("UpperLeft", "UpperCenter", ... "LowerRight"; UpperLeft).
//
// GridLayoutGroup: cells of one size, filled left to right and then top to bottom; every child is sized to
// the cell. The columns: as many as fit in the padded width ("Flexible", at least one), a fixed number
// ("FixedColumnCount"), or as many as a fixed number of rows needs ("FixedRowCount"). The child alignment
// places the block of cells in the padded rectangle. Preferred size: the block plus padding.
// Template fields: "padding", "childAlignment" (as above), "cellSize" ([w, h], more than 0; 100 x 100),
// "spacing" ([x, y], 0 or more), "constraint" ("Flexible" | "FixedColumnCount" | "FixedRowCount"; Flexible),
// "constraintCount" (1 or more; 2).
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ui_text.h"

namespace engine {

class RectTransform;
class Transform;

// Space kept free inside a layout group's rectangle, in pixels.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    bool operator==(const RectOffset&) const = default;
};

class LayoutGroup;

// What a layout pass reads and writes: an object's rectangle and, for each of its layout children, the
// child's rectangle and local position (and scale, when the pass sets it), with the settings of the
// object's layout components. Two snapshots are the same when they hold the same rectangles and every value
// is the same to the bit.
class LayoutSnapshot {
public:
    // Starts a snapshot of this object and its layout children.
    void Take(GameObject& object, bool withScale);
    void Add(float value) { m_Values.push_back(std::bit_cast<std::uint32_t>(value)); }
    void Add(int value) { m_Values.push_back(static_cast<std::uint32_t>(value)); }
    void Add(const void* identity) { m_Identities.push_back(identity); }
    // Empties the snapshot, to hold settings only.
    void Clear();
    bool operator==(const LayoutSnapshot&) const = default;

private:
    std::vector<const void*> m_Identities;
    std::vector<std::uint32_t> m_Values;  // the values' bits
};

// What a settled pass leaves behind to skip the next ones: the newest change stamp given out (transform.h),
// the object's child count and the settings as of the pass. While no stamp of the object or of one of its
// children is newer, the count is the same and so are the settings, a snapshot of the object (Take) would
// come out the same as the one taken then.
class LayoutWatch {
public:
    void Record(const Transform& transform, const LayoutSnapshot& settings);
    bool Unchanged(const Transform& transform, const LayoutSnapshot& settings) const;

private:
    std::uint64_t m_Stamp = 0;
    int m_ChildCount = 0;
    LayoutSnapshot m_Settings;
};

class LayoutGroup : public Component {
public:
    // Places the children now.
    virtual void Arrange() = 0;
    // The width and height the children need.
    virtual Vector2 PreferredSize() const = 0;
    // Adds the settings that Arrange and PreferredSize read.
    virtual void AddSettings(LayoutSnapshot& snapshot) const = 0;

    // Has every layout group on the object update again (a change that a sleeping one reads).
    static void Wake(GameObject& object);

protected:
    // Arranges unless the last pass changed nothing and nothing it reads has changed since; in that case it
    // also stops updating until woken (Wake, by a new stamp of its object or a child, or SettingsChanged).
    void Update() override;
    // For the setters of what AddSettings reads.
    void SettingsChanged() { SetWantsUpdate(true); }
    // Whether Arrange sets the children's scale.
    virtual bool ArrangesScale() const { return false; }
    // The active, live children that have rectangles, in child order.
    std::vector<RectTransform*> LayoutChildren() const;

private:
    LayoutSnapshot m_Settings;  // this update's settings
    LayoutSnapshot m_Before;
    LayoutSnapshot m_Settled;
    LayoutWatch m_Watch;       // as of m_Settled
    bool m_IsSettled = false;  // the last pass left m_Settled as it found it
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return m_Spacing; }
    void SetSpacing(float spacing);  // negative values are taken as 0

    void Arrange() override;
    // The children's widths plus the spacing, and the tallest child's height.
    Vector2 PreferredSize() const override;
    void AddSettings(LayoutSnapshot& snapshot) const override;

    void ReadFields(const nlohmann::json& fields, PrefabReader& reader) override;

protected:
    bool ArrangesScale() const override { return true; }

private:
    float m_Spacing = 0.0f;
};

// The padding and child alignment of the vertical and grid groups.
class PaddedLayoutGroup : public LayoutGroup {
public:
    const RectOffset& Padding() const { return m_Padding; }
    void SetPadding(const RectOffset& padding);  // negative sides are taken as 0
    TextAnchor ChildAlignment() const { return m_ChildAlignment; }
    void SetChildAlignment(TextAnchor alignment) {
        m_ChildAlignment = alignment;
        SettingsChanged();
    }

protected:
    static constexpr std::string_view kPaddedFields[] = {"padding", "childAlignment"};

    // The top-left corner, in the object's local coordinates, of a block of this size placed in the padded
    // rectangle by the child alignment.
    Vector2 BlockTopLeft(Vector2 block) const;
    void ReadPaddedFields(const nlohmann::json& fields, PrefabReader& reader);
    void AddPaddedSettings(LayoutSnapshot& snapshot) const;

private:
    RectOffset m_Padding;
    TextAnchor m_ChildAlignment = TextAnchor::UpperLeft;
};

class VerticalLayoutGroup : public PaddedLayoutGroup {
public:
    float Spacing() const { return m_Spacing; }
    void SetSpacing(float spacing);  // negative values are taken as 0

    void Arrange() override;
    Vector2 PreferredSize() const override;
    void AddSettings(LayoutSnapshot& snapshot) const override;

    void ReadFields(const nlohmann::json& fields, PrefabReader& reader) override;

private:
    float m_Spacing = 0.0f;
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public PaddedLayoutGroup {
public:
    Vector2 CellSize() const { return m_CellSize; }
    void SetCellSize(Vector2 size);  // sides below 0 are taken as 0
    Vector2 Spacing() const { return m_Spacing; }
    void SetSpacing(Vector2 spacing);  // negative values are taken as 0
    GridConstraint Constraint() const { return m_Constraint; }
    void SetConstraint(GridConstraint constraint) {
        m_Constraint = constraint;
        SettingsChanged();
    }
    int ConstraintCount() const { return m_ConstraintCount; }
    void SetConstraintCount(int count);  // below 1 is taken as 1

    void Arrange() override;
    Vector2 PreferredSize() const override;
    void AddSettings(LayoutSnapshot& snapshot) const override;

    void ReadFields(const nlohmann::json& fields, PrefabReader& reader) override;

private:
    // Columns for this many children (at least 1).
    int Columns(int children) const;
    Vector2 BlockSize(int children) const;

    Vector2 m_CellSize{100.0f, 100.0f};
    Vector2 m_Spacing;
    GridConstraint m_Constraint = GridConstraint::Flexible;
    int m_ConstraintCount = 2;
};

// Fits and places the layout below `root` now, deepest objects first, so each group sees its children's final
// sizes: on every active object, its enabled content size fitters resize it, then its enabled layout groups
// place its children. Harmless for a null or destroyed object.
void RebuildLayout(GameObject* root);

}  // namespace engine
