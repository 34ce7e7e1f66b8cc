// RectTransform: anchors, pivot and size inside the parent rectangle, children following a resize, and
// the template's "rectTransform" block (read once per template).
#include "engine/rect_transform.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/ui_image.h"
#include "engine/ui_registration.h"
#include "tests/support/headless_harness.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// Lays out rectangles under a canvas and checks their sizes and world positions in pixels. The
// canvas covers a 1080 x 1920 screen with y growing upwards, so its centre is (540, 960). Panel
// and Child build the tree the tests work on, and the expected numbers follow from the parent's
// rectangle, the anchors, the size delta and the pivot. The constructor registers the component
// types, which the template tests need before they parse.
class RectTransformTest : public testing::Test {
protected:
    RectTransformTest() {
        engine::RegisterPresentationTypes();
        m_Canvas->AddComponent<engine::Canvas>();
    }

    // A 400 x 200 panel centred on the screen.
    RectTransform* Panel() {
        GameObject* panel = GameObject::Create("Panel", m_Canvas->GetTransform());
        RectTransform* rect = RectTransform::Of(panel);
        // Both anchors sit at one point, so the size delta is the size itself.
        rect->SetSizeDelta({400, 200});
        return rect;
    }

    // The object is created plain, and Of still gives it a rectangle; Find, by contrast, returns
    // null for a plain object.
    RectTransform* Child(RectTransform* parent, const std::string& name) {
        return RectTransform::Of(GameObject::Create(name, parent->GetTransform()));
    }

    testsupport::HeadlessHarness m_Harness;
    GameObject* m_Canvas = GameObject::Create("Canvas");
};

TEST_F(RectTransformTest, UiWorldPositionsAreScreenPixels) {
    RectTransform* corner = Child(RectTransform::Of(m_Canvas), "Coin");
    // Anchors and pivot all at the lower-left corner make the anchored position equal to the
    // screen pixel.
    corner->SetAnchorMin({0, 0});
    corner->SetAnchorMax({0, 0});
    corner->SetPivot({0, 0});
    corner->SetAnchoredPosition({100, 50});
    EXPECT_EQ(corner->GetTransform()->Position(), Vector3(100, 50, 0));

    RectTransform* panel = Panel();
    EXPECT_EQ(panel->GetTransform()->Position(), Vector3(540, 960, 0));
    Vector3 corners[4];
    panel->GetWorldCorners(corners);
    // The centre less half the size: 540 - 200 = 340 and 960 - 100 = 860. Index 2 is the opposite
    // corner, at the centre plus half the size.
    EXPECT_EQ(corners[0], Vector3(340, 860, 0));
    EXPECT_EQ(corners[2], Vector3(740, 1060, 0));
    // The edge itself counts as inside; one pixel further left does not.
    EXPECT_TRUE(panel->ContainsWorldPoint({340, 860}));
    EXPECT_FALSE(panel->ContainsWorldPoint({339, 900}));
}

TEST_F(RectTransformTest, AnchorsSizeAndPivotPlaceChildrenAndAResizeKeepsTheirAnchoredPositions) {
    RectTransform* panel = Panel();
    RectTransform* fill = Child(panel, "Fill");
    fill->StretchToParent();
    // For a stretched rectangle the delta is added to the parent's size: 400 - 20 = 380 and 200 -
    // 20 = 180.
    fill->SetSizeDelta({-20, -20});
    RectTransform* close = Child(panel, "Close");
    close->SetAnchorMin({1, 1});
    close->SetAnchorMax({1, 1});
    close->SetPivot({1, 1});
    close->SetSizeDelta({50, 50});
    close->SetAnchoredPosition({-10, -10});

    EXPECT_EQ(fill->Size(), Vector2(380, 180));
    EXPECT_EQ(fill->GetTransform()->Position(), Vector3(540, 960, 0));
    EXPECT_EQ(close->GetTransform()->Position(), Vector3(730, 1050, 0));  // 10 px in from the top-right

    // The panel grows about its centred pivot, so its top-right corner moves to (840, 1160), and
    // Close, 10 px in, lands on (830, 1150).
    panel->SetSizeDelta({600, 400});
    EXPECT_EQ(fill->Size(), Vector2(580, 380));
    EXPECT_EQ(close->AnchoredPosition(), Vector2(-10, -10));
    EXPECT_EQ(close->GetTransform()->Position(), Vector3(830, 1150, 0));

    panel->SetPivot({0, 0});  // the panel keeps its anchored position, so its rectangle moves
    // The rectangle is given relative to the pivot, so it now starts at zero. In the world it runs
    // from (540, 960) to (1140, 1360), which puts Close at (1130, 1350).
    EXPECT_EQ(panel->GetRect().Position(), Vector2(0, 0));
    EXPECT_EQ(close->GetTransform()->Position(), Vector3(1130, 1350, 0));
}

TEST_F(RectTransformTest, TheTemplateBlockGivesTheStartingRectangle) {
    const std::string text = R"({"name": "Canvas", "components": [{"type": "engine.Canvas"}], "children": [
        {"name": "Image_Tips", "rectTransform": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
         "sizeDelta": [0, 120], "anchoredPosition": [0, -30]}, "components": [{"type": "engine.Image"}]}]})";
    auto prefab = engine::Prefab::Parse(text, "Assets/Game/UI/UIForms/GameForm.prefab");
    ASSERT_TRUE(prefab.Ok()) << prefab.Error();
    auto loaded = engine::Instantiate(*prefab.Value());
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    RectTransform* tips = RectTransform::Find(loaded.Value()->GetTransform()->Find("Image_Tips")->GetGameObject());
    ASSERT_NE(tips, nullptr);
    // The anchors span the full width, so a delta of 0 gives 1080; vertically they coincide, so
    // 120 is the height.
    EXPECT_EQ(tips->Size(), Vector2(1080, 120));
    EXPECT_EQ(tips->AnchoredPosition(), Vector2(0, -30));
    // The pivot is the middle of the top edge, 30 px below the top of the screen: 1920 - 30 =
    // 1890.
    EXPECT_EQ(tips->GetTransform()->Position(), Vector3(540, 1890, 0));
    EXPECT_EQ(RectTransform::Find(GameObject::Create("Plain")), nullptr);
}

TEST_F(RectTransformTest, ABadBlockAnywhereInAUiTemplateFailsTheLoadNamingTheNodeAndTheKey) {
    // One block with too few numbers, one with an unknown key and one with text in place of a
    // pair.
    for (const char* block : {R"({"anchorMin": [0]})", R"({"size": [1, 2]})", R"({"pivot": "centre"})"}) {
        // The bad block sits on a plain container above the image.
        const std::string text = R"({"name": "Item_Task", "components": [{"type": "engine.Image"}], "children": [
            {"name": "Frame", "rectTransform": )" +
                                 std::string(block) + R"(, "children": [
                {"name": "Icon", "components": [{"type": "engine.Image"}]}]}]})";
        auto prefab = engine::Prefab::Parse(text, "Assets/Game/UI/UIItems/Item_Task.prefab");
        // Parse accepts the bad block; it is read when the template is instantiated, so the error
        // is expected there.
        ASSERT_TRUE(prefab.Ok()) << prefab.Error();
        auto loaded = engine::Instantiate(*prefab.Value());
        ASSERT_FALSE(loaded.Ok()) << block;
        EXPECT_NE(loaded.Error().find("Item_Task.prefab"), std::string::npos) << loaded.Error();
        EXPECT_NE(loaded.Error().find("'Item_Task/Frame'"), std::string::npos) << loaded.Error();
        EXPECT_NE(loaded.Error().find("rectTransform"), std::string::npos) << loaded.Error();
    }
}

// A template's block keeps its reading: every instance starts from it, and a bad one fails each load alike.
TEST_F(RectTransformTest, ATemplateBlockReadsTheSameForEveryInstance) {
    const std::string good = R"({"name": "Item", "components": [{"type": "engine.Image"}],
        "rectTransform": {"sizeDelta": [40, 20], "anchoredPosition": [5, 6]}})";
    auto prefab = engine::Prefab::Parse(good, "Assets/Game/UI/UIItems/Item.prefab");
    ASSERT_TRUE(prefab.Ok()) << prefab.Error();
    for (int i = 0; i < 2; ++i) {
        auto loaded = engine::Instantiate(*prefab.Value(), m_Canvas->GetTransform());
        ASSERT_TRUE(loaded.Ok()) << loaded.Error();
        RectTransform* rect = RectTransform::Of(loaded.Value());
        EXPECT_EQ(rect->Size(), Vector2(40, 20));
        EXPECT_EQ(rect->AnchoredPosition(), Vector2(5, 6));
        // The second pass must still find 40 x 20, which shows that the template's reading is not
        // shared with the instance.
        rect->SetSizeDelta({1, 1});  // changes this instance only
    }
    const std::string bad = R"({"name": "Item", "components": [{"type": "engine.Image"}],
        "rectTransform": {"pivot": [0.5]}})";
    auto broken = engine::Prefab::Parse(bad, "Assets/Game/UI/UIItems/Item.prefab");
    ASSERT_TRUE(broken.Ok()) << broken.Error();
    const std::string error = engine::Instantiate(*broken.Value()).Error();
    EXPECT_NE(error.find("field 'rectTransform.pivot': expected [x, y]"), std::string::npos) << error;
    // The second attempt must give the same text as the first, and not pass because the block was
    // already read once.
    EXPECT_EQ(engine::Instantiate(*broken.Value()).Error(), error);
}

// Sizes are remembered; each change above a stretched child reaches it: the parent's size, a new parent, a
// change of the components above.
TEST_F(RectTransformTest, AStretchedChildsSizeFollowsEveryChangeAboveIt) {
    RectTransform* panel = Panel();
    RectTransform* inner = Child(panel, "Inner");
    inner->StretchToParent();
    RectTransform* leaf = Child(inner, "Leaf");
    leaf->StretchToParent();
    // Reading the size here matters: a value has to be remembered before the changes below can
    // show that it is refreshed.
    EXPECT_EQ(leaf->Size(), (Vector2{400, 200}));

    panel->SetSizeDelta({300, 100});
    EXPECT_EQ(leaf->Size(), (Vector2{300, 100}));

    RectTransform* other = Panel();
    other->SetSizeDelta({50, 60});
    // Leaf's own parent stays the same, so the change has to travel down through Inner to reach
    // it.
    inner->GetTransform()->SetParent(other->GetTransform());
    EXPECT_EQ(leaf->Size(), (Vector2{50, 60}));

    engine::Destroy(other->GetGameObject()->AddComponent<engine::Image>());
    // Back under the first panel, the size must be that panel's current 300 x 100, not the 400 x
    // 200 it began with.
    inner->GetTransform()->SetParent(panel->GetTransform());
    EXPECT_EQ(leaf->Size(), (Vector2{300, 100}));
}

}  // namespace
