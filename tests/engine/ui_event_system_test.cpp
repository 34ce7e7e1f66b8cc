// Pointer raycasts over several canvases (sort order, canvas groups, world space) and click dispatch from
// scripted taps to buttons and toggles.
#include "engine/ui_event_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/canvas_group.h"
#include "engine/game_object.h"
#include "engine/rect_transform.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "engine/ui_raycaster.h"
#include "engine/ui_toggle.h"
#include "tests/support/headless_harness.h"

namespace {

using engine::Button;
using engine::Canvas;
using engine::CanvasGroup;
using engine::GameObject;
using engine::Vector2;

// Every control made through the fixture lands by default on one screen point, so sorting,
// filtering or hierarchy alone decides which one a pointer meets. The tests then ask in two ways:
// directly, through raycasts and ClickAt, which answer at once without a frame, or through a
// harness tap, which needs frames to be stepped before its result shows. Clicks reach the tests as
// button names appended to one shared list in the order they fire, so a missing, doubled or
// misdirected click shows up as a different list.
constexpr Vector2 kCentre{540, 960};

class UiEventSystemTest : public testing::Test {
protected:
    // The raycaster comes with the canvas here. The nested canvas in the sorting test is built by
    // hand instead, because it has to start without a raycaster of its own.
    GameObject* MakeCanvas(const std::string& name, int order) {
        GameObject* object = GameObject::Create(name);
        object->AddComponent<Canvas>()->SetSortingOrder(order);
        object->AddComponent<engine::GraphicRaycaster>();
        return object;
    }

    // An image of 200 x 100 pixels centred on a screen point, with a button that counts its clicks.
    Button* MakeButton(const std::string& name, GameObject* parent, Vector2 screen = kCentre) {
        GameObject* object = GameObject::Create(name, parent->GetTransform());
        engine::RectTransform* rect = engine::RectTransform::Of(object);
        rect->SetSizeDelta({200, 100});
        // This is the world position, which on these canvases counts in screen pixels, so the
        // button lands on the point wherever its parent stands. It is set after parenting for that
        // reason.
        object->GetTransform()->SetPosition({screen.x, screen.y, 0});
        object->AddComponent<engine::Image>();
        auto* button = object->AddComponent<Button>();
        // The name is captured by value: the parameter is a reference and may be gone by the time
        // a click calls the listener.
        button->onClick.AddListener([this, name] { m_Clicks.push_back(name); });
        return button;
    }

    GameObject* FirstHit(Vector2 screen = kCentre) { return m_Events->FirstHitObject(screen); }

    // Members are initialised in declaration order, so the harness must stay above the event
    // system, whose initialiser already creates a game object.
    testsupport::HeadlessHarness m_Harness;
    engine::EventSystem* m_Events = GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    std::vector<std::string> m_Clicks;
};

TEST_F(UiEventSystemTest, TheFrontmostHitComesFromTheCanvasWithTheHigherSortingOrder) {
    GameObject* high = MakeCanvas("Dialog", 10);
    GameObject* low = MakeCanvas("Main", 0);
    Button* front = MakeButton("Close", high);
    Button* back = MakeButton("Shop", low);

    // Hits are ordered front to back. The canvases carry no graphic themselves, so the two button
    // images are the whole result.
    const auto hits = m_Events->RaycastAll(kCentre);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject, front->GetGameObject());
    EXPECT_EQ(hits[1].gameObject, back->GetGameObject());
    EXPECT_TRUE(m_Events->IsPointerOverUIObject(kCentre));
    EXPECT_FALSE(m_Events->IsPointerOverUIObject({10, 10}));
    EXPECT_EQ(FirstHit({10, 10}), nullptr);

    // -1 is below the other canvas's 0, so the order flips. No frame is stepped in between: a
    // raycast has to see the new order at once.
    high->GetComponent<Canvas>()->SetSortingOrder(-1);
    EXPECT_EQ(FirstHit(), back->GetGameObject());
}

TEST_F(UiEventSystemTest, WithinACanvasTheLaterSiblingIsInFrontAndNestedCanvasesSortOnTheirOwn) {
    GameObject* canvas = MakeCanvas("Canvas", 0);
    MakeButton("First", canvas);
    Button* second = MakeButton("Second", canvas);
    EXPECT_EQ(FirstHit(), second->GetGameObject());

    GameObject* form = GameObject::Create("Form", canvas->GetTransform());
    Button* inForm = MakeButton("InForm", form);
    EXPECT_EQ(FirstHit(), inForm->GetGameObject());  // later in the hierarchy

    // With its own sorting, the form leaves the hierarchy order: -5 is behind the root's 0, so
    // "Second" is hit again although "InForm" comes later among the siblings. Raising it to 5
    // brings it back to the front.
    Canvas* nested = form->AddComponent<Canvas>();
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(-5);
    EXPECT_EQ(FirstHit(), second->GetGameObject());  // covered by the root's raycaster, at order -5
    form->AddComponent<engine::GraphicRaycaster>();
    EXPECT_EQ(FirstHit(), second->GetGameObject());  // now its own raycaster reports it, still behind
    nested->SetSortingOrder(5);
    EXPECT_EQ(FirstHit(), inForm->GetGameObject());
    EXPECT_EQ(m_Events->RaycastAll(kCentre).size(), 3u);  // no graphic is reported twice
}

TEST_F(UiEventSystemTest, CanvasGroupsThatDoNotBlockRaycastsLetHitsThroughAndHiddenGraphicsAreSkipped) {
    GameObject* high = MakeCanvas("Toast", 10);
    GameObject* low = MakeCanvas("Main", 0);
    Button* front = MakeButton("Tip", high);
    Button* back = MakeButton("Shop", low);

    CanvasGroup* group = high->AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(FirstHit(), back->GetGameObject());
    group->SetBlocksRaycasts(true);
    group->SetAlpha(0.0f);  // a transparent group still blocks
    EXPECT_EQ(FirstHit(), front->GetGameObject());

    front->GetComponent<engine::Image>()->SetRaycastTarget(false);
    EXPECT_EQ(FirstHit(), back->GetGameObject());
    // Restored so that the next check depends on the disabled image alone.
    front->GetComponent<engine::Image>()->SetRaycastTarget(true);
    front->GetComponent<engine::Image>()->SetEnabled(false);
    EXPECT_EQ(FirstHit(), back->GetGameObject());
    // With the front image already disabled, deactivating the other button's object leaves nothing
    // at the point to hit.
    back->GetGameObject()->SetActive(false);
    EXPECT_FALSE(m_Events->IsPointerOverUIObject(kCentre));
}

TEST_F(UiEventSystemTest, ScreenSpaceCanvasesAreInFrontOfWorldSpaceOnesWhichHitThroughTheCamera) {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->AddComponent<engine::Camera>();
    camera->GetTransform()->SetPosition({0, 0, -10});
    // Its order of 100 is far above the 0 of the overlay canvas made later, so the last check
    // shows that the render mode outranks the sorting order.
    GameObject* board = MakeCanvas("Board", 100);
    board->GetComponent<Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    board->GetTransform()->SetPosition({1, 0, 0});
    board->GetTransform()->SetLocalScale({0.01f, 0.01f, 1});
    Button* open = MakeButton("Button_OpenData", board);
    // Replaces the pixel position MakeButton gave it, which would put the button hundreds of units
    // away from the board.
    open->GetTransform()->SetLocalPosition({0, 0, 0});  // 2 x 1 units around world (1, 0)

    const Vector2 onBoard{540 + 100, 960};  // world x = 1 at 100 pixels per unit
    EXPECT_EQ(FirstHit(onBoard), open->GetGameObject());
    EXPECT_EQ(FirstHit(kCentre - Vector2{60, 0}), nullptr);  // world x = -0.6, left of the board

    Button* overlay = MakeButton("Overlay", MakeCanvas("Canvas", 0), onBoard);
    EXPECT_EQ(FirstHit(onBoard), overlay->GetGameObject());
}

TEST_F(UiEventSystemTest, ATapClicksTheButtonUnderItOnce) {
    GameObject* canvas = MakeCanvas("Canvas", 0);
    MakeButton("Play", canvas);
    MakeButton("Quit", canvas, {540, 300});

    m_Harness.Tap(kCentre);
    // A tap is pressed in one frame and released in the next. The third frame would reveal a click
    // that fired twice.
    m_Harness.Step(3);
    EXPECT_EQ(m_Clicks, (std::vector<std::string>{"Play"}));

    m_Harness.Tap({540, 300});
    m_Harness.Step(2);
    // Nothing lies under this tap, so the list must stay as the previous one left it.
    m_Harness.Tap({10, 10});
    m_Harness.Step(2);
    EXPECT_EQ(m_Clicks, (std::vector<std::string>{"Play", "Quit"}));
}

TEST_F(UiEventSystemTest, AReleaseOverAnotherControlOrOnAControlThatIsNotInteractableClicksNothing) {
    GameObject* high = MakeCanvas("Dialog", 10);
    GameObject* low = MakeCanvas("Main", 0);
    Button* front = MakeButton("Close", high);
    MakeButton("Shop", low);

    m_Harness.Tap(kCentre);
    m_Harness.Step(1);  // pressed on "Close"
    // At (900, 1800) the button spans x 800 to 1000 and y 1750 to 1850, so it uncovers "Shop" at
    // the centre between press and release. The two ends of the tap then meet different controls.
    front->GetTransform()->SetPosition({900, 1800, 0});
    m_Harness.Step(1);  // released over "Shop"
    EXPECT_TRUE(m_Clicks.empty());
    front->GetTransform()->SetPosition({kCentre.x, kCentre.y, 0});

    front->SetInteractable(false);
    m_Harness.Tap(kCentre);
    m_Harness.Step(2);
    EXPECT_TRUE(m_Clicks.empty());  // swallowed: the button below gets nothing either

    front->SetInteractable(true);
    high->AddComponent<CanvasGroup>()->SetInteractable(false);
    // ClickAt returns the control it found even when a group above makes it not interactable, so
    // the return value does not show that a click fired; the list does.
    EXPECT_EQ(m_Events->ClickAt(kCentre), front);
    EXPECT_TRUE(m_Clicks.empty());
    high->GetComponent<CanvasGroup>()->SetInteractable(true);
    EXPECT_EQ(m_Events->ClickAt(kCentre), front);
    EXPECT_EQ(m_Clicks, (std::vector<std::string>{"Close"}));
    EXPECT_EQ(m_Events->ClickAt({10, 10}), nullptr);
}

TEST_F(UiEventSystemTest, AClickOnAChildGraphicReachesTheToggleAboveIt) {
    GameObject* canvas = MakeCanvas("Canvas", 0);
    GameObject* switchObject = GameObject::Create("SoundButton", canvas->GetTransform());
    auto* toggle = switchObject->AddComponent<engine::Toggle>();
    GameObject* check = GameObject::Create("Checkmark", switchObject->GetTransform());
    engine::RectTransform::Of(check)->SetSizeDelta({80, 80});
    check->GetTransform()->SetPosition({kCentre.x, kCentre.y, 0});
    auto* checkImage = check->AddComponent<engine::Image>();
    toggle->SetCheckGraphic(checkImage);
    // Handing over the graphic applies the toggle's state right away: it is off, so the image is
    // disabled before any frame.
    EXPECT_FALSE(checkImage->Enabled());
    std::vector<bool> values;
    toggle->onValueChanged.AddListener([&](bool on) { values.push_back(on); });

    // The hidden check mark takes no hit; a background graphic on the toggle does.
    EXPECT_EQ(m_Events->ClickAt(kCentre), nullptr);
    // The toggle's object gets a size and an image only now, so the ClickAt above had nothing to
    // hit even though the toggle existed.
    engine::RectTransform::Of(switchObject)->SetSizeDelta({100, 100});
    switchObject->GetTransform()->SetPosition({kCentre.x, kCentre.y, 0});
    switchObject->AddComponent<engine::Image>();
    m_Harness.Tap(kCentre);
    m_Harness.Step(2);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(checkImage->Enabled());
    m_Harness.Tap(kCentre);  // now on the check mark, a child of the toggle
    m_Harness.Step(2);
    // Two taps flip the toggle on and off again, each reporting its new value once.
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
    toggle->SetIsOn(false);  // no change, no call
    EXPECT_EQ(values.size(), 2u);
}

}  // namespace
