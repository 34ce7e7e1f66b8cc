// Finding a control by the end of its path (whole names only, active and interactable ones only, first in
// tree order) and the screen point at its centre on screen-space and world-space canvases.
#include "engine/ui_selectable_finder.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/rect_transform.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "tests/support/headless_harness.h"

namespace {

using engine::FindSelectable;
using engine::GameObject;
using engine::Vector2;

// Members are initialised in the order they are declared, so the harness has to stay above the
// canvas: the canvas is created in the world that the harness runs and that the tests search.
class UiSelectableFinderTest : public testing::Test {
protected:
    // A 200 x 100 button at a world point below the parent.
    engine::Button* MakeButton(const std::string& name, GameObject* parent, Vector2 world = {540, 960}) {
        GameObject* object = GameObject::Create(name, parent->GetTransform());
        engine::RectTransform::Of(object)->SetSizeDelta({200, 100});
        // The position is set after parenting and in world coordinates, so the button's place does
        // not depend on where its parent sits.
        object->GetTransform()->SetPosition({world.x, world.y, 0});
        object->AddComponent<engine::Image>();
        return object->AddComponent<engine::Button>();
    }
    GameObject* Child(const std::string& name, GameObject* parent) {
        return GameObject::Create(name, parent->GetTransform());
    }

    testsupport::HeadlessHarness m_Harness;
    GameObject* m_Canvas = [] {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        return canvas;
    }();
};

TEST_F(UiSelectableFinderTest, TheFirstActiveInteractableControlWhosePathEndsWithTheWholeNames) {
    // A decoy whose parent's name merely ends in the letters "Panel_Level". It comes first in the
    // tree, so a search that compared raw text endings would return it.
    MakeButton("Image_Button", Child("MyPanel_Level", m_Canvas));
    // The button's own object stays active here; it is the parent that gets switched off, so the
    // search has to respect inactive ancestors too.
    GameObject* hidden = Child("Panel_Level", Child("Hidden", m_Canvas));
    MakeButton("Image_Button", hidden);
    hidden->SetActive(false);
    MakeButton("Image_Button", Child("Panel_Level", m_Canvas))->SetInteractable(false);
    Child("Image_Button", Child("Panel_Level", m_Canvas));  // no control on it
    // Its position differs from the default of the other buttons, so the centre check below also
    // tells it apart from them. The button made after it matches just as well and must lose by
    // tree order.
    engine::Button* wanted = MakeButton("Image_Button", Child("Panel_Level", m_Canvas), {100, 200});
    MakeButton("Image_Button", Child("Panel_Level", m_Canvas));

    const engine::World& world = m_Harness.App().GetWorld();
    EXPECT_EQ(FindSelectable(world, "Panel_Level/Image_Button"), wanted);
    EXPECT_EQ(FindSelectable(world, "Canvas/Panel_Level/Image_Button"), wanted);
    // With the bare name the "MyPanel_Level" button is a proper match, and being first in the tree
    // it wins.
    EXPECT_EQ(FindSelectable(world, "Image_Button"),
              m_Canvas->GetTransform()->GetChild(0)->GetChild(0)->GetGameObject()->GetComponent<engine::Button>());
    EXPECT_EQ(FindSelectable(world, "Level/Image_Button"), nullptr);
    EXPECT_EQ(FindSelectable(world, "Root/Canvas/Panel_Level/Image_Button"), nullptr);
    EXPECT_EQ(FindSelectable(world, ""), nullptr);

    // On the default canvas world units are screen pixels, so the centre is the very point passed
    // to MakeButton.
    const std::optional<Vector2> centre = engine::ScreenCentre(*wanted);
    ASSERT_TRUE(centre);
    EXPECT_EQ(*centre, Vector2(100, 200));
}

TEST_F(UiSelectableFinderTest, AControlInWorldSpaceIsPlacedThroughTheMainCamera) {
    m_Canvas->GetComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    // World units here, not pixels: x becomes 540 + 1 * 100 = 640 and y becomes 960 + 2 * 100 =
    // 1160.
    engine::Button* button = MakeButton("Sign", m_Canvas, {1, 2});
    EXPECT_FALSE(engine::ScreenCentre(*button)) << "no camera yet";
    GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    const std::optional<Vector2> centre = engine::ScreenCentre(*button);
    ASSERT_TRUE(centre);
    // 100 pixels per unit around the screen's centre.
    EXPECT_EQ(*centre, Vector2(640, 1160));
}

}  // namespace
