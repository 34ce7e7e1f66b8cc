// The tap detector: one ClickFlag achievement event per press on the decoration's sprite, none elsewhere.
#include "game/restaurant/click_detector.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/transform.h"
#include "game/data/achievement_events.h"
#include "tests/game/restaurant/restaurant_fixture.h"

namespace Quillory {
namespace {

// Taps at design-screen pixels and collects the ClickFlag events that result. SetUp places the
// camera and the flag and subscribes OnAchievement before the first frame; OnAchievement then
// keeps the sender of each ClickFlag event in m_Clicks. The tests can therefore check both how
// many presses counted and which object reported them.
class ClickDetectorTest : public testing::RestaurantTest {
protected:
    // A 1 x 1 decoration at world (1, 2), pixel (640, 1160) on the design screen.
    void SetUp() override {
        engine::Screen::SetSize(engine::Screen::kDesignWidth, engine::Screen::kDesignHeight);
        engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        engine::GameObject* flag = engine::GameObject::Create("GermanFlag");
        flag->GetTransform()->SetPosition({1, 2, 0});
        flag->AddComponent<engine::SpriteRenderer>()->SetSize({1, 1});
        m_Detector = flag->AddComponent<ClickDetector>();
        Services.Event.Subscribe(AchievementSystemEvent::EventId(),
                                 framework::EventHandler(this, &ClickDetectorTest::OnAchievement));
        Step();
    }

    void OnAchievement(void* sender, const framework::GameEventArgs& e) {
        const auto& event = static_cast<const AchievementSystemEvent&>(e);
        if (event.Type == AchievementEventType::ClickFlag) m_Clicks.push_back(sender);
    }

    ClickDetector* m_Detector = nullptr;
    std::vector<void*> m_Clicks;
};

TEST_F(ClickDetectorTest, EachPressOnTheDecorationCountsOnce) {
    Services.Harness.Tap({640, 1160});
    Step(4);
    EXPECT_EQ(m_Clicks, std::vector<void*>{m_Detector});
    // Pixel (680, 1200) is world (1.4, 2.4), 0.4 from the centre on both axes and so still inside
    // the half unit the sprite reaches.
    Services.Harness.Tap({680, 1200});
    Step(4);
    EXPECT_EQ(m_Clicks.size(), 2u);
}

TEST_F(ClickDetectorTest, PressBesideTheDecorationCountsNothing) {
    // The first two points lie 0.6 from the centre on one axis, just past the edge at 0.5; the
    // third is the world origin.
    for (const engine::Vector2 screen :
         {engine::Vector2{700, 1160}, engine::Vector2{640, 1220}, engine::Vector2{540, 960}}) {
        Services.Harness.Tap(screen);
        Step(3);
    }
    EXPECT_TRUE(m_Clicks.empty());
}

}  // namespace
}  // namespace Quillory
