// Selectable states and colours: the defaults, disabled by its own flag or a canvas group, pressed while a
// press that began on it lasts, and the "colors" template field.
#include "engine/ui_selectable.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/canvas.h"
#include "engine/canvas_group.h"
#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/ui_button.h"
#include "engine/ui_event_system.h"
#include "engine/ui_image.h"
#include "engine/ui_raycaster.h"
#include "engine/ui_registration.h"
#include "tests/support/headless_harness.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::SelectionState;
using engine::Vector2;

// A 200 x 100 button placed here covers x 440..640 and y 910..1010, so the other points tapped or
// used below fall well outside it.
constexpr Vector2 kCentre{540, 960};

// Sets up what a tap needs to reach a button: a canvas with a raycaster, and an event system.
// Buttons come from code through MakeButton when state and tint are tested, and from template text
// through Load when the "colors" field is.
class UiSelectableTest : public testing::Test {
protected:
    UiSelectableTest() {
        // Templates name their components as text, such as "engine.Button", so the types have to
        // be registered before Load instantiates one.
        engine::RegisterPresentationTypes();
        m_Canvas->AddComponent<engine::Canvas>();
        m_Canvas->AddComponent<engine::GraphicRaycaster>();
        GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }

    // A 200 x 100 image at the screen point with a button on the same object.
    engine::Button* MakeButton(Vector2 screen) {
        GameObject* object = GameObject::Create("Button", m_Canvas->GetTransform());
        engine::RectTransform::Of(object)->SetSizeDelta({200, 100});
        object->GetTransform()->SetPosition({screen.x, screen.y, 0});
        object->AddComponent<engine::Image>();
        return object->AddComponent<engine::Button>();
    }

    // Pastes the given JSON object in as the button's "fields". The text must parse even for bad
    // colours, since those are expected to fail later, in Instantiate; its result goes back
    // unchecked so that a test can look at either the object or the error.
    engine::Result<GameObject*> Load(const std::string& buttonFields) {
        const std::string text = R"({"name": "Button", "components": [{"type": "engine.Image"},
            {"type": "engine.Button", "fields": )" +
                                 buttonFields + "}]}";
        auto prefab = engine::Prefab::Parse(text, "Assets/Game/UI/UIItems/Item_Shop.prefab");
        EXPECT_TRUE(prefab.Ok()) << prefab.Error();
        return engine::Instantiate(*prefab.Value(), m_Canvas->GetTransform());
    }

    testsupport::HeadlessHarness m_Harness;
    GameObject* m_Canvas = GameObject::Create("Canvas");
};

TEST_F(UiSelectableTest, AControlThatCanNotBeUsedIsTintedGreyAndSeeThrough) {
    engine::Button* button = MakeButton(kCentre);
    // Nothing assigned the target graphic: the button takes the image on its own object.
    EXPECT_EQ(button->TargetGraphic(), button->GetComponent<engine::Image>());
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Normal);
    EXPECT_EQ(button->CurrentTint(), Color::White());

    // No frame is stepped between changing a flag and reading the state, so the state has to
    // follow the flag at once. The same holds for the canvas group below.
    button->SetInteractable(false);
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Disabled);
    const Color disabled = button->CurrentTint();
    // The default is checked by its properties, not its exact numbers: partly transparent, darker
    // than white, and with equal red and green. The default shade can be adjusted within these
    // bounds without touching the test.
    EXPECT_LT(disabled.a, 1.0f);
    EXPECT_LT(disabled.r, 0.8f);
    EXPECT_EQ(disabled.r, disabled.g);

    // The button's own flag goes back on first, so that the group on the parent canvas is the one
    // thing left that can disable it.
    button->SetInteractable(true);
    m_Canvas->AddComponent<engine::CanvasGroup>()->SetInteractable(false);
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Disabled);
}

TEST_F(UiSelectableTest, AControlIsPressedOnlyWhileAPressThatBeganOnItLasts) {
    engine::Button* pressed = MakeButton(kCentre);
    engine::Button* other = MakeButton({540, 300});
    m_Harness.Step();
    m_Harness.Tap(kCentre);
    // A tap takes two frames: the press arrives in this step and the release in the next. The
    // pressed state can therefore be seen only between the two, and stepping both at once would
    // miss it.
    m_Harness.Step();
    EXPECT_EQ(pressed->CurrentSelectionState(), SelectionState::Pressed);
    EXPECT_EQ(pressed->CurrentTint(), pressed->Colors().pressedColor);
    EXPECT_EQ(other->CurrentSelectionState(), SelectionState::Normal);
    m_Harness.Step();
    EXPECT_EQ(pressed->CurrentSelectionState(), SelectionState::Normal);

    // A press on nothing presses nothing; a disabled control shows as disabled even when pressed.
    m_Harness.Tap({10, 10});
    m_Harness.Step();
    EXPECT_EQ(pressed->CurrentSelectionState(), SelectionState::Normal);
    pressed->SetInteractable(false);
    m_Harness.Tap(kCentre);
    m_Harness.Step();
    EXPECT_EQ(pressed->CurrentSelectionState(), SelectionState::Disabled);
}

TEST_F(UiSelectableTest, TemplatesGiveStateColoursAndKeepTheDefaultsOfTheOthers) {
    auto loaded = Load(R"({"colors": {"normalColor": [1, 0.9, 0.8, 1], "disabledColor": [0.2, 0.2, 0.2, 0.4]}})");
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    const auto* button = loaded.Value()->GetComponent<engine::Button>();
    EXPECT_EQ(button->Colors().normalColor, Color(1, 0.9f, 0.8f, 1));
    EXPECT_EQ(button->Colors().disabledColor, Color(0.2f, 0.2f, 0.2f, 0.4f));
    // The template leaves this colour out, so it must equal the one in a freshly made ColorBlock.
    EXPECT_EQ(button->Colors().pressedColor, engine::ColorBlock{}.pressedColor);

    // Three ways to fail: the whole field is not an object, a key inside it is refused, and a
    // colour is given as a word.
    const struct {
        const char* fields;
        const char* cause;
    } bad[] = {{R"({"colors": [1, 1, 1]})", "expected an object"},
               {R"({"colors": {"highlightedColor": [1, 1, 1]}})", "highlightedColor"},
               {R"({"colors": {"pressedColor": "light"}})", "pressedColor"}};
    for (const auto& c : bad) {
        auto failed = Load(c.fields);
        ASSERT_FALSE(failed.Ok()) << c.fields;
        // The message must lead to the mistake from the text alone: the field, the cause inside it
        // and the template's file. Fragments are compared, so the rest of the wording may change.
        EXPECT_NE(failed.Error().find("colors"), std::string::npos) << failed.Error();
        EXPECT_NE(failed.Error().find(c.cause), std::string::npos) << failed.Error();
        EXPECT_NE(failed.Error().find("Item_Shop.prefab"), std::string::npos) << failed.Error();
    }
}

}  // namespace
