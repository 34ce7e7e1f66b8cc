// HeadlessHarness: a fresh engine Application on the headless backend for one test. It steps frames on the
// simulated clock, fixes the local date-time, seeds the random generator, feeds taps through scripted input
// and captures every log line. Engine state that outlives an Application (known sprite atlases, the clock)
// is reset on construction and destruction.
#pragma once

#include <cstdint>

#include "backends/headless/headless_backend.h"
#include "engine/application.h"
#include "engine/date_time.h"
#include "engine/input.h"
#include "engine/math.h"
#include "framework/log.h"

namespace testsupport {

class HeadlessHarness {
public:
    // The random generator is seeded with 0 unless the test seeds it itself.
    explicit HeadlessHarness(bool touchSupported = false);
    ~HeadlessHarness();
    HeadlessHarness(const HeadlessHarness&) = delete;
    HeadlessHarness& operator=(const HeadlessHarness&) = delete;

    engine::Application& App() { return m_Application; }
    backends::HeadlessBackend& Backend() { return m_Backend; }

    void Step(int frames = 1);
    // Runs the frames that fill this many more simulated seconds (to the nearest frame).
    void StepSeconds(double seconds);

    // The local date-time from now on; it then advances with the simulated frames.
    void SetNow(const engine::DateTime& moment);
    void Seed(std::uint64_t seed);

    engine::ScriptedInput& Input() { return m_Input; }
    // A tap at a screen point (pixels, origin bottom-left) in the next frame.
    void Tap(engine::Vector2 screenPosition) { m_Input.Tap(screenPosition); }

    const framework::LogCapture& Log() const { return m_Log; }

private:
    framework::LogCapture m_Log;
    engine::ScriptedInput m_Input;
    engine::Application m_Application;
    backends::HeadlessBackend m_Backend;
};

}  // namespace testsupport
