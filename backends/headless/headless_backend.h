// The headless backend: no window, no sound. It drives an Application with frames of 1/target-frame-rate
// seconds (1/30 s for the game) on a simulated clock, back to back, or paced to the wall clock with
// realtime. On the simulated clock the local date-time (engine::Clock) starts at the machine's local time and
// advances by exactly the simulated seconds, so a run's outcome depends only on its seed and inputs; in
// realtime it is the machine's clock.
//
// Each frame's pre-frame step snapshots input from the given source (none: no input, no touch).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/application.h"
#include "engine/input.h"

namespace backends {

class HeadlessBackend {
public:
    explicit HeadlessBackend(engine::Application& application, bool realtime = false,
                             engine::IInputSource* input = nullptr);
    ~HeadlessBackend();
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    // Runs one frame.
    void Step();
    // Runs frames until `seconds` of simulated time have passed (to the nearest frame), the application
    // asks to quit or stop() turns true (checked before each frame); without seconds, until one of the last two.
    void Run(std::optional<double> seconds, const std::function<bool()>& stop = {});

    std::int64_t Frames() const { return m_Frames; }
    // Simulated seconds run so far (300 frames at 30 per second are exactly 10).
    double Seconds() const;

private:
    engine::Application& m_Application;
    bool m_Realtime;
    engine::Application::HookId m_InputHook;
    std::int64_t m_Frames = 0;
    // Seconds of the frames run at earlier frame rates, then the frames run at the current one.
    double m_SecondsBeforeRate = 0;
    int m_Rate = 0;
    std::int64_t m_FramesAtRate = 0;
};

}  // namespace backends
