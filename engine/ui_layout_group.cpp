// Row, column and grid layout of UI children, and the rebuild of a subtree's layout.
#include "engine/ui_layout_group.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/rect_transform.h"
#include "engine/transform.h"
#include "engine/ui_content_size_fitter.h"
#include "engine/ui_field_reader.h"

namespace engine {

namespace {

// Positions and sizes closer than this count as equal, so a settled layout writes nothing (a size change
// walks the child's subtree).
constexpr float kTolerance = 0.001f;

// Arranges a transform's active children in a row, a column or a grid, and lays out a whole
// subtree on request. A group's Update first tries a cheap check of change stamps and settings and
// stops updating when nothing changed; otherwise it compares full snapshots and calls Arrange
// until a pass alters nothing. PreferredSize measures the block of children by the same sums that
// Arrange uses to place them. Template readers only store and validate values; the placing happens
// in Arrange.
bool Differs(float a, float b) { return std::fabs(a - b) > kTolerance; }

// Puts a child's pivot at a point of its parent's local coordinates.
void PlacePivot(RectTransform* child, Vector2 point) {
    Transform* t = child->GetTransform();
    const Vector3& local = t->LocalPosition();
    // Local z is carried over, so layout moves a child only in x and y.
    if (Differs(local.x, point.x) || Differs(local.y, point.y)) t->SetLocalPosition({point.x, point.y, local.z});
}

// Gives a child this size whatever its anchors.
void Resize(RectTransform* child, Vector2 size) {
    const Vector2 now = child->Size();
    if (!Differs(now.x, size.x) && !Differs(now.y, size.y)) return;
    // The anchors' share of the size stays fixed, so adding the missing difference to the delta is
    // enough: a child 80 wide with a delta of -20 that must be 50 wide gets -50.
    child->SetSizeDelta(child->SizeDelta() + (size - now));
}

// The layout children of a transform, as LayoutGroup::LayoutChildren lists them, one at a time.
template <class F>
void ForEachLayoutChild(const Transform& transform, F&& visit) {
    for (int i = 0; i < transform.ChildCount(); ++i) {
        GameObject* child = transform.GetChild(i)->GetGameObject();
        // The child's own active flag decides, not its state in the hierarchy, so children under
        // an inactive parent still count, while a child switched off itself leaves no gap.
        if (!child->IsAlive() || !child->ActiveSelf()) continue;
        if (RectTransform* rect = RectTransform::Of(child)) visit(rect);
    }
}

void AddRect(LayoutSnapshot& snapshot, const RectTransform& rect) {
    // The address goes in beside the numbers, so replacing a child with another of the same size
    // and place still counts as a change.
    snapshot.Add(&rect);
    for (const Vector2 v : {rect.Size(), rect.SizeDelta(), rect.Pivot(), rect.AnchorMin(), rect.AnchorMax()}) {
        snapshot.Add(v.x);
        snapshot.Add(v.y);
    }
}

void AddVector(LayoutSnapshot& snapshot, const Vector3& v) {
    snapshot.Add(v.x);
    snapshot.Add(v.y);
    snapshot.Add(v.z);
}

float ReadSpacing(const PrefabReader& reader, const nlohmann::json& fields, float current) {
    float spacing = current;
    // A missing key returns the current spacing, and 0 is accepted.
    if (reader.Read(fields, "spacing", spacing) && spacing < 0.0f)
        PrefabReader::Fail("spacing", "expected a number of 0 or more");
    return spacing;
}

}  // namespace

// --- LayoutSnapshot ----------------------------------------------------------------------------------------

void LayoutSnapshot::Take(GameObject& object, bool withScale) {
    m_Identities.clear();
    m_Values.clear();
    // The group's own size matters to alignment and fitting, but its position is left out, so
    // moving the whole group does not call for a new arrangement.
    if (const RectTransform* own = RectTransform::Of(&object)) AddRect(*this, *own);
    ForEachLayoutChild(*object.GetTransform(), [&](const RectTransform* rect) {
        AddRect(*this, *rect);
        const Transform* t = rect->GetTransform();
        AddVector(*this, t->LocalPosition());
        // Of the Arrange methods here only the row's writes scale; other groups can leave it out
        // of the comparison.
        if (withScale) AddVector(*this, t->LocalScale());
    });
}

void LayoutSnapshot::Clear() {
    m_Identities.clear();
    m_Values.clear();
}

// --- LayoutWatch -------------------------------------------------------------------------------------------

void LayoutWatch::Record(const Transform& transform, const LayoutSnapshot& settings) {
    // Update records after Arrange, so the group's own writes are already covered by this stamp
    // and only later changes exceed it.
    m_Stamp = Transform::LatestStamp();
    m_ChildCount = transform.ChildCount();
    m_Settings = settings;
}

bool LayoutWatch::Unchanged(const Transform& transform, const LayoutSnapshot& settings) const {
    // The count is compared before the loop, which also keeps the recorded count a valid bound for
    // GetChild. Only the transform and its direct children are examined.
    if (transform.ChangeStamp() > m_Stamp || transform.ChildCount() != m_ChildCount) return false;
    for (int i = 0; i < m_ChildCount; ++i)
        if (transform.GetChild(i)->ChangeStamp() > m_Stamp) return false;
    return settings == m_Settings;
}

// --- LayoutGroup -------------------------------------------------------------------------------------------

void LayoutGroup::Update() {
    m_Settings.Clear();
    AddSettings(m_Settings);
    // An unsettled group must run again even when nothing changed since. A settled one registers
    // for layout changes and stops updating until Wake turns it back on.
    if (m_IsSettled && m_Watch.Unchanged(*GetTransform(), m_Settings)) {
        GetTransform()->WatchForLayout();
        SetWantsUpdate(false);
        return;
    }
    m_Before.Take(*GetGameObject(), ArrangesScale());
    // Settings are appended after Take, which clears the snapshot first; added earlier they would
    // be lost.
    AddSettings(m_Before);
    // A newer stamp alone does not force a pass: when the snapshot still equals the settled one,
    // Arrange is skipped and only the watch is renewed.
    if (!m_IsSettled || m_Before != m_Settled) {
        Arrange();
        m_Settled.Take(*GetGameObject(), ArrangesScale());
        AddSettings(m_Settled);
        // A layout counts as settled only when a pass left everything as it was. After a change,
        // one frame moves the children, the next finds them in place and sets this, and the one
        // after that can stop updating.
        m_IsSettled = m_Settled == m_Before;
    }
    m_Watch.Record(*GetTransform(), m_Settings);
}

// Only sets the flag on each group of the object; the check and any arranging wait for the group's
// own Update.
void LayoutGroup::Wake(GameObject& object) {
    object.ForEachComponent<LayoutGroup>([](LayoutGroup* group) { group->SetWantsUpdate(true); });
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    ForEachLayoutChild(*GetTransform(), [&](RectTransform* rect) { children.push_back(rect); });
    return children;
}

// --- HorizontalLayoutGroup ---------------------------------------------------------------------------------

void HorizontalLayoutGroup::SetSpacing(float spacing) {
    m_Spacing = std::max(0.0f, spacing);
    SettingsChanged();
}

// Adds up unscaled child sizes, so a row that Arrange has already shrunk does not measure smaller
// because of its scale. Three children 100 wide with a spacing of 10 need 320.
Vector2 HorizontalLayoutGroup::PreferredSize() const {
    const std::vector<RectTransform*> row = LayoutChildren();
    Vector2 size;
    for (const RectTransform* rect : row) {
        const Vector2 child = rect->Size();
        size.x += child.x;
        size.y = std::max(size.y, child.y);
    }
    // The check for an empty row also keeps the unsigned size() - 1 from wrapping round.
    if (!row.empty()) size.x += m_Spacing * static_cast<float>(row.size() - 1);
    return size;
}

void HorizontalLayoutGroup::Arrange() {
    const std::vector<RectTransform*> row = LayoutChildren();
    if (row.empty()) return;
    const float width = PreferredSize().x;
    const float available = RectTransform::Of(GetGameObject())->GetRect().width;
    // The row is only ever shrunk, never enlarged. A width of 320 in 160 available gives 0.5, so
    // children 100 wide take 50, gaps of 10 take 5, and the row starts at -80. A rectangle without
    // width keeps the scale at 1 instead of collapsing the children.
    const float fit = width > available && available > 0.0f ? available / width : 1.0f;
    float left = -width * fit / 2.0f;
    for (RectTransform* rect : row) {
        rect->GetTransform()->SetLocalScale({fit, fit, 1.0f});
        const float childWidth = rect->GetRect().width * fit;
        // The child's pivot sits where its share of the row puts it; anchors are taken as the parent's centre.
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        // The anchors have to be set first because this position is measured from them. The y part
        // is kept, so the row leaves vertical placement alone.
        rect->SetAnchoredPosition({left + childWidth * rect->Pivot().x, rect->AnchoredPosition().y});
        left += childWidth + m_Spacing * fit;
    }
}

void HorizontalLayoutGroup::AddSettings(LayoutSnapshot& snapshot) const { snapshot.Add(m_Spacing); }

void HorizontalLayoutGroup::ReadFields(const nlohmann::json& fields, PrefabReader& reader) {
    static constexpr std::string_view kFields[] = {"spacing"};
    RejectUnknownFields(fields, {kFields});
    m_Spacing = ReadSpacing(reader, fields, m_Spacing);
}

// --- PaddedLayoutGroup -------------------------------------------------------------------------------------

void PaddedLayoutGroup::SetPadding(const RectOffset& padding) {
    // Negative sides become 0 here, while the template reader rejects them.
    m_Padding = {std::max(0.0f, padding.left), std::max(0.0f, padding.right), std::max(0.0f, padding.top),
                 std::max(0.0f, padding.bottom)};
    SettingsChanged();
}

// Finds the corner from which a block of this size is laid out, inside the padded rectangle. Since
// y points up, the block extends downward from the returned y. Nothing is clamped: a block larger
// than the space runs over the edges opposite its alignment, or over both sides when centred.
Vector2 PaddedLayoutGroup::BlockTopLeft(Vector2 block) const {
    const Rect rect = RectTransform::Of(GetGameObject())->GetRect();
    const float left = rect.XMin() + m_Padding.left;
    const float right = rect.XMax() - m_Padding.right;
    const float top = rect.YMax() - m_Padding.top;
    const float bottom = rect.YMin() + m_Padding.bottom;
    // The alignment's value is row * 3 + column, so 5 gives column 2 and row 1: right, middle. The
    // enumeration must keep that order.
    const int anchor = static_cast<int>(m_ChildAlignment);
    const int column = anchor % 3;  // left, centre, right
    const int row = anchor / 3;     // upper, middle, lower
    const float x = column == 0 ? left : column == 1 ? (left + right - block.x) / 2.0f : right - block.x;
    // For the middle row with top 50, bottom -50 and a block 40 high, y is 20 and the block spans
    // 20 to -20.
    const float y = row == 0 ? top : row == 1 ? (top + bottom + block.y) / 2.0f : bottom + block.y;
    return {x, y};
}

// Whatever the placement depends on has to be added here or in AddSettings; a value left out could
// change without the group noticing.
void PaddedLayoutGroup::AddPaddedSettings(LayoutSnapshot& snapshot) const {
    for (const float side : {m_Padding.left, m_Padding.right, m_Padding.top, m_Padding.bottom}) snapshot.Add(side);
    snapshot.Add(static_cast<int>(m_ChildAlignment));
}

void PaddedLayoutGroup::ReadPaddedFields(const nlohmann::json& fields, PrefabReader& reader) {
    RectTransform::ValidateTree(*GetGameObject());
    // The result can be ignored because a missing key leaves the alignment untouched.
    ReadEnumField(reader, fields, "childAlignment", kTextAnchorNames, m_ChildAlignment);
    const nlohmann::json* padding = PrefabReader::Field(fields, "padding");
    if (padding == nullptr) return;
    if (!padding->is_object())
        PrefabReader::Fail("padding", "expected an object of \"left\", \"right\", \"top\", \"bottom\"");
    try {
        static constexpr std::string_view kSides[] = {"left", "right", "top", "bottom"};
        RejectUnknownFields(*padding, {kSides});
        // Starts from a fresh value, so sides left out of the object take RectOffset's defaults
        // and not the current padding. The member is assigned only after all the sides pass.
        RectOffset read;
        // Must list the members in the same order as kSides, since one index serves both.
        float* sides[] = {&read.left, &read.right, &read.top, &read.bottom};
        for (std::size_t i = 0; i < std::size(kSides); ++i)
            if (reader.Read(*padding, kSides[i], *sides[i]) && *sides[i] < 0.0f)
                PrefabReader::Fail(kSides[i], "expected a number of 0 or more");
        m_Padding = read;
    } catch (const PrefabError& e) {
        // The inner failure names only a side, such as "left"; failing again under "padding" puts
        // it in the context of the outer field.
        PrefabReader::Fail("padding", e.what());
    }
}

// --- VerticalLayoutGroup -----------------------------------------------------------------------------------

void VerticalLayoutGroup::SetSpacing(float spacing) {
    m_Spacing = std::max(0.0f, spacing);
    SettingsChanged();
}

// Width is the widest child and height the sum with gaps, plus padding, which counts even without
// children. Heights 30 and 50 with a spacing of 10 and 5 of padding above and below give 100.
Vector2 VerticalLayoutGroup::PreferredSize() const {
    const std::vector<RectTransform*> column = LayoutChildren();
    Vector2 size;
    for (const RectTransform* rect : column) {
        const Vector2 child = rect->Size();
        size.x = std::max(size.x, child.x);
        size.y += child.y;
    }
    if (!column.empty()) size.y += m_Spacing * static_cast<float>(column.size() - 1);
    return size + Vector2{Padding().left + Padding().right, Padding().top + Padding().bottom};
}

void VerticalLayoutGroup::Arrange() {
    const std::vector<RectTransform*> column = LayoutChildren();
    if (column.empty()) return;
    // Padding is taken off again because BlockTopLeft already insets the rectangle by it; leaving
    // it in would count it twice.
    const Vector2 block = PreferredSize() - Vector2{Padding().left + Padding().right, Padding().top + Padding().bottom};
    const Vector2 topLeft = BlockTopLeft(block);
    const Rect rect = RectTransform::Of(GetGameObject())->GetRect();
    const float left = rect.XMin() + Padding().left;
    const float right = rect.XMax() - Padding().right;
    // Only the top of the block is used from topLeft. Horizontally each child is aligned by its
    // own width, so narrow and wide children can share a centre line or a right edge.
    const int alignColumn = static_cast<int>(ChildAlignment()) % 3;
    float top = topLeft.y;
    for (RectTransform* child : column) {
        const Vector2 size = child->Size();
        const Vector2 pivot = child->Pivot();
        // Turns the wanted edge or centre into a pivot position. Centred between -100 and 100, a
        // child 40 wide with its pivot at 0 gets x = -20 and spans -20 to 20.
        const float x = alignColumn == 0   ? left + pivot.x * size.x
                        : alignColumn == 1 ? (left + right) / 2.0f + (pivot.x - 0.5f) * size.x
                                           : right - (1.0f - pivot.x) * size.x;
        // With top at 50, a child 20 high and its pivot at 0.5, the pivot lands at 40. Child sizes
        // and scales are not touched, so a column that is too tall overflows.
        PlacePivot(child, {x, top - (1.0f - pivot.y) * size.y});
        top -= size.y + m_Spacing;
    }
}

void VerticalLayoutGroup::AddSettings(LayoutSnapshot& snapshot) const {
    AddPaddedSettings(snapshot);
    snapshot.Add(m_Spacing);
}

void VerticalLayoutGroup::ReadFields(const nlohmann::json& fields, PrefabReader& reader) {
    static constexpr std::string_view kFields[] = {"spacing"};
    RejectUnknownFields(fields, {kPaddedFields, kFields});
    ReadPaddedFields(fields, reader);
    m_Spacing = ReadSpacing(reader, fields, m_Spacing);
}

// --- GridLayoutGroup ---------------------------------------------------------------------------------------

void GridLayoutGroup::SetCellSize(Vector2 size) {
    // A zero cell is allowed here although templates must give more than 0; Columns guards its
    // division for that case.
    m_CellSize = {std::max(0.0f, size.x), std::max(0.0f, size.y)};
    SettingsChanged();
}

void GridLayoutGroup::SetSpacing(Vector2 spacing) {
    m_Spacing = {std::max(0.0f, spacing.x), std::max(0.0f, spacing.y)};
    SettingsChanged();
}

void GridLayoutGroup::SetConstraintCount(int count) {
    // Columns divides by this count, so it must stay at 1 or more.
    m_ConstraintCount = std::max(1, count);
    SettingsChanged();
}

int GridLayoutGroup::Columns(int children) const {
    switch (m_Constraint) {
    case GridConstraint::FixedColumnCount: return m_ConstraintCount;
    // Rounds up: 7 children in 3 rows need 3 columns. The lower bound covers an empty grid, whose
    // 0 columns would make BlockSize or Arrange divide by zero if used.
    case GridConstraint::FixedRowCount: return std::max(1, (children + m_ConstraintCount - 1) / m_ConstraintCount);
    case GridConstraint::Flexible: break;
    }
    const float width = RectTransform::Of(GetGameObject())->GetRect().width - Padding().left - Padding().right;
    const float step = m_CellSize.x + m_Spacing.x;
    // The last cell has no gap after it, so one spacing is added to the width before dividing by
    // cell plus gap. With a width of 320, cells of 100 and a spacing of 10, that is 330 / 110 = 3
    // columns, where 320 / 110 would give 2. The tolerance keeps rounding from losing a column
    // that just fits.
    const int fit = step > 0.0f ? static_cast<int>(std::floor((width + m_Spacing.x + kTolerance) / step)) : children;
    return std::max(1, fit);
}

Vector2 GridLayoutGroup::BlockSize(int children) const {
    if (children == 0) return {};
    const int perRow = Columns(children);
    // Measures only the columns in use: 3 children in a grid fixed at 4 columns make a block 3
    // cells wide, and alignment applies to that. Rows are rounded up, so 7 children at 3 per row
    // take 3 rows.
    const int columns = std::min(perRow, children);
    const int rows = (children + perRow - 1) / perRow;
    return {m_CellSize.x * static_cast<float>(columns) + m_Spacing.x * static_cast<float>(columns - 1),
            m_CellSize.y * static_cast<float>(rows) + m_Spacing.y * static_cast<float>(rows - 1)};
}

Vector2 GridLayoutGroup::PreferredSize() const {
    return BlockSize(static_cast<int>(LayoutChildren().size())) +
           Vector2{Padding().left + Padding().right, Padding().top + Padding().bottom};
}

void GridLayoutGroup::Arrange() {
    const std::vector<RectTransform*> cells = LayoutChildren();
    if (cells.empty()) return;
    const int count = static_cast<int>(cells.size());
    const int columns = Columns(count);
    const Vector2 topLeft = BlockTopLeft(BlockSize(count));
    for (int i = 0; i < count; ++i) {
        RectTransform* child = cells[static_cast<std::size_t>(i)];
        // Cells dictate the size here, whereas the row and column layouts take each child's size
        // as it is.
        Resize(child, m_CellSize);
        // Cells fill row by row in child order: with 3 columns, index 4 is column 1 of row 1, one
        // cell and one gap in from the left and down from the top.
        const float left = topLeft.x + static_cast<float>(i % columns) * (m_CellSize.x + m_Spacing.x);
        const float top = topLeft.y - static_cast<float>(i / columns) * (m_CellSize.y + m_Spacing.y);
        const Vector2 pivot = child->Pivot();
        PlacePivot(child, {left + pivot.x * m_CellSize.x, top - (1.0f - pivot.y) * m_CellSize.y});
    }
}

void GridLayoutGroup::AddSettings(LayoutSnapshot& snapshot) const {
    AddPaddedSettings(snapshot);
    for (const float v : {m_CellSize.x, m_CellSize.y, m_Spacing.x, m_Spacing.y}) snapshot.Add(v);
    snapshot.Add(static_cast<int>(m_Constraint));
    snapshot.Add(m_ConstraintCount);
}

void GridLayoutGroup::ReadFields(const nlohmann::json& fields, PrefabReader& reader) {
    static constexpr std::string_view kFields[] = {"cellSize", "spacing", "constraint", "constraintCount"};
    RejectUnknownFields(fields, {kPaddedFields, kFields});
    ReadPaddedFields(fields, reader);
    // Read into a copy, so a rejected size never reaches the member and a missing key writes back
    // the current one.
    Vector2 cell = m_CellSize;
    if (reader.Read(fields, "cellSize", cell) && (cell.x <= 0.0f || cell.y <= 0.0f))
        PrefabReader::Fail("cellSize", "expected a width and a height of more than 0");
    m_CellSize = cell;
    Vector2 spacing = m_Spacing;
    if (reader.Read(fields, "spacing", spacing) && (spacing.x < 0.0f || spacing.y < 0.0f))
        PrefabReader::Fail("spacing", "expected [x, y] of 0 or more");
    m_Spacing = spacing;
    static constexpr std::pair<std::string_view, GridConstraint> kConstraints[] = {
        {"Flexible", GridConstraint::Flexible},
        {"FixedColumnCount", GridConstraint::FixedColumnCount},
        {"FixedRowCount", GridConstraint::FixedRowCount}};
    ReadEnumField(reader, fields, "constraint", kConstraints, m_Constraint);
    int count = m_ConstraintCount;
    if (reader.Read(fields, "constraintCount", count) && count < 1)
        PrefabReader::Fail("constraintCount", "expected a count of 1 or more");
    m_ConstraintCount = count;
}

// --- RebuildLayout -----------------------------------------------------------------------------------------

void RebuildLayout(GameObject* root) {
    if (!IsAlive(root) || !root->ActiveInHierarchy()) return;
    Transform* transform = root->GetTransform();
    // Children come first because the fitters and groups above them measure the sizes they end up
    // with.
    for (int i = 0; i < transform->ChildCount(); ++i) RebuildLayout(transform->GetChild(i)->GetGameObject());
    // Fitters run before groups, since a group aligns its children inside the rectangle that
    // fitting may resize.
    for (ContentSizeFitter* fitter : root->GetComponents<ContentSizeFitter>())
        if (fitter->Enabled()) fitter->Fit();
    // Arrange is called directly, even on a settled group, and the group's snapshots are not
    // renewed; its own Update still makes that comparison.
    for (LayoutGroup* group : root->GetComponents<LayoutGroup>())
        if (group->Enabled()) group->Arrange();
}

}  // namespace engine
