// The headless backend's frame stepping and its simulated date-time clock.
#include "backends/headless/headless_backend.h"

#include <gtest/gtest.h>

#include "engine/date_time.h"
#include "engine/time.h"

namespace {

using backends::HeadlessBackend;
using engine::Application;
using engine::Clock;
using engine::DateTime;

// Run takes a point on the simulated timeline, not a duration: the later call with 10.5 adds only
// 15 frames to the 300 already run.
TEST(HeadlessBackendTest, RunsThirtyFramesPerSimulatedSecond) {
    Application application;
    HeadlessBackend backend(application);
    backend.Run(10.0);
    EXPECT_EQ(backend.Frames(), 300);
    EXPECT_NEAR(backend.Seconds(), 10.0, 1e-9);
    EXPECT_EQ(engine::Time::FrameCount(), 300);
    EXPECT_NEAR(engine::Time::UnscaledTime(), 10.0, 1e-6);

    // A run continues from where the last one stopped, to the nearest frame.
    backend.Run(10.5);
    EXPECT_EQ(backend.Frames(), 315);
    // 10.51 s is 315.3 frames, which rounds to the 315 already run, so this call adds none.
    backend.Run(10.51);
    EXPECT_EQ(backend.Frames(), 315);
}

TEST(HeadlessBackendTest, ZeroSecondsRunsNoFrame) {
    Application application;
    HeadlessBackend backend(application);
    backend.Run(0.0);
    EXPECT_EQ(backend.Frames(), 0);
}

TEST(HeadlessBackendTest, LocalClockAdvancesWithSimulatedTime) {
    Application application;
    HeadlessBackend backend(application);
    // SetFixed only sets the starting moment; the frames then carry the clock on, here 20 s past
    // 23:59:50 and so across midnight.
    Clock::SetFixed(DateTime(2024, 3, 1, 23, 59, 50));
    backend.Run(20.0);
    EXPECT_EQ(Clock::Now().Format("yyyy-MM-dd HH:mm:ss"), "2024-03-02 00:00:10");
}

TEST(HeadlessBackendTest, StopsWhenTheApplicationQuitsOrTheCallerSaysSo) {
    Application application;
    HeadlessBackend backend(application);
    int checks = 0;
    // With no time limit only the predicate ends this run. It is asked before each frame, so the
    // eighth check stops it after seven.
    backend.Run(std::nullopt, [&] { return ++checks > 7; });
    EXPECT_EQ(backend.Frames(), 7);

    // The count goes on from 7, and the frame in which Quit is called still counts as run.
    application.AddHook(engine::FrameStep::EndOfFrame, [&] {
        if (engine::Time::FrameCount() == 12) application.Quit();
    });
    backend.Run(std::nullopt);
    EXPECT_EQ(backend.Frames(), 12);
}

}  // namespace
