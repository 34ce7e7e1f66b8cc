// Input snapshots through the headless backend's pre-frame step, fed by scripted taps, held presses and the
// back key, and two sources combined as one.
#include "engine/input.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/time.h"
#include "tests/support/headless_harness.h"

namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;
using testsupport::HeadlessHarness;

// A tap is only queued; the next Step delivers it. The press fills one frame as down and held, and
// the release fills the following frame as up but not held, so both edges can be seen separately.
// A third frame shows neither edge.
TEST(InputTest, MouseTapIsDownInItsFrameAndUpInTheNext) {
    HeadlessHarness harness;
    harness.Step();
    EXPECT_FALSE(Input::TouchSupported());
    EXPECT_FALSE(Input::PrimaryButtonDown());

    harness.Tap({100, 200});
    harness.Step();
    EXPECT_TRUE(Input::PrimaryButtonDown());
    EXPECT_TRUE(Input::PrimaryButtonHeld());
    EXPECT_FALSE(Input::PrimaryButtonUp());
    EXPECT_EQ(Input::PointerPosition(), Vector2(100, 200));
    // Without touch support the tap shows up only as the button and pointer, not as a touch too,
    // so code reading both does not react twice.
    EXPECT_EQ(Input::TouchCount(), 0);

    harness.Step();
    EXPECT_FALSE(Input::PrimaryButtonDown());
    EXPECT_FALSE(Input::PrimaryButtonHeld());
    EXPECT_TRUE(Input::PrimaryButtonUp());

    harness.Step();
    EXPECT_FALSE(Input::PrimaryButtonUp());
    // The pointer stays at the last tap position after the release instead of falling back to the
    // origin.
    EXPECT_EQ(Input::PointerPosition(), Vector2(100, 200));
}

// With touch support the same tap lives for two frames as a touch: Began, then Ended, which still
// counts in TouchCount. The pointer and the button follow the touch, so code that reads only the
// button works in both modes.
TEST(InputTest, TouchTapBeginsThenEndsAndThePointerFollowsIt) {
    HeadlessHarness harness(/*touchSupported=*/true);
    harness.Tap({540, 960});
    harness.Step();
    EXPECT_TRUE(Input::TouchSupported());
    // The count is asserted, not just expected, because GetTouch throws for an index outside the
    // current frame's touches.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(540, 960));
    EXPECT_EQ(Input::PointerPosition(), Vector2(540, 960));
    EXPECT_TRUE(Input::PrimaryButtonDown());

    harness.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::PrimaryButtonUp());

    harness.Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
    EXPECT_THROW(Input::GetTouch(-1), std::out_of_range);
}

// Frame numbers are those of Time::FrameCount: Step(2) runs frames 1 and 2, so taps set for frame
// 3 must still be absent then and both arrive with the next step.
TEST(InputTest, TapsScheduledForAFrameArriveInThatFrame) {
    HeadlessHarness harness(true);
    harness.Input().TapAtFrame({1, 2}, 3);
    harness.Input().TapAtFrame({3, 4}, 3);
    harness.Step(2);
    EXPECT_EQ(Input::TouchCount(), 0);
    harness.Step();
    ASSERT_EQ(engine::Time::FrameCount(), 3);
    ASSERT_EQ(Input::TouchCount(), 2);
    // Touches that begin in the same frame need different finger ids, otherwise they could not be
    // told apart in later frames.
    EXPECT_NE(Input::GetTouch(0).fingerId, Input::GetTouch(1).fingerId);
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(3, 4));
}

// Five steps have already run when a tap for frame 2 is queued. A scheduled frame is therefore the
// earliest one, not an exact match, and an overdue tap goes out with the next step.
TEST(InputTest, TapScheduledForAPastFrameIsDeliveredRatherThanLost) {
    HeadlessHarness harness;
    harness.Step(5);
    harness.Input().TapAtFrame({7, 7}, 2);
    harness.Step();
    EXPECT_TRUE(Input::PrimaryButtonDown());
}

// The key is a state, not an event: one call to SetBackKeyHeld lasts over all three steps until it
// is cleared.
TEST(InputTest, BackKeyCountsInEveryFrameWhileHeld) {
    HeadlessHarness harness;
    harness.Input().SetBackKeyHeld(true);
    for (int i = 0; i < 3; ++i) {
        harness.Step();
        EXPECT_TRUE(Input::BackKeyHeld());
    }
    harness.Input().SetBackKeyHeld(false);
    harness.Step();
    EXPECT_FALSE(Input::BackKeyHeld());
}

TEST(InputTest, AHeldPressBeginsMovesStaysAndEndsWhereItIsLifted) {
    HeadlessHarness harness(true);
    // BeginHold returns a handle for MoveHold and EndHold. It is kept apart from the finger id,
    // which is read from the delivered touch.
    const int hold = harness.Input().BeginHold({100, 100});
    harness.Input().Tap({500, 500});
    harness.Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 100));
    EXPECT_NE(Input::GetTouch(0).fingerId, Input::GetTouch(1).fingerId);

    harness.Input().MoveHold(hold, {200, 300});
    harness.Step();
    // The order of touches can change between frames: the hold was at index 0, but now the ending
    // tap is there and the hold is at index 1. A press has to be followed by its finger id, not by
    // its index.
    ASSERT_EQ(Input::TouchCount(), 2);  // the tap ends beside it
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(200, 300));
    const int finger = Input::GetTouch(1).fingerId;

    // No MoveHold came before this step, so the phase changes from Moved to Stationary while the
    // button stays held.
    harness.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_TRUE(Input::PrimaryButtonHeld());

    // The lift carries its own position, so the Ended touch reports (400, 400), neither the last
    // moved point (200, 300) nor the later (9, 9).
    harness.Input().EndHold(hold, {400, 400});
    harness.Input().MoveHold(hold, {9, 9});  // lifted: no longer moves
    harness.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).fingerId, finger);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(400, 400));
    EXPECT_TRUE(Input::PrimaryButtonUp());
    harness.Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

// Begin and lift both come before the first step, yet they are spread over two frames. The press
// reports the starting point (10, 20) and the release the lifting point (30, 40).
TEST(InputTest, AHoldLiftedBeforeItBeganStillBeginsThenEndsAndWithoutTouchItIsTheButton) {
    HeadlessHarness harness;
    const int hold = harness.Input().BeginHold({10, 20});
    harness.Input().EndHold(hold, {30, 40});
    harness.Step();
    EXPECT_TRUE(Input::PrimaryButtonDown());
    EXPECT_EQ(Input::PointerPosition(), Vector2(10, 20));
    harness.Step();
    EXPECT_TRUE(Input::PrimaryButtonUp());
    EXPECT_FALSE(Input::PrimaryButtonHeld());
    EXPECT_EQ(Input::PointerPosition(), Vector2(30, 40));
}

// Unlike SetBackKeyHeld, PressBackKey needs no matching release; the key drops by itself after one
// step.
TEST(InputTest, APressedBackKeyCountsInOneFrameOnly) {
    HeadlessHarness harness;
    harness.Input().PressBackKey();
    harness.Step();
    EXPECT_TRUE(Input::BackKeyHeld());
    harness.Step();
    EXPECT_FALSE(Input::BackKeyHeld());
}

// Poll is called directly here, without a harness. The first source's touches come first with
// their own ids, while the second's are moved to kSecondFingerIds, since both sources may use the
// same small numbers.
TEST(InputTest, CombinedSourcesGiveBothTouchesWithDistinctFingersAndEitherKey) {
    engine::ScriptedInput device(true);
    engine::ScriptedInput script(true);
    engine::CombinedInput combined(&device, script);
    EXPECT_TRUE(combined.TouchSupported());
    device.Tap({1, 1});
    script.Tap({2, 2});
    script.PressBackKey();
    engine::InputFrame frame = combined.Poll();
    ASSERT_EQ(frame.touches.size(), 2u);
    EXPECT_EQ(frame.touches[0].fingerId, 0);
    EXPECT_EQ(frame.touches[1].fingerId, engine::CombinedInput::kSecondFingerIds);
    EXPECT_EQ(frame.touches[1].position, Vector2(2, 2));
    EXPECT_TRUE(frame.backKeyHeld);

    // Without a first source (headless) the second's mouse button and pointer come through as they are.
    engine::ScriptedInput mouse;
    // The first source is passed as a pointer so that it can be absent; touch support then depends
    // on the second alone.
    engine::CombinedInput alone(nullptr, mouse);
    EXPECT_FALSE(alone.TouchSupported());
    mouse.Tap({5, 6});
    frame = alone.Poll();
    EXPECT_TRUE(frame.primaryPressed);
    EXPECT_EQ(frame.pointerPosition, Vector2(5, 6));
}

}  // namespace
