// The main-loop frame: step order, fixed ticks per frame and the stall clamp, time scale, hooks.
#include "engine/application.h"

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/time.h"
#include "tests/engine/hook_log.h"

namespace {

using engine::Application;
using engine::FrameStep;
using engine::GameObject;
using enginetest::HookLog;
using Lines = std::vector<std::string>;

// Logs its hooks and runs a routine that alternates NextFrame and EndOfFrame waits.
struct FrameProbe : engine::Component {
    // Borrowed, not owned: the hooks and the routine write through it without a null check, so the
    // log must be non-null and outlive the component.
    HookLog* log = nullptr;
    explicit FrameProbe(HookLog* l) : log(l) {}
    void Start() override {
        log->Add("start");
        // The routine runs at once up to its first wait, still inside Start; that is why
        // "routine-first-step" directly follows "start" in the expected log.
        StartRoutine(Loop());
    }
    void Update() override { log->Add("update"); }
    void FixedUpdate() override { log->Add("fixed"); }
    engine::Routine Loop() {
        log->Add("routine-first-step");
        // The loop has no exit, and its two waits take turns: a frame resumes it after Update,
        // then again after rendering, where it goes round to wait for the next frame.
        for (;;) {
            co_await engine::NextFrame();
            log->Add("routine-next-frame");
            co_await engine::EndOfFrame();
            log->Add("routine-end-of-frame");
        }
    }
};

TEST(ApplicationTest, FrameRunsItsStepsInTheDesignOrder) {
    HookLog log;  // outlives the Application, whose teardown runs hooks
    Application app;
    app.AddHook(FrameStep::PreFrame, [&] { log.Add("pre-frame"); });
    app.SetFrameworkUpdate([&](float, float) { log.Add("framework"); });
    app.AddHook(FrameStep::Render, [&] { log.Add("render"); });
    app.AddHook(FrameStep::EndOfFrame, [&] { log.Add("end-of-frame-hook"); });
    GameObject::Create("Probe")->AddComponent<FrameProbe>(&log);

    app.RunFrame(0.02);
    // There is no "fixed" entry because fixed ticks come before Start within a frame, and a
    // component that has not started gets none. The routine has only reached its first wait, so
    // its later entries are missing too.
    EXPECT_EQ(log.lines, (Lines{"pre-frame", "start", "routine-first-step", "framework", "update", "render",
                                "end-of-frame-hook"}));
    log.Clear();
    app.RunFrame(0.02);
    // The second frame shows where each wait resumes: NextFrame after the updates but before
    // rendering, and EndOfFrame after rendering but before the EndOfFrame hooks.
    EXPECT_EQ(log.lines, (Lines{"pre-frame", "fixed", "framework", "update", "routine-next-frame", "render",
                                "routine-end-of-frame", "end-of-frame-hook"}));
}

TEST(ApplicationTest, FixedTicksFollowTheAccumulatorAndAStallIsClamped) {
    struct Case {
        double frameDelta;
        int frames;
        float timeScale;
        std::int64_t expectedTicks;
    };
    const Case cases[] = {
        {0.02, 10, 1.0f, 10},         // one tick per 0.02 s frame
        {1.0 / 30.0, 30, 1.0f, 50},   // 1 s at 30 fps: 50 ticks of 0.02 s (1 or 2 per frame)
        {5.0, 1, 1.0f, 5},            // a 5 s stall runs 0.1 s (the clamp) worth of ticks, not 250
        {1.0 / 30.0, 30, 2.0f, 100},  // double speed: twice the ticks
        {1.0 / 30.0, 30, 0.0f, 0},    // paused: no ticks
    };
    for (const Case& c : cases) {
        // A new Application for each case keeps leftover accumulator time from one row out of the
        // next row's count.
        Application app;
        engine::Time::SetTimeScale(c.timeScale);
        int maxPerFrame = 0;
        for (int i = 0; i < c.frames; ++i) {
            app.RunFrame(c.frameDelta);
            maxPerFrame = std::max(maxPerFrame, engine::Time::FixedTicksThisFrame());
        }
        // At 30 fps the last tick falls right at the end of the run, where summed fractions of
        // 1/30 are inexact, so a change in how the accumulator rounds can show up here as 49
        // instead of 50.
        EXPECT_EQ(app.Clock().fixedTickCount, c.expectedTicks) << "delta " << c.frameDelta << " scale " << c.timeScale;
        // The limit is loose for these rows: the stall gives 5 ticks, and double speed gives 3 or
        // 4, from about 0.067 s of game time per frame.
        EXPECT_LE(maxPerFrame, 10);
    }
}

TEST(ApplicationTest, ClocksScaleAndClampTheDelta) {
    Application app;
    // No time scale is set first, so the expected 0.1 also depends on a new Application starting
    // at scale 1.
    app.RunFrame(5.0);
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(engine::Time::UnscaledDeltaTime(), 5.0f);
    engine::Time::SetTimeScale(0.0f);
    std::vector<float> frameworkArgs;
    // The framework callback takes the scaled delta first and the real one second; at scale 0 they
    // differ, so swapped arguments would be noticed.
    app.SetFrameworkUpdate([&](float elapsed, float real) { frameworkArgs = {elapsed, real}; });
    app.RunFrame(0.05);
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 0.0f);
    EXPECT_EQ(frameworkArgs, (std::vector<float>{0.0f, 0.05f}));
    // Scaled time is 0.1 from the clamped first frame plus 0 from the paused one, while unscaled
    // time adds the full 5 and 0.05.
    EXPECT_NEAR(engine::Time::TimeSinceStart(), 0.1, 1e-6);
    EXPECT_DOUBLE_EQ(engine::Time::UnscaledTime(), 5.05);
    EXPECT_EQ(engine::Time::FrameCount(), 2);
}

TEST(ApplicationTest, TimeScaleZeroStillRunsUpdatesButNotFixedTicks) {
    HookLog log;  // outlives the Application, whose teardown runs hooks
    Application app;
    auto* p = GameObject::Create("A")->AddComponent<enginetest::LoggedProbe>(&log, "a");
    engine::Time::SetTimeScale(0.0f);
    // These 0.1 s would hold 5 fixed ticks at normal speed, so a count of zero comes from the
    // scale and not from too short a run.
    for (int i = 0; i < 3; ++i) app.RunFrame(1.0 / 30.0);
    EXPECT_EQ(p->updates, 3);
    EXPECT_EQ(p->fixedUpdates, 0);
}

TEST(ApplicationTest, AHookMayRemoveItselfWhileRunning) {
    Application app;
    int calls = 0;
    // Declared before the lambda, which captures it by reference and reads it only when the hook
    // runs, after AddHook's result has been assigned.
    Application::HookId id = 0;
    id = app.AddHook(FrameStep::PreFrame, [&] {
        ++calls;
        app.RemoveHook(id);
    });
    app.RunFrame(0.02);
    // The second frame is the real check: without the removal, calls would reach 2.
    app.RunFrame(0.02);
    EXPECT_EQ(calls, 1);
}

TEST(ApplicationTest, HookExceptionsGoToTheErrorHandler) {
    Application app;
    std::vector<std::string> errors;
    app.SetErrorHandler([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            errors.push_back(ex.what());
        }
    });
    struct Throwing : engine::Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    GameObject::Create("A")->AddComponent<Throwing>();
    // Render comes after the updates, so this entry following "boom" shows that the throw did not
    // end the frame.
    app.AddHook(FrameStep::Render, [&] { errors.push_back("render still runs"); });
    app.RunFrame(0.02);
    EXPECT_EQ(errors, (std::vector<std::string>{"boom", "render still runs"}));
}

}  // namespace
