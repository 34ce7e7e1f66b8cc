// Layout groups: the horizontal row (centred, spaced, shrunk to fit, following new and hidden children), the
// vertical column and the grid with padding, spacing and child alignment, and their template fields.
#include "engine/ui_layout_group.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/ui_registration.h"
#include "engine/world.h"
#include "tests/support/headless_harness.h"

namespace {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;

// The tests give a parent a known size and a layout group, add children, step the harness so the
// group places them, and compare positions, sizes and scales with numbers worked out by hand.
// Positions are those of a child's pivot, measured from the middle of the parent, so a row starts
// at minus half its total width. The later tests first let a row settle, then change something and
// step again, because a settled group skips its pass. They check both that a real change brings
// the pass back and that the result equals a pass forced by hand.
GameObject* Icon(GameObject* row, float width) {
    GameObject* icon = GameObject::Create("Icon", row->GetTransform());
    engine::RectTransform::Of(icon)->SetSizeDelta({width, 40});
    return icon;
}

TEST(UiLayoutGroupTest, ActiveChildrenFormACentredRowThatFollowsNewAndHiddenChildren) {
    testsupport::HeadlessHarness harness;
    GameObject* row = GameObject::Create("Panel_Demand");
    engine::RectTransform::Of(row)->SetSizeDelta({130, 70});
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetSpacing(10);
    GameObject* first = Icon(row, 50);
    GameObject* second = Icon(row, 30);
    harness.Step();
    // The row is 50 + 10 + 30 = 90 wide and starts at -45, so the first centre is -45 + 25 = -20
    // and the second -45 + 60 + 15 = 30.
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(first)->AnchoredPosition().x, -20.0f);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(second)->AnchoredPosition().x, 30.0f);

    GameObject* third = Icon(row, 50);
    // The hidden child gives up its width and its spacing: 30 + 10 + 50 is 90 again, now with the
    // second icon first, at -45 + 15 = -30.
    first->SetActive(false);
    harness.Step();
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(second)->AnchoredPosition().x, -30.0f);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(third)->AnchoredPosition().x, 20.0f);

    // 50 + 10 + 30 + 10 + 50 + 10 + 50 = 210 pixels in a rectangle of 130.
    Icon(row, 50);
    first->SetActive(true);
    harness.Step();
    // The row is too wide, so scales and offsets shrink by the same factor, about 0.62. The first
    // icon's centre of -80 becomes about -49.5.
    const float fit = 130.0f / 210.0f;
    EXPECT_FLOAT_EQ(first->GetTransform()->LocalScale().x, fit);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(first)->AnchoredPosition().x, (-105.0f + 25.0f) * fit);

    // A negative spacing set from code is raised to zero, whereas a template with one fails to
    // load, as a later test checks.
    layout->SetSpacing(-5);
    EXPECT_EQ(layout->Spacing(), 0.0f);
}

// The pivot is a parameter because a group must place a child by its edges: children with
// different pivots get different positions for the same place in the column.
GameObject* Child(GameObject* parent, Vector2 size, Vector2 pivot, bool active = true) {
    GameObject* child = GameObject::Create("Item", parent->GetTransform());
    engine::RectTransform* rect = engine::RectTransform::Of(child);
    rect->SetSizeDelta(size);
    rect->SetPivot(pivot);
    child->SetActive(active);
    return child;
}

Vector2 Local(GameObject* object) { return Vector2(object->GetTransform()->LocalPosition()); }

TEST(UiLayoutGroupTest, AVerticalGroupStacksItsChildrenInThePaddedRectangleByTheAlignment) {
    testsupport::HeadlessHarness harness;
    // 400 x 1000 around its pivot; inside the padding x runs -190..180 and y -460..470.
    GameObject* list = GameObject::Create("Content");
    engine::RectTransform::Of(list)->SetSizeDelta({400, 1000});
    auto* layout = list->AddComponent<engine::VerticalLayoutGroup>();
    // The order is left, right, top, bottom. A swapped pair would shift the inner rectangle, which
    // is why the four values differ.
    layout->SetPadding({10, 20, 30, 40});
    layout->SetSpacing(5);
    GameObject* a = Child(list, {100, 50}, {0.5f, 0.5f});
    GameObject* b = Child(list, {200, 60}, {0, 1});
    Child(list, {300, 300}, {0.5f, 0.5f}, false);  // hidden: takes no room
    GameObject* d = Child(list, {80, 40}, {1, 0});
    // Asked for before any frame, so it comes from the children's sizes and not from a finished
    // pass. Width is the widest active child plus padding, 200 + 10 + 20; height is 50 + 60 + 40,
    // two gaps of 5 and padding of 30 + 40.
    EXPECT_EQ(layout->PreferredSize(), (Vector2{230, 230}));

    // For UpperLeft, the first child's centre is at -190 + 50 and 470 - 25. The second has its
    // pivot at its top left, so it sits at -190 and 470 - 50 - 5 = 415. The third, pivoted at its
    // bottom right, gets -190 + 80 and 415 - 60 - 5 - 40 = 310. The other alignments move the
    // whole 160 high stack and align each child sideways on its own.
    const struct {
        TextAnchor alignment;
        Vector2 a, b, d;
    } cases[] = {
        {TextAnchor::UpperLeft, {-140, 445}, {-190, 415}, {-110, 310}},
        {TextAnchor::MiddleCenter, {-5, 60}, {-105, 30}, {35, -75}},
        {TextAnchor::LowerRight, {130, -325}, {-20, -355}, {180, -460}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        layout->SetChildAlignment(c.alignment);
        harness.Step();
        EXPECT_EQ(Local(a), c.a);
        EXPECT_EQ(Local(b), c.b);
        EXPECT_EQ(Local(d), c.d);
    }
    // Children keep their sizes and scale.
    EXPECT_EQ(engine::RectTransform::Of(b)->Size(), (Vector2{200, 60}));
}

TEST(UiLayoutGroupTest, AGridFillsRowsOfCellsByItsConstraintAndSizesEveryChildToTheCell) {
    testsupport::HeadlessHarness harness;
    // 500 x 400 around its pivot; inside the padding x runs -240..240 and y -180..180.
    GameObject* grid = GameObject::Create("Panel_Scenes");
    engine::RectTransform::Of(grid)->SetSizeDelta({500, 400});
    auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
    layout->SetPadding({10, 10, 20, 20});
    layout->SetCellSize({100, 80});
    layout->SetSpacing({10, 5});
    for (int i = 0; i < 6; ++i) Child(grid, {30, 30}, {0.5f, 0.5f});
    // One stretched across its parent: still sized to the cell.
    GameObject* stretched = Child(grid, {0, 0}, {0.5f, 0.5f});
    // Stretched anchors derive the size from the parent, so the group has to override them as well
    // for the child to come out as large as a cell.
    engine::RectTransform::Of(stretched)->StretchToParent();
    // Index 5 falls into a different row and column under each constraint, which makes this child
    // a good probe. With the stretched one there are seven cells.
    GameObject* sixth = grid->GetTransform()->GetChild(5)->GetGameObject();

    // Flexible puts the sixth child in the second row and column: -240 + 110 + 50 = -80 and 180 -
    // 85 - 40 = 55. Three fixed columns make a block of 320 x 250 centred on the origin, with the
    // sixth child third in the middle row, at 110 and 0. One fixed row is 760 wide, more than the
    // 480 available, so LowerRight lets it overflow on the left: it starts at 240 - 760 = -520 and
    // the sixth centre is -520 + 550 + 50 = 80.
    const struct {
        engine::GridConstraint constraint;
        int count;
        TextAnchor alignment;
        Vector2 sixth;
        Vector2 preferred;
    } cases[] = {
        // Four columns of 110 fit in 480: rows of 4 and 3.
        {engine::GridConstraint::Flexible, 0, TextAnchor::UpperLeft, {-80, 55}, {450, 205}},
        {engine::GridConstraint::FixedColumnCount, 3, TextAnchor::MiddleCenter, {110, 0}, {340, 290}},
        {engine::GridConstraint::FixedRowCount, 1, TextAnchor::LowerRight, {80, -140}, {780, 120}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.constraint));
        layout->SetConstraint(c.constraint);
        layout->SetConstraintCount(c.count);
        layout->SetChildAlignment(c.alignment);
        harness.Step();
        EXPECT_EQ(Local(sixth), c.sixth);
        EXPECT_EQ(layout->PreferredSize(), c.preferred);
        EXPECT_EQ(engine::RectTransform::Of(stretched)->Size(), (Vector2{100, 80}));
        EXPECT_EQ(engine::RectTransform::Of(sixth)->Size(), (Vector2{100, 80}));
    }
    EXPECT_EQ(layout->ConstraintCount(), 1);
    // The last case left the count at 1, and asking for zero must not take it below that.
    layout->SetConstraintCount(0);
    EXPECT_EQ(layout->ConstraintCount(), 1);
}

TEST(UiLayoutGroupTest, TemplatesGiveTheGroupsTheirFieldsAndBadOnesFailNamingTheField) {
    testsupport::HeadlessHarness harness;
    engine::RegisterPresentationTypes();
    // Parsing must succeed even for the bad templates: wrong fields are reported by Instantiate,
    // whose result is returned for the caller to check. EXPECT is used because a gtest ASSERT
    // cannot stand in a function that returns a value.
    auto load = [](const std::string& type, const std::string& fields) {
        const std::string text =
            R"({"name": "Content", "components": [{"type": ")" + type + R"(", "fields": )" + fields + "}]}";
        auto prefab = engine::Prefab::Parse(text, "Assets/Game/UI/UIForms/AchievementForm.prefab");
        EXPECT_TRUE(prefab.Ok()) << prefab.Error();
        return engine::Instantiate(*prefab.Value());
    };
    auto column = load("engine.VerticalLayoutGroup",
                       R"({"padding": {"top": 12, "left": 4}, "spacing": 8, "childAlignment": "UpperCenter"})");
    ASSERT_TRUE(column.Ok()) << column.Error();
    const auto* vertical = column.Value()->GetComponent<engine::VerticalLayoutGroup>();
    // Sides the template leaves out stay zero, so left 4 and top 12 give {4, 0, 12, 0}.
    EXPECT_EQ(vertical->Padding(), (engine::RectOffset{4, 0, 12, 0}));
    EXPECT_EQ(vertical->Spacing(), 8.0f);
    EXPECT_EQ(vertical->ChildAlignment(), TextAnchor::UpperCenter);
    auto cells = load("engine.GridLayoutGroup", R"({"cellSize": [300, 420], "spacing": [20, 30],
        "constraint": "FixedColumnCount", "constraintCount": 3})");
    ASSERT_TRUE(cells.Ok()) << cells.Error();
    const auto* grid = cells.Value()->GetComponent<engine::GridLayoutGroup>();
    EXPECT_EQ(grid->CellSize(), (Vector2{300, 420}));
    EXPECT_EQ(grid->Spacing(), (Vector2{20, 30}));
    EXPECT_EQ(grid->Constraint(), engine::GridConstraint::FixedColumnCount);
    EXPECT_EQ(grid->ConstraintCount(), 3);

    // Each cause is the name of the offending field, or of the unknown entry inside it, as with
    // "middle". Spacing and count values that are out of range are refused here.
    const struct {
        const char* type;
        const char* fields;
        const char* cause;
    } bad[] = {
        {"engine.VerticalLayoutGroup", R"({"padding": {"top": -1}})", "padding"},
        {"engine.VerticalLayoutGroup", R"({"padding": {"middle": 3}})", "middle"},
        {"engine.VerticalLayoutGroup", R"({"padding": [1, 2, 3, 4]})", "padding"},
        {"engine.VerticalLayoutGroup", R"({"childAlignment": "Top"})", "childAlignment"},
        {"engine.VerticalLayoutGroup", R"({"spacing": -4})", "spacing"},
        {"engine.GridLayoutGroup", R"({"cellSize": [0, 100]})", "cellSize"},
        {"engine.GridLayoutGroup", R"({"spacing": [5, -5]})", "spacing"},
        {"engine.GridLayoutGroup", R"({"constraint": "FixedCount"})", "constraint"},
        {"engine.GridLayoutGroup", R"({"constraintCount": 0})", "constraintCount"},
    };
    for (const auto& c : bad) {
        auto failed = load(c.type, c.fields);
        ASSERT_FALSE(failed.Ok()) << c.fields;
        EXPECT_NE(failed.Error().find(c.cause), std::string::npos) << failed.Error();
        // The message has to name the template as well as the field, so that a bad one can be
        // found among many.
        EXPECT_NE(failed.Error().find("AchievementForm.prefab"), std::string::npos) << failed.Error();
    }
}

// A settled row is placed again as soon as something it reads changes: a child moved from outside, a child's
// width, the spacing.
TEST(UiLayoutGroupTest, ASettledRowIsPlacedAgainOnceAChildOrASettingChanges) {
    testsupport::HeadlessHarness harness;
    GameObject* row = GameObject::Create("Row");
    engine::RectTransform::Of(row)->SetSizeDelta({300, 70});
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    GameObject* first = Icon(row, 50);
    GameObject* second = Icon(row, 50);
    for (int i = 0; i < 3; ++i) harness.Step();
    auto x = [](GameObject* icon) { return engine::RectTransform::Of(icon)->AnchoredPosition().x; };
    // Two icons of 50 without spacing fill -50 to 50, so their centres are at -25 and 25.
    EXPECT_FLOAT_EQ(x(first), -25.0f);
    EXPECT_FLOAT_EQ(x(second), 25.0f);

    // Nothing about the row's sizes changes here; the child's own position is among the things
    // that wake the group, and the pass puts it back.
    first->GetTransform()->SetLocalPosition({99, 0, 0});
    harness.Step();
    EXPECT_FLOAT_EQ(x(first), -25.0f);

    engine::RectTransform::Of(second)->SetSizeDelta({30, 40});
    harness.Step();
    // The row is now 80 wide and starts at -40: the first centre moves to -15, while the second,
    // -40 + 50 + 15, happens to stay at 25.
    EXPECT_FLOAT_EQ(x(first), -15.0f);
    EXPECT_FLOAT_EQ(x(second), 25.0f);

    layout->SetSpacing(20);
    harness.Step();
    // With the spacing the row is 50 + 20 + 30 = 100 wide, so it starts at -50 and the second
    // centre is -50 + 70 + 15 = 35.
    EXPECT_FLOAT_EQ(x(first), -25.0f);
    EXPECT_FLOAT_EQ(x(second), 35.0f);
}

// A row that counts its passes.
class CountingRow : public engine::HorizontalLayoutGroup {
public:
    // Counts, then hands over to the real pass, so placement is unchanged. A direct call counts
    // too, so the counter must be read before the test calls Arrange itself.
    void Arrange() override {
        ++arranged;
        HorizontalLayoutGroup::Arrange();
    }
    int arranged = 0;
};

// A settled group skips its pass without looking at its children while nothing it reads has changed; each
// way of changing something must bring the pass back, and the row must then be placed as a fresh pass
// places it.
TEST(UiLayoutGroupTest, ASettledGroupArrangesAgainAfterEachKindOfChangeAndOnlyThen) {
    // The pointers belong to the world of one case and are filled anew for each, since every case
    // runs with its own harness.
    struct Scene {
        GameObject* root;
        GameObject* panel;
        GameObject* row;
        CountingRow* layout;
        GameObject* a;
        GameObject* b;
        GameObject* hidden;
    };
    using engine::RectTransform;
    // The flag says whether the next frame must run a pass. The two false entries guard the
    // skipping itself; the true ones guard against skipping too much.
    const struct {
        const char* what;
        bool arranges;
        std::function<void(Scene&)> change;
    } cases[] = {
        {"nothing", false, [](Scene&) {}},
        {"the same values set again", false,
         [](Scene& s) {
             // Setters given the value already held must not count as a change, or a settled row
             // would be arranged again for nothing.
             s.a->GetTransform()->SetLocalPosition(s.a->GetTransform()->LocalPosition());
             s.a->GetTransform()->SetLocalScale(s.a->GetTransform()->LocalScale());
             RectTransform::Of(s.b)->SetSizeDelta(RectTransform::Of(s.b)->SizeDelta());
             s.b->SetActive(true);
             s.layout->SetSpacing(s.layout->Spacing());
         }},
        {"a child's size delta", true,
         [](Scene& s) {
             RectTransform::Of(s.b)->SetSizeDelta({100, 40});
         }},
        {"a child's anchors", true,
         [](Scene& s) {
             RectTransform::Of(s.a)->SetAnchorMin({0, 0});
         }},
        {"a child's position", true,
         [](Scene& s) {
             // The settled position is -75, the centre of the first half of a 300 wide row, so
             // zero is a real change.
             s.a->GetTransform()->SetLocalPosition({0, 0, 0});
         }},
        {"a child's scale", true,
         [](Scene& s) {
             s.a->GetTransform()->SetLocalScale({2, 2, 1});
         }},
        {"a child deactivated", true, [](Scene& s) { s.b->SetActive(false); }},
        {"a hidden child activated", true, [](Scene& s) { s.hidden->SetActive(true); }},
        {"a child added", true, [](Scene& s) { Icon(s.row, 50); }},
        {"a child moved elsewhere", true, [](Scene& s) { s.b->GetTransform()->SetParent(s.panel->GetTransform()); }},
        {"a child destroyed", true, [](Scene& s) { engine::Destroy(s.b); }},
        {"a child destroyed and released before the group looks", true,
         [](Scene& s) {
             engine::Destroy(s.b);
             // The object is still usable after Destroy, which lets its world be reached here; the
             // flush then releases it. The group must notice the loss without being able to look
             // at the child.
             s.b->GetWorld()->FlushDestroyed();
         }},
        {"a child's rectangle destroyed", true, [](Scene& s) { engine::Destroy(RectTransform::Of(s.a)); }},
        {"an ancestor's size", true,
         [](Scene& s) {
             // The row is stretched through the panel, so it becomes 200 wide too. The icons need
             // 300 and have to shrink, although neither the row nor its children were touched.
             RectTransform::Of(s.root)->SetSizeDelta({200, 100});
         }},
        {"the spacing", true, [](Scene& s) { s.layout->SetSpacing(20); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::HeadlessHarness harness;
        // A 400 x 100 row stretched over a panel stretched over the root; two icons of 150 and a hidden one.
        Scene s{};
        s.root = GameObject::Create("Canvas");
        RectTransform::Of(s.root)->SetSizeDelta({400, 100});
        s.panel = GameObject::Create("Panel", s.root->GetTransform());
        RectTransform::Of(s.panel)->StretchToParent();
        s.row = GameObject::Create("Panel_Demand", s.panel->GetTransform());
        RectTransform::Of(s.row)->StretchToParent();
        s.layout = s.row->AddComponent<CountingRow>();
        s.a = Icon(s.row, 150);
        s.b = Icon(s.row, 150);
        s.hidden = Icon(s.row, 150);
        s.hidden->SetActive(false);
        harness.Step(3);
        // Without this, a counter that never moved would let the two entries expecting no pass
        // succeed for the wrong reason.
        ASSERT_GT(s.layout->arranged, 0);
        s.layout->arranged = 0;

        c.change(s);
        // One frame only: a change must be picked up in the very next one.
        harness.Step();
        EXPECT_EQ(s.layout->arranged > 0, c.arranges);

        // Placed as a pass placing the row now would place it, once settled (a row can take two passes: a
        // child's new anchors stretch it until the first pass resets them).
        harness.Step();
        auto read = [&] {
            std::vector<engine::Vector3> values;
            for (int i = 0; i < s.row->GetTransform()->ChildCount(); ++i) {
                const engine::Transform* t = s.row->GetTransform()->GetChild(i);
                // A destroyed child may still be listed under its parent, so it is left out of the
                // comparison.
                if (!t->GetGameObject()->IsAlive()) continue;
                values.push_back(t->LocalPosition());
                values.push_back(t->LocalScale());
            }
            return values;
        };
        const std::vector<engine::Vector3> placed = read();
        // Called directly, the pass runs even though the group is settled, which gives the
        // reference placement. If a change had been missed, the values read before would differ
        // from these.
        s.layout->Arrange();
        const std::vector<engine::Vector3> fresh = read();
        // The loop below indexes both lists by the same number, so unequal lengths have to stop
        // the test here.
        ASSERT_EQ(placed.size(), fresh.size());
        for (std::size_t i = 0; i < placed.size(); ++i) {
            EXPECT_FLOAT_EQ(placed[i].x, fresh[i].x) << i;
            EXPECT_FLOAT_EQ(placed[i].y, fresh[i].y) << i;
            EXPECT_FLOAT_EQ(placed[i].z, fresh[i].z) << i;
        }
    }
}

}  // namespace
