// Timed routines: C++20 coroutines owned by a component.
//
//   engine::Routine Blink() {
//       while (true) { co_await engine::WaitSeconds(0.5f); Toggle(); }
//   }
//   m_blink = StartRoutine(Blink());   // first step runs here, up to the first co_await
//   StopRoutine(m_blink);              // harmless when finished or empty
//
// A Routine can co_await only the wait types below and another Routine (a nested routine: it runs at once
// as part of the caller and the caller continues when it returns).
//
// When a wait resumes (the numbered frame steps of Application::RunFrame, listed in application.h):
//   NextFrame()          step 6 of the next frame.
//   WaitFrames(n)        step 6 of the n-th next frame (n <= 1 behaves as NextFrame).
//   WaitSeconds(s)       step 6 of the first later frame whose scaled time reaches the wait's start + s
//                        (1e-6 s tolerance). Scaled: time scale 0 holds it. WaitSeconds(0) therefore
//                        resumes at the next frame like NextFrame - no wait resumes inside the frame it
//                        began in; a caller that needs "at once" runs the step itself.
//   WaitSecondsRealtime  as WaitSeconds on unscaled time.
//   WaitUntil(pred)      step 6 of the first later frame on which pred() is true.
//   EndOfFrame()         step 8 of this frame; awaited during step 8 itself, step 8 of the next frame.
//
// A routine ends when it returns, when stopped by handle (also from inside itself: it then runs on to its
// next co_await and ends there; its coroutine frame is never destroyed while it runs), when its owner's
// routines are all stopped, and when the owner stops being active and enabled (disabled, deactivated in
// the hierarchy, destroyed). Starting a routine on an owner that is not active and enabled does nothing
// and returns an empty handle. An exception escaping a routine ends it and is passed to the
// Application's error handler (rethrown out of RunFrame when none is set).
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Component;
struct TimeState;
class RoutineScheduler;

namespace detail {
struct RoutineRecord;
}

// Wait requests, used as `co_await engine::WaitSeconds(2)`.
struct NextFrame {};
struct EndOfFrame {};
struct WaitFrames {
    int frames = 1;
    explicit WaitFrames(int n) : frames(n) {}
};
struct WaitSeconds {
    float seconds = 0.0f;
    explicit WaitSeconds(float s) : seconds(s) {}
};
struct WaitSecondsRealtime {
    float seconds = 0.0f;
    explicit WaitSecondsRealtime(float s) : seconds(s) {}
};
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
};

// The coroutine type of a routine. Move-only; owns its coroutine frame until started.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        int kind;
        double amount;
        std::function<bool()> predicate;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle h);
        void await_resume() const noexcept {}
    };
    struct NestedAwaiter {
        Handle child;
        explicit NestedAwaiter(Handle c) : child(c) {}
        NestedAwaiter(NestedAwaiter&& o) noexcept : child(std::exchange(o.child, {})) {}
        NestedAwaiter(const NestedAwaiter&) = delete;
        ~NestedAwaiter();
        bool await_ready() const noexcept { return !child; }
        std::coroutine_handle<> await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::RoutineRecord* record = nullptr;
        Handle continuation;  // parent of a nested routine

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        WaitAwaiter await_transform(NextFrame) { return {0, 1, nullptr}; }
        WaitAwaiter await_transform(WaitFrames w) { return {1, static_cast<double>(w.frames), nullptr}; }
        WaitAwaiter await_transform(WaitSeconds w) { return {2, w.seconds, nullptr}; }
        WaitAwaiter await_transform(WaitSecondsRealtime w) { return {3, w.seconds, nullptr}; }
        WaitAwaiter await_transform(WaitUntil w) { return {4, 0, std::move(w.predicate)}; }
        WaitAwaiter await_transform(EndOfFrame) { return {5, 0, nullptr}; }
        NestedAwaiter await_transform(Routine&& nested) { return NestedAwaiter(nested.Release()); }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : m_handle(o.Release()) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(m_handle); }
    Handle Release() noexcept;

private:
    explicit Routine(Handle h) : m_handle(h) {}
    Handle m_handle;
};

// Names a started routine. Empty (false) when the start did nothing. Stale handles are harmless.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// Runs every routine of one Application. Components reach it through StartRoutine/StopRoutine.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const TimeState& time);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the first step now; see the header comment for an owner that is not active and enabled.
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(Component* owner);
    // True while the routine has not ended (also while it waits).
    bool IsRunning(RoutineHandle handle) const;
    // Routines that have not ended.
    std::size_t Count() const { return m_liveCount; }

    // Step 6: routines waiting for the next frame, N frames, seconds or a predicate.
    void StepFrameWaits();
    // Step 8: routines waiting for the end of the frame; then frees ended routines.
    void StepEndOfFrame();

    // Receives exceptions that escape routines; without one they are rethrown.
    void SetErrorHandler(std::function<void(std::exception_ptr)> handler) { m_onError = std::move(handler); }

    // Used by the awaiters (routine.cpp): records the wait and queues the routine.
    void Suspend(detail::RoutineRecord* record, int kind, double amount, std::function<bool()> predicate);

private:
    void Resume(detail::RoutineRecord* record);
    void StopRecord(detail::RoutineRecord* record);
    void End(detail::RoutineRecord* record);
    bool Ready(detail::RoutineRecord* record);
    void Fail(detail::RoutineRecord* record, std::exception_ptr error);
    void Collect();

    const TimeState& m_time;
    std::uint64_t m_nextId = 1;
    std::size_t m_liveCount = 0;
    std::unordered_map<std::uint64_t, std::unique_ptr<detail::RoutineRecord>> m_records;
    std::vector<detail::RoutineRecord*> m_frameWaiters;
    std::vector<detail::RoutineRecord*> m_endOfFrameWaiters;
    std::vector<detail::RoutineRecord*> m_stepping;            // the frame waits being stepped
    std::vector<detail::RoutineRecord*> m_endOfFrameStepping;  // the end-of-frame waits being stepped
    std::vector<std::unique_ptr<detail::RoutineRecord>> m_garbage;
    std::function<void(std::exception_ptr)> m_onError;
};

}  // namespace engine
