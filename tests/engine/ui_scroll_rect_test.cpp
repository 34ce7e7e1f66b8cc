// ScrollRect on a task list loaded from a template (viewport with a mask, content sized by a vertical layout
// and a fitter, rows made from an item template): drags with the edges and inertia, taps and drags on a row's
// button, the wheel, normalised positions, rows added at run time and a list too short to scroll.
#include "engine/ui_scroll_rect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/ui_button.h"
#include "engine/ui_event_system.h"
#include "engine/ui_raycaster.h"
#include "engine/ui_registration.h"
#include "tests/support/headless_harness.h"

namespace {

using engine::GameObject;
using engine::ScrollRect;
using engine::Vector2;
using Movement = ScrollRect::MovementType;

// 800 x 1000 centred on the screen: the viewport spans y 460..1460 and x 140..940. Rows are 200 high.
constexpr const char* kListTemplate = R"({
  "name": "Panel_TaskList", "rectTransform": {"sizeDelta": [800, 1000]},
  "components": [{"type": "engine.ScrollRect", "fields": {
      "content": {"ref": "Viewport/Content"}, "viewport": {"ref": "Viewport"}, "horizontal": false,
      "movementType": "Elastic", "elasticity": 0.1, "inertia": true, "decelerationRate": 0.135,
      "scrollSensitivity": 1}}],
  "children": [{
    "name": "Viewport", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    "components": [{"type": "engine.Image"}, {"type": "engine.RectMask2D"}],
    "children": [{
      "name": "Content",
      "rectTransform": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0]},
      "components": [{"type": "engine.VerticalLayoutGroup"},
                     {"type": "engine.ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}]
    }]
  }]
})";

constexpr const char* kRowTemplate = R"({
  "name": "Item_Task", "rectTransform": {"anchorMin": [0, 1], "anchorMax": [1, 1], "sizeDelta": [0, 200]},
  "children": [{"name": "Image_Button", "rectTransform": {"sizeDelta": [200, 100]},
                "components": [{"type": "engine.Image"}, {"type": "engine.Button"}]}]
})";

constexpr float kViewTop = 1460.0f;
constexpr float kRange = 1000.0f;  // ten rows of 200 in a viewport of 1000

class UiScrollRectTest : public testing::Test {
protected:
    explicit UiScrollRectTest(bool touch = true) : m_Harness(touch) {
        engine::RegisterPresentationTypes();
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        auto list = engine::Prefab::Parse(kListTemplate, "Assets/Game/UI/UIForms/TaskForm.prefab");
        auto row = engine::Prefab::Parse(kRowTemplate, "Assets/Game/UI/UIItems/Item_Task.prefab");
        EXPECT_TRUE(list.Ok() && row.Ok());
        m_Row = row.Value();
        auto panel = engine::Instantiate(*list.Value(), canvas->GetTransform());
        EXPECT_TRUE(panel.Ok()) << panel.Error();
        m_Scroll = panel.Value()->GetComponent<ScrollRect>();
        m_Content = m_Scroll->Content()->GetGameObject();
    }

    // Rows made from the item template under the content, as the dialogs make them.
    void AddRows(int count) {
        for (int i = 0; i < count; ++i) {
            auto made = engine::Instantiate(*m_Row, m_Content->GetTransform());
            ASSERT_TRUE(made.Ok()) << made.Error();
            made.Value()->GetComponentInChildren<engine::Button>()->onClick.AddListener(
                [this, i] { m_Clicked.push_back(i); });
        }
    }

    float Vertical() { return m_Scroll->VerticalNormalizedPosition(); }
    // The screen height of a row's centre (its pivot).
    float RowCentre(int row) const { return m_Content->GetTransform()->GetChild(row)->Position().y; }

    // Holds the finger at `from`, moves it `step` pixels up in each of `moves` frames and lifts it there in
    // the next frame; returns the vertical position in the last frame of the hold.
    float Drag(Vector2 from, float step, int moves) {
        engine::ScriptedInput& input = m_Harness.Input();
        const int hold = input.BeginHold(from);
        m_Harness.Step();
        Vector2 at = from;
        for (int i = 0; i < moves; ++i) {
            at.y += step;
            input.MoveHold(hold, at);
            m_Harness.Step();
        }
        const float held = Vertical();
        input.EndHold(hold, at);
        m_Harness.Step();
        return held;
    }

    testsupport::HeadlessHarness m_Harness;
    std::shared_ptr<const engine::Prefab> m_Row;
    ScrollRect* m_Scroll = nullptr;
    GameObject* m_Content = nullptr;
    std::vector<int> m_Clicked;
};

TEST_F(UiScrollRectTest, DragsFollowTheEdgesAndInertiaOfTheMovementType) {
    enum class Past { None, Partly, Fully };
    const struct Case {
        const char* name;
        Movement movement;
        bool inertia;
        float start;  // vertical position before the drag
        float step;   // finger pixels per frame, up is towards the end of the list
        int moves;
        Past pastEdgeWhileHeld;  // how far the content follows the finger past an edge
        bool pastEdgeAfter;      // beyond an edge at some time after the release
        float settledMin, settledMax;
    } cases[] = {
        {"elastic pull at the top springs back", Movement::Elastic, true, 1.0f, -40, 8, Past::Partly, true, 1, 1},
        {"clamped pull stops at the top", Movement::Clamped, true, 1.0f, -40, 8, Past::None, false, 1, 1},
        {"unrestricted pull stays", Movement::Unrestricted, false, 1.0f, -40, 8, Past::Fully, true, 1.28f, 1.28f},
        // The drag moves the content 60 pixels (from the second move on, past the threshold) to 0.44.
        {"inertia carries a fling on", Movement::Elastic, true, 0.5f, 15, 6, Past::None, false, 0.1f, 0.42f},
        {"without inertia it stops", Movement::Elastic, false, 0.5f, 15, 6, Past::None, false, 0.44f, 0.44f},
        {"a fling past the end comes back", Movement::Elastic, true, 0.25f, 40, 4, Past::None, true, 0, 0},
        {"a clamped fling stops at the end", Movement::Clamped, true, 0.25f, 40, 4, Past::None, false, 0, 0},
    };
    AddRows(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Scroll->SetMovementType(c.movement);
        m_Scroll->SetInertia(c.inertia);
        m_Scroll->SetVerticalNormalizedPosition(c.start);
        m_Harness.Step();
        ASSERT_FLOAT_EQ(Vertical(), c.start);

        const int firstDragMove = static_cast<int>(engine::EventSystem::DragThreshold() / std::fabs(c.step)) + 1;
        const float unbounded = c.start - (c.moves - firstDragMove) * c.step / kRange;
        const float held = Drag({540, 960}, c.step, c.moves);
        const float past = std::max(held - 1.0f, -held) * kRange;
        const float pull = std::max(unbounded - 1.0f, -unbounded) * kRange;
        switch (c.pastEdgeWhileHeld) {
        case Past::None: EXPECT_LE(past, 0.01f); break;
        case Past::Partly:
            EXPECT_GT(past, 10.0f);
            EXPECT_LT(past, pull * 0.6f);
            break;
        case Past::Fully: EXPECT_NEAR(past, pull, 0.01f); break;
        }

        bool pastEdge = false;
        for (int frame = 0; frame < 120; ++frame) {
            const float now = Vertical();
            pastEdge = pastEdge || now > 1.0001f || now < -0.0001f;
            m_Harness.Step();
        }
        EXPECT_EQ(pastEdge, c.pastEdgeAfter);
        EXPECT_EQ(m_Scroll->Velocity(), Vector2());
        EXPECT_GE(Vertical(), c.settledMin - 1e-4f);
        EXPECT_LE(Vertical(), c.settledMax + 1e-4f);
    }
}

TEST_F(UiScrollRectTest, InertiaSlowsDownByTheDecelerationRate) {
    AddRows(10);
    m_Scroll->SetVerticalNormalizedPosition(0.8f);
    const int hold = m_Harness.Input().BeginHold({540, 700});
    m_Harness.Step();
    for (int y = 730; y <= 880; y += 30) {
        m_Harness.Input().MoveHold(hold, {540, static_cast<float>(y)});
        m_Harness.Step();
    }
    m_Harness.Input().EndHold(hold, {540, 880});
    m_Harness.Step();
    const float released = m_Scroll->Velocity().y;
    EXPECT_GT(released, 500.0f);  // the finger went at 900 pixels a second
    m_Harness.StepSeconds(1.0);
    EXPECT_NEAR(m_Scroll->Velocity().y, released * 0.135f, released * 0.135f * 0.05f);
}

TEST_F(UiScrollRectTest, ATapOnARowButtonClicksItAndADragThatStartsOnItScrollsInstead) {
    AddRows(10);
    m_Harness.Step();
    const Vector2 button{540, RowCentre(1)};
    m_Harness.Tap(button);
    m_Harness.Step(2);
    EXPECT_EQ(m_Clicked, (std::vector<int>{1}));

    // Within the threshold it is still a tap.
    m_Clicked.clear();
    Drag(button, 6, 2);
    EXPECT_EQ(m_Clicked, (std::vector<int>{1}));
    EXPECT_FLOAT_EQ(Vertical(), 1.0f);

    // Past it the list moves (from where the drag began), the button stops looking pressed and the release
    // clicks nothing, although the button has come along under the finger.
    m_Clicked.clear();
    const int hold = m_Harness.Input().BeginHold(button);
    m_Harness.Step();
    auto* pressed = m_Content->GetTransform()->GetChild(1)->GetGameObject()->GetComponentInChildren<engine::Button>();
    EXPECT_EQ(pressed->CurrentSelectionState(), engine::SelectionState::Pressed);
    m_Harness.Input().MoveHold(hold, {540, button.y + 30});
    m_Harness.Step();
    m_Harness.Input().MoveHold(hold, {540, button.y + 130});
    m_Harness.Step();
    EXPECT_EQ(pressed->CurrentSelectionState(), engine::SelectionState::Normal);
    EXPECT_NEAR(Vertical(), 0.9f, 1e-4f);
    EXPECT_FLOAT_EQ(RowCentre(1), button.y + 100);
    m_Harness.Input().EndHold(hold, {540, button.y + 130});
    m_Harness.Step(30);
    EXPECT_TRUE(m_Clicked.empty());

    // A tap on the list while it still moves fast only stops it.
    m_Scroll->SetVerticalNormalizedPosition(1.0f);
    Drag({540, 700}, 60, 4);
    ASSERT_GT(m_Scroll->Velocity().y, ScrollRect::kStopSpeed);
    m_Harness.Tap({540, RowCentre(5)});
    m_Harness.Step(2);
    EXPECT_TRUE(m_Clicked.empty());
    EXPECT_EQ(m_Scroll->Velocity(), Vector2());
}

TEST_F(UiScrollRectTest, TheWheelScrollsTheListUnderThePointerAndStopsAtTheEnds) {
    AddRows(10);
    m_Harness.Step();
    m_Harness.Tap({540, 300});  // outside the list: the wheel there does nothing
    m_Harness.Step(2);
    m_Harness.Input().TurnWheel({0, -2});
    m_Harness.Step();
    EXPECT_FLOAT_EQ(Vertical(), 1.0f);

    m_Harness.Tap({200, 960});  // on the list beside the buttons
    m_Harness.Step(2);
    m_Harness.Input().TurnWheel({0, -2});  // towards the player: on down the list
    m_Harness.Step();
    EXPECT_NEAR(Vertical(), 1.0f - 2 * ScrollRect::kWheelStepPixels / kRange, 1e-4f);
    m_Scroll->SetScrollSensitivity(10);
    m_Harness.Input().TurnWheel({0, -3});
    m_Harness.Step();
    EXPECT_FLOAT_EQ(Vertical(), 0.0f);
    m_Harness.Input().TurnWheel({0, 1});
    m_Harness.Step();
    EXPECT_NEAR(Vertical(), ScrollRect::kWheelStepPixels * 10 / kRange, 1e-4f);
}

TEST_F(UiScrollRectTest, RowsAddedAtRunTimeGrowTheContentAndTheRangeFollows) {
    AddRows(3);
    m_Scroll->ScrollToTop();
    // Three rows fill 600 of the 1000 pixels: the list cannot scroll and stays at the top.
    EXPECT_FLOAT_EQ(m_Scroll->Content()->Size().y, 600.0f);
    m_Scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(Vertical(), 0.0f);
    m_Harness.Step();
    Drag({540, 960}, 50, 6);
    m_Harness.Step(60);
    EXPECT_FLOAT_EQ(m_Content->GetTransform()->Position().y, kViewTop);

    // Rows made in the same frame count for the position that is set.
    AddRows(5);
    m_Scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(m_Scroll->Content()->Size().y, 1600.0f);
    EXPECT_FLOAT_EQ(m_Content->GetTransform()->Position().y, kViewTop + 600.0f);
    EXPECT_FLOAT_EQ(RowCentre(7), 460.0f + 100.0f);
    m_Scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(m_Content->GetTransform()->Position().y, kViewTop + 300.0f);
    m_Scroll->ScrollToTop();
    EXPECT_FLOAT_EQ(Vertical(), 1.0f);
    EXPECT_FLOAT_EQ(m_Scroll->HorizontalNormalizedPosition(), 0.0f);  // as wide as the viewport
}

TEST_F(UiScrollRectTest, BadScrollFieldsFailTheLoadNamingTheField) {
    const struct {
        const char* fields;
        const char* cause;
    } bad[] = {{R"({"movementType": "Bouncy"})", "movementType"},
               {R"({"elasticity": -1})", "elasticity"},
               {R"({"decelerationRate": 1.5})", "decelerationRate"},
               {R"({"scrollSensitivity": -2})", "scrollSensitivity"},
               {R"({"inertia": "yes"})", "inertia"},
               {R"({"scrollSpeed": 1})", "scrollSpeed"}};
    for (const auto& c : bad) {
        const std::string text = std::string(R"({"name": "List", "components": [{"type": "engine.ScrollRect", )") +
                                 R"("fields": )" + c.fields + "}]}";
        auto prefab = engine::Prefab::Parse(text, "Assets/Game/UI/UIForms/SettingForm.prefab");
        ASSERT_TRUE(prefab.Ok()) << prefab.Error();
        auto made = engine::Instantiate(*prefab.Value());
        ASSERT_FALSE(made.Ok()) << c.fields;
        EXPECT_NE(made.Error().find(c.cause), std::string::npos) << made.Error();
        EXPECT_NE(made.Error().find("SettingForm.prefab"), std::string::npos) << made.Error();
    }
}

}  // namespace
