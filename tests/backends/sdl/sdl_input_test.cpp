// SDL mouse and key events to the engine's input frames: the mouse as touch and primary button, the wheel's
// turns, Escape as the back key, window pixels from the top to screen pixels from the bottom.
#include "backends/sdl/sdl_input.h"

#include <gtest/gtest.h>

namespace {

using engine::TouchPhase;

// Feeds hand-made SDL events to an SdlInput and compares the engine::InputFrame that each Poll
// returns. Events only change the state gathered since the last poll; Poll turns it into one frame
// and moves on. Presses, releases and wheel turns therefore show up in a single frame, while held
// buttons and keys stay set until their release event. The order of HandleEvent and Poll calls is
// what each test is about, as it decides which events share a frame.
SDL_Event Button(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event Motion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// Only the precise fields are filled and the whole-number x and y stay 0, so the input has to read
// the precise ones for fractions such as 0.5 to arrive.
SDL_Event Wheel(float x, float y, Uint32 direction) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.preciseX = x;
    event.wheel.preciseY = y;
    event.wheel.direction = direction;
    return event;
}

SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    return event;
}

TEST(SdlInputTest, APressMoveAndReleaseAreATouchAndThePrimaryButton) {
    backends::SdlInput input(1920);
    input.HandleEvent(Button(SDL_MOUSEBUTTONDOWN, 100, 1900));
    engine::InputFrame frame = input.Poll();
    ASSERT_EQ(frame.touches.size(), 1u);
    EXPECT_EQ(frame.touches[0].phase, TouchPhase::Began);
    // The height given to the constructor turns y over: 1920 - 1900 = 20.
    EXPECT_EQ(frame.touches[0].position, (engine::Vector2{100, 20}));
    EXPECT_TRUE(frame.primaryPressed);
    EXPECT_TRUE(frame.primaryHeld);

    // No event came since the last poll, so the touch goes on as Stationary and the pressed flag,
    // which lasts one frame, is gone.
    frame = input.Poll();
    ASSERT_EQ(frame.touches.size(), 1u);
    EXPECT_EQ(frame.touches[0].phase, TouchPhase::Stationary);
    EXPECT_FALSE(frame.primaryPressed);

    input.HandleEvent(Motion(300, 960));
    frame = input.Poll();
    ASSERT_EQ(frame.touches.size(), 1u);
    EXPECT_EQ(frame.touches[0].phase, TouchPhase::Moved);
    EXPECT_EQ(frame.pointerPosition, (engine::Vector2{300, 960}));

    input.HandleEvent(Button(SDL_MOUSEBUTTONUP, 300, 960));
    frame = input.Poll();
    ASSERT_EQ(frame.touches.size(), 1u);
    EXPECT_EQ(frame.touches[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(frame.primaryReleased);
    EXPECT_FALSE(frame.primaryHeld);

    // Ended is reported once; the touch is then dropped from the next frame.
    EXPECT_TRUE(input.Poll().touches.empty());
}

// A touch carries one phase per frame, so a quick click needs two frames for Began and Ended,
// though both button flags are already set in the first. Without the delay the game would miss the
// start or the end of the touch.
TEST(SdlInputTest, AClickWithinOneFrameBeginsTheTouchAndEndsItInTheNext) {
    backends::SdlInput input(1920);
    input.HandleEvent(Button(SDL_MOUSEBUTTONDOWN, 540, 960));
    input.HandleEvent(Button(SDL_MOUSEBUTTONUP, 540, 960));
    engine::InputFrame frame = input.Poll();
    ASSERT_EQ(frame.touches.size(), 1u);
    EXPECT_EQ(frame.touches[0].phase, TouchPhase::Began);
    EXPECT_TRUE(frame.primaryPressed);
    EXPECT_TRUE(frame.primaryReleased);

    // Released and pressed again before the end is reported: the old touch ends, then a new one begins.
    input.HandleEvent(Button(SDL_MOUSEBUTTONDOWN, 10, 10));
    // The new press has to wait while this frame reports the old touch's end; it begins in the
    // poll after.
    frame = input.Poll();
    ASSERT_EQ(frame.touches.size(), 1u);
    EXPECT_EQ(frame.touches[0].phase, TouchPhase::Ended);
    frame = input.Poll();
    ASSERT_EQ(frame.touches.size(), 1u);
    EXPECT_EQ(frame.touches[0].phase, TouchPhase::Began);
    EXPECT_TRUE(frame.primaryHeld);
}

TEST(SdlInputTest, EscapeIsTheBackKeyWhileHeld) {
    backends::SdlInput input(1920);
    input.HandleEvent(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    EXPECT_TRUE(input.Poll().backKeyHeld);
    // Polled twice without a new event: the key is a state that lasts until its release, not a
    // signal for one frame.
    EXPECT_TRUE(input.Poll().backKeyHeld);
    input.HandleEvent(Key(SDL_KEYUP, SDLK_ESCAPE));
    EXPECT_FALSE(input.Poll().backKeyHeld);
}

TEST(SdlInputTest, WheelTurnsAddUpUntilTheNextFrameAndFollowAReversedWheel) {
    backends::SdlInput input(1920);
    input.HandleEvent(Wheel(0, 1, SDL_MOUSEWHEEL_NORMAL));
    input.HandleEvent(Wheel(0.5f, 1.5f, SDL_MOUSEWHEEL_NORMAL));
    // Both turns fall into one frame and are summed on each axis: 0 + 0.5 = 0.5 and 1 + 1.5 = 2.5.
    // The next poll starts from zero again.
    EXPECT_EQ(input.Poll().wheelDelta, (engine::Vector2{0.5f, 2.5f}));
    EXPECT_EQ(input.Poll().wheelDelta, engine::Vector2());
    input.HandleEvent(Wheel(0, 1, SDL_MOUSEWHEEL_FLIPPED));
    // A flipped wheel reports its turns with the opposite sign, so 1 is turned back into -1.
    EXPECT_EQ(input.Poll().wheelDelta, (engine::Vector2{0, -1}));
}

}  // namespace
