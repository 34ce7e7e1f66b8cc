// Timed routines: when each wait resumes, stopping (by handle, from inside, all of an owner) and the end
// of routines whose owner is disabled, deactivated or destroyed.
#include "engine/routine.h"

#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/time.h"

namespace {

using engine::Application;
using engine::GameObject;
using engine::Routine;
using engine::RoutineHandle;

// Every RunFrame gets this step, so the expected frame numbers follow from it: 0.1 s is 3 frames,
// 0.5 s is 15 and 1 s is 30.
constexpr double kFrame = 1.0 / 30.0;

// Needs no members: starting, stopping and querying routines all come from the Component base.
struct Owner : engine::Component {};

class RoutineTest : public testing::Test {
protected:
    // Runs frames until `frame` is the current frame count.
    void RunTo(std::int64_t frame) {
        while (engine::Time::FrameCount() < frame) m_app.RunFrame(kFrame);
    }

    // Declared before m_owner because members are initialised in declaration order, so the
    // application exists by the time the owner object is created.
    Application m_app;
    Owner* m_owner = GameObject::Create("Owner")->AddComponent<Owner>();
    std::vector<std::string> m_log;
};

// Logs "<label>@<frame>" after the wait.
template <class Wait>
Routine WaitThenLog(Wait wait, std::vector<std::string>& log, std::string label) {
    // The wait and the label are taken by value and so live in the coroutine frame across the
    // suspension. The log is only referenced, so the vector has to outlive the routine.
    co_await std::move(wait);
    log.push_back(label + "@" + std::to_string(engine::Time::FrameCount()));
}

// All seven routines start in frame 1, so an expected frame is 1 plus the length of the wait:
// WaitFrames(5) gives 6, 0.1 s gives 1 + 3 = 4, and 1 s gives 1 + 30 = 31.
TEST_F(RoutineTest, EachWaitResumesInItsFrame) {
    RunTo(1);  // started during frame 1 (after its step 6, as from a Start or Update hook)
    m_owner->StartRoutine(WaitThenLog(engine::NextFrame(), m_log, "next"));
    m_owner->StartRoutine(WaitThenLog(engine::WaitFrames(5), m_log, "frames5"));
    // Logs in frame 2, not 1, because RunTo returns only after the whole of frame 1, its end
    // included, has run.
    m_owner->StartRoutine(WaitThenLog(engine::EndOfFrame(), m_log, "eof"));
    m_owner->StartRoutine(WaitThenLog(engine::WaitSeconds(0), m_log, "seconds0"));
    m_owner->StartRoutine(WaitThenLog(engine::WaitSeconds(1), m_log, "seconds1"));
    m_owner->StartRoutine(WaitThenLog(engine::WaitSecondsRealtime(0.1f), m_log, "real0.1"));
    bool flag = false;
    m_owner->StartRoutine(WaitThenLog(engine::WaitUntil([&] { return flag; }), m_log, "until"));
    RunTo(10);
    // Set between frames, after frame 10 is finished, so frame 11 is the first in which the
    // condition can be seen as true.
    flag = true;
    RunTo(40);
    // Step 6 waits of frame 2 come before its step 8 (end of frame); a 0 s wait resumes in the next frame.
    EXPECT_EQ(m_log, (std::vector<std::string>{"next@2", "seconds0@2", "eof@2", "real0.1@4", "frames5@6", "until@11",
                                               "seconds1@31"}));
}

// The routines start at frame 0. Real time ignores the scale, so 0.5 s ends at frame 15. The
// scaled wait gathers nothing during the 30 frames at scale 0 and needs its full 15 afterwards: 30
// + 15 = 45.
TEST_F(RoutineTest, ScaledWaitsHoldWhileTheTimeScaleIsZero) {
    m_owner->StartRoutine(WaitThenLog(engine::WaitSeconds(0.5f), m_log, "scaled"));
    m_owner->StartRoutine(WaitThenLog(engine::WaitSecondsRealtime(0.5f), m_log, "real"));
    m_owner->StartRoutine(WaitThenLog(engine::NextFrame(), m_log, "next"));
    engine::Time::SetTimeScale(0.0f);
    RunTo(30);
    EXPECT_EQ(m_log, (std::vector<std::string>{"next@1", "real@15"}));
    engine::Time::SetTimeScale(1.0f);
    RunTo(45);
    EXPECT_EQ(m_log.back(), "scaled@45");
}

TEST_F(RoutineTest, FirstStepRunsInsideStartAndNestedRoutinesRunInline) {
    // Captures live in the closure object and not in the coroutine frame, so both lambdas are kept
    // as named locals that outlast the routines made from them.
    auto inner = [this]() -> Routine {
        m_log.push_back("inner-begin");
        co_await engine::NextFrame();
        m_log.push_back("inner-end");
    };
    auto outer = [&, this]() -> Routine {
        m_log.push_back("outer-begin");
        // The nested routine runs within the outer one's step: "inner-begin" is logged before
        // StartRoutine returns, and "inner-end" and "outer-end" fall in the same frame.
        co_await inner();
        m_log.push_back("outer-end");
    };
    RoutineHandle h = m_owner->StartRoutine(outer());
    EXPECT_EQ(m_log, (std::vector<std::string>{"outer-begin", "inner-begin"}));
    EXPECT_TRUE(m_owner->IsRoutineRunning(h));
    m_app.RunFrame(kFrame);
    EXPECT_EQ(m_log, (std::vector<std::string>{"outer-begin", "inner-begin", "inner-end", "outer-end"}));
    EXPECT_FALSE(m_owner->IsRoutineRunning(h));
    m_owner->StopRoutine(h);  // finished: harmless
    m_owner->StopRoutine(RoutineHandle{});

    // Stopping the outer routine while the nested one waits frees both frames (ASan checks the rest).
    m_log.clear();
    RoutineHandle stopped = m_owner->StartRoutine(outer());
    m_owner->StopRoutine(stopped);
    m_app.RunFrame(kFrame);
    EXPECT_EQ(m_log, (std::vector<std::string>{"outer-begin", "inner-begin"}));
    EXPECT_EQ(m_app.Routines().Count(), 0u);
}

// Counts live coroutine frames through a local whose destructor runs when the frame is destroyed.
struct FrameCounter {
    // Refers to a local of the test, which must outlive every coroutine frame that holds a
    // counter.
    int& live;
    explicit FrameCounter(int& l) : live(l) { ++live; }
    ~FrameCounter() { --live; }
};

TEST_F(RoutineTest, StopFromInsideEndsAtTheNextWaitAndMayStartAReplacement) {
    int live = 0;
    RoutineHandle self;
    RoutineHandle replacement;
    auto body = [&]() -> Routine {
        FrameCounter counter(live);
        // This wait has to come before the stop. The first step runs inside StartRoutine, when
        // `self` has not been assigned yet and still holds an empty handle.
        co_await engine::NextFrame();
        // Stop my own handle, then start the next one, as the customer routine renews itself.
        m_owner->StopRoutine(self);
        replacement = m_owner->StartRoutine(WaitThenLog(engine::NextFrame(), m_log, "replacement"));
        m_log.push_back("after-stop-still-runs");
        // The stop takes effect here: the running step is allowed to finish, then the routine
        // suspends and is not resumed.
        co_await engine::NextFrame();
        m_log.push_back("never");
    };
    self = m_owner->StartRoutine(body());
    EXPECT_EQ(live, 1);
    RunTo(3);
    EXPECT_EQ(m_log, (std::vector<std::string>{"after-stop-still-runs", "replacement@2"}));
    EXPECT_EQ(live, 0) << "the stopped routine's frame is destroyed once it suspended";
    EXPECT_FALSE(m_owner->IsRoutineRunning(self));
}

// Two endless routines per owner are ended in five ways. The owner sits on a child object so that
// deactivating or destroying the parent has to reach it through the hierarchy.
TEST_F(RoutineTest, OwnerDisabledDeactivatedOrDestroyedEndsItsRoutines) {
    enum class End { Disable, DeactivateParent, DestroyOwner, DestroyObject, StopAll };
    for (End end : {End::Disable, End::DeactivateParent, End::DestroyOwner, End::DestroyObject, End::StopAll}) {
        Application app;
        GameObject* parent = GameObject::Create("Parent");
        auto* owner = GameObject::Create("Child", parent->GetTransform())->AddComponent<Owner>();
        int live = 0, steps = 0;
        // Has no exit of its own, so `live` can fall back to 0 only when the coroutine frames are
        // destroyed from outside.
        auto loop = [&]() -> Routine {
            FrameCounter counter(live);
            for (;;) {
                co_await engine::NextFrame();
                ++steps;
            }
        };
        RoutineHandle a = owner->StartRoutine(loop());
        RoutineHandle b = owner->StartRoutine(loop());
        app.RunFrame(kFrame);
        ASSERT_EQ(steps, 2);
        switch (end) {
        case End::Disable: owner->SetEnabled(false); break;
        case End::DeactivateParent: parent->SetActive(false); break;
        case End::DestroyOwner: engine::Destroy(owner); break;
        case End::DestroyObject: engine::Destroy(parent); break;
        case End::StopAll: owner->StopAllRoutines(); break;
        }
        // Checked before another frame runs, so the coroutine frames must be gone when the ending
        // call returns, even for Destroy.
        EXPECT_EQ(live, 0) << static_cast<int>(end);
        EXPECT_FALSE(app.Routines().IsRunning(a));
        EXPECT_FALSE(app.Routines().IsRunning(b));
        // Had the two routines survived, this frame would raise `steps` from 2 to 4.
        app.RunFrame(kFrame);
        EXPECT_EQ(steps, 2) << static_cast<int>(end);
        EXPECT_EQ(app.Routines().Count(), 0u);
    }
}

TEST_F(RoutineTest, AnOwnerThatIsNotActiveAndEnabledStartsNothing) {
    m_owner->SetEnabled(false);
    bool ran = false;
    auto body = [&]() -> Routine {
        ran = true;
        co_return;
    };
    // Calling body() only creates the routine in a suspended state. With the owner disabled
    // StartRoutine returns an empty handle and not even the first step runs, which is why `ran`
    // stays false.
    EXPECT_FALSE(m_owner->StartRoutine(body()));
    EXPECT_FALSE(ran);
}

TEST_F(RoutineTest, DestroyingTheOwnerFromInsideItsRoutineIsSafe) {
    int live = 0;
    auto body = [&]() -> Routine {
        FrameCounter counter(live);
        co_await engine::NextFrame();
        // Destroys the owner while its own routine is executing. The current step still runs on to
        // the next wait, where the routine ends and its coroutine frame is released.
        engine::Destroy(m_owner->GetGameObject());
        m_log.push_back(m_owner->Name());  // the owner's memory lives until the end of the frame
        co_await engine::NextFrame();
        m_log.push_back("never");
    };
    m_owner->StartRoutine(body());
    RunTo(3);
    EXPECT_EQ(m_log, (std::vector<std::string>{"Owner"}));
    EXPECT_EQ(live, 0);
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndReachesTheErrorHandler) {
    int errors = 0;
    m_app.SetErrorHandler([&](std::exception_ptr) { ++errors; });
    auto body = []() -> Routine {
        co_await engine::NextFrame();
        // Thrown after a wait, so it surfaces while a frame is running and not out of
        // StartRoutine. The handler is called once, and the later frames report nothing more.
        throw std::runtime_error("routine failed");
    };
    RoutineHandle h = m_owner->StartRoutine(body());
    RunTo(3);
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(m_owner->IsRoutineRunning(h));
}

}  // namespace
