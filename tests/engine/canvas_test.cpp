// Canvas: the root canvas covers the screen at the scale factor for the 1080 x 1920 reference; sorting
// orders of nested canvases.
#include "engine/canvas.h"

#include <gtest/gtest.h>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/rect_transform.h"
#include "tests/support/headless_harness.h"

namespace {

using engine::Canvas;
using engine::GameObject;
using engine::Screen;

class CanvasTest : public testing::Test {
protected:
    // Screen size is static, so it is put back for later tests. The destructor body runs before
    // the members are destroyed, while the harness still exists.
    ~CanvasTest() override { Screen::SetSize(Screen::kDesignWidth, Screen::kDesignHeight); }

    // Must stay above m_Canvas: members are initialised in declaration order, and the initialiser
    // below already creates an object.
    testsupport::HeadlessHarness m_Harness;
    Canvas* m_Canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
};

struct ScreenCase {
    int width;
    int height;
    float scale;
};

// Uses WithParamInterface rather than TestWithParam because CanvasTest already derives from
// testing::Test, and a second Test base would be ambiguous.
class CanvasScaleTest : public CanvasTest, public testing::WithParamInterface<ScreenCase> {};

TEST_P(CanvasScaleTest, TheReferenceFitsTheScreenAndTheCanvasCoversIt) {
    const ScreenCase c = GetParam();
    // The canvas already exists when the size changes, so this covers refitting and not only the
    // first fit.
    Screen::SetSize(c.width, c.height);
    m_Harness.Step(2);  // the canvas refits in its update
    EXPECT_FLOAT_EQ(m_Canvas->ScaleFactor(), c.scale);
    EXPECT_EQ(m_Canvas->PixelRect(), engine::Rect(0, 0, c.width, c.height));
    {
        engine::Vector3 corners[4];
        engine::RectTransform::Of(m_Canvas->GetGameObject())->GetWorldCorners(corners);
        // Corner 0 is the bottom left and corner 2 the top right. World units of this canvas are
        // pixels, so the corners can be compared with the screen size directly.
        EXPECT_NEAR(corners[0].x, 0, 1e-3);
        EXPECT_NEAR(corners[0].y, 0, 1e-3);
        EXPECT_NEAR(corners[2].x, c.width, 1e-2);
        EXPECT_NEAR(corners[2].y, c.height, 1e-2);
    }
}

// The expected scale is the smaller of width / 1080 and height / 1920. For 1536 x 2048 these are
// 1.42 and 1.067, so height decides; for 1080 x 2340 they are 1 and 1.22, so width does.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasScaleTest,
                         testing::Values(ScreenCase{1080, 1920, 1.0f}, ScreenCase{540, 960, 0.5f},
                                         ScreenCase{1080, 2340, 1.0f}, ScreenCase{1536, 2048, 2048.0f / 1920.0f}));

TEST_F(CanvasTest, TheFitFollowsChangesMadeBetweenFramesWithTheSameScreen) {
    Screen::SetSize(540, 960);
    m_Harness.Step(2);
    engine::RectTransform* rect = engine::RectTransform::Of(m_Canvas->GetGameObject());
    // Size and scale are spoiled while the screen stays the same, so a fit that only watched for a
    // new screen size would leave these values in place.
    rect->SetSizeDelta({10.0f, 10.0f});
    m_Canvas->GetTransform()->SetLocalScale({3.0f, 3.0f, 3.0f});
    m_Harness.Step(1);
    // The size is in reference units: 540 / 0.5 = 1080 and 960 / 0.5 = 1920.
    EXPECT_EQ(rect->SizeDelta(), engine::Vector2(1080.0f, 1920.0f));
    EXPECT_EQ(m_Canvas->GetTransform()->LocalScale(), engine::Vector3(0.5f, 0.5f, 0.5f));
    m_Canvas->GetTransform()->SetLocalPosition({1.0f, 2.0f, 0.0f});
    m_Harness.Step(1);
    // The fit also restores the position, to the middle of the 540 x 960 screen.
    EXPECT_EQ(m_Canvas->GetTransform()->Position(), engine::Vector3(270.0f, 480.0f, 0.0f));
}

TEST_F(CanvasTest, AWorldSpaceCanvasKeepsItsRectangleAndIsFittedAgainOnceBackInScreenSpace) {
    m_Harness.Step(1);
    m_Canvas->SetRenderMode(engine::RenderMode::WorldSpace);
    engine::RectTransform* rect = engine::RectTransform::Of(m_Canvas->GetGameObject());
    rect->SetSizeDelta({10.0f, 10.0f});
    m_Harness.Step(2);
    EXPECT_EQ(rect->SizeDelta(), engine::Vector2(10.0f, 10.0f));
    m_Canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    // Spoiled again after the mode change, so the full size below can only come from a fit in the
    // next step.
    rect->SetSizeDelta({20.0f, 20.0f});
    m_Harness.Step(1);
    EXPECT_EQ(rect->SizeDelta(), engine::Vector2(1080.0f, 1920.0f));
}

TEST_F(CanvasTest, ANestedCanvasIsFittedOnceItsParentCanvasIsGoneOrItMovesAway) {
    GameObject* parent = GameObject::Create("Group", m_Canvas->GetTransform());
    Canvas* groupCanvas = parent->AddComponent<Canvas>();
    Canvas* form = GameObject::Create("Form", parent->GetTransform())->AddComponent<Canvas>();
    engine::RectTransform* formRect = engine::RectTransform::Of(form->GetGameObject());
    // A 10 x 10 size serves as the marker throughout this test: it survives as long as the canvas
    // is not fitted, and a fit replaces it with 1080 x 1920.
    formRect->SetSizeDelta({10.0f, 10.0f});
    m_Harness.Step(2);
    EXPECT_EQ(formRect->SizeDelta(), engine::Vector2(10.0f, 10.0f));  // nested: left alone

    engine::Destroy(groupCanvas);
    m_Harness.Step(2);
    EXPECT_EQ(formRect->SizeDelta(), engine::Vector2(10.0f, 10.0f));  // still below the root canvas
    form->GetTransform()->SetParent(nullptr);
    m_Harness.Step(1);
    EXPECT_EQ(formRect->SizeDelta(), engine::Vector2(1080.0f, 1920.0f));  // a root now

    engine::RectTransform* groupRect = engine::RectTransform::Of(parent);
    groupRect->SetSizeDelta({10.0f, 10.0f});
    // The group lost its canvas above, so becoming a root object does not get its rectangle
    // fitted.
    parent->GetTransform()->SetParent(nullptr);
    m_Harness.Step(1);
    EXPECT_EQ(groupRect->SizeDelta(), engine::Vector2(10.0f, 10.0f));  // no canvas of its own
    parent->AddComponent<Canvas>();
    // The form goes back below a canvas and gets the marker size again, since the earlier fit had
    // overwritten it.
    form->GetTransform()->SetParent(parent->GetTransform());
    formRect->SetSizeDelta({10.0f, 10.0f});
    m_Harness.Step(2);
    EXPECT_EQ(formRect->SizeDelta(), engine::Vector2(10.0f, 10.0f));
    // The form keeps its parent object but now has no canvas above it. That makes it a root
    // canvas, so what counts is the canvases among its ancestors and not whether it has a parent.
    engine::Destroy(parent->GetComponent<Canvas>());
    m_Harness.Step(2);
    EXPECT_EQ(formRect->SizeDelta(), engine::Vector2(1080.0f, 1920.0f));
}

TEST_F(CanvasTest, NestedCanvasesDrawAtTheirParentsOrderUnlessTheyOverrideSorting) {
    m_Canvas->SetSortingOrder(10000);
    GameObject* form = GameObject::Create("Form", m_Canvas->GetTransform());
    Canvas* formCanvas = form->AddComponent<Canvas>();
    // Has no effect on drawing until the override is switched on; the distant values 5 and 10000
    // show which canvas supplied the order.
    formCanvas->SetSortingOrder(5);
    Canvas* inner = GameObject::Create("Inner", form->GetTransform())->AddComponent<Canvas>();

    EXPECT_FALSE(formCanvas->IsRootCanvas());
    EXPECT_EQ(formCanvas->RootCanvas(), m_Canvas);
    // The lookup climbs past the form, which does not override sorting, up to the root canvas.
    EXPECT_EQ(inner->EffectiveSortingOrder(), 10000);
    formCanvas->SetOverrideSorting(true);
    // With the override on, the climb from the inner canvas stops at the form, and the form's
    // stored 5 takes effect.
    EXPECT_EQ(inner->EffectiveSortingOrder(), 5);
    EXPECT_EQ(inner->SortingCanvas(), formCanvas);
    // The new object has no canvas of its own, so the nearest one above it is returned, even
    // though that canvas takes its sorting from the form.
    EXPECT_EQ(Canvas::Of(GameObject::Create("Deep", inner->GetTransform())), inner);
}

}  // namespace
