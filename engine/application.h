// Application: one engine instance - world, routines, clocks - and the main-loop frame. Tests create a
// fresh one per test; it becomes Application::Current() (used by GameObject::Create/Find and Time) for its
// lifetime and restores the previous current one when destroyed.
//
// RunFrame(realDelta), in this order:
//   0. clocks: frame count + 1; unscaled delta = realDelta; scaled delta = min(realDelta, maximum delta)
//      x time scale (so a stall never runs a burst); the fixed-tick accumulator gains the scaled delta;
//   1. PreFrame hooks (host callbacks, input snapshot), in registration order;
//   2. fixed ticks while the accumulator holds a whole tick: FixedUpdate of started components;
//   3. pending Start hooks;
//   4. the framework update (elapsed = scaled delta, realElapsed = unscaled delta);
//   5. Update hooks;
//   6. routines waiting for the next frame, N frames, seconds or a predicate;
//   7. Render hooks;
//   8. routines waiting for the end of the frame, EndOfFrame hooks, then deferred destroys are released.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/routine.h"
#include "engine/time.h"
#include "engine/world.h"

namespace engine {

enum class FrameStep { PreFrame, Render, EndOfFrame };

class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The most recently created live Application; null when none.
    static Application* Current();

    World& GetWorld() { return *m_world; }
    RoutineScheduler& Routines() { return *m_routines; }
    TimeState& Clock() { return m_time; }

    void RunFrame(double realDeltaSeconds);

    using HookId = int;
    HookId AddHook(FrameStep step, std::function<void()> hook);
    void RemoveHook(HookId id);  // harmless for unknown ids; may be called from inside a hook
    void SetFrameworkUpdate(std::function<void(float elapsed, float realElapsed)> update);

    // Exceptions escaping hooks and routines go here; without a handler they propagate out of RunFrame.
    void SetErrorHandler(std::function<void(std::exception_ptr)> handler);

    int TargetFrameRate() const { return m_targetFrameRate; }
    void SetTargetFrameRate(int fps) { m_targetFrameRate = fps > 0 ? fps : 30; }
    void Quit() { m_quitRequested = true; }
    bool QuitRequested() const { return m_quitRequested; }

private:
    struct Hook {
        HookId id;
        FrameStep step;
        std::function<void()> fn;
        bool removed;
    };
    void RunHooks(FrameStep step);

    TimeState m_time;
    std::unique_ptr<RoutineScheduler> m_routines;
    std::unique_ptr<World> m_world;
    std::vector<std::shared_ptr<Hook>> m_hooks;
    std::vector<std::shared_ptr<Hook>> m_hookScratch;  // RunHooks' list of the step's hooks, kept for reuse
    std::function<void(float, float)> m_frameworkUpdate;
    Application* m_previous = nullptr;
    HookId m_nextHookId = 1;
    int m_targetFrameRate = 30;
    bool m_quitRequested = false;
};

}  // namespace engine
