// The clocks of one Application: scaled and unscaled frame deltas, the fixed tick, the time scale and the
// frame counter. Application::RunFrame advances them; game code reads them through the static Time facade,
// which looks at the current Application (Application::Current()) and sees neutral values without one.
#pragma once

#include <cstdint>

namespace engine {

// Values of one Application's clocks. Times are doubles so that hours of 1/30 s steps do not drift.
struct TimeState {
    double time = 0.0;               // scaled seconds since the first frame
    double unscaledTime = 0.0;       // unscaled seconds since the first frame
    double fixedTime = 0.0;          // scaled time of the last fixed tick
    double fixedAccumulator = 0.0;   // scaled time not yet consumed by fixed ticks
    float deltaTime = 0.0f;          // scaled, clamped delta of this frame
    float unscaledDeltaTime = 0.0f;  // real delta of this frame (not clamped)
    float fixedDeltaTime = 0.02f;    // fixed tick length (scaled seconds per tick)
    float timeScale = 1.0f;
    float maximumDeltaTime = 0.1f;    // clamp of the real frame delta before scaling
    std::int64_t frameCount = 0;      // frames begun; 1 during the first frame
    std::int64_t fixedTickCount = 0;  // fixed ticks run so far
    int fixedTicksThisFrame = 0;
    bool inFixedStep = false;  // true while the fixed-tick hooks run
};

class Time {
public:
    // Scaled delta of this frame; inside a fixed tick it is the fixed tick length. Inline: every animated
    // component reads it each frame.
    static float DeltaTime() {
        const TimeState& t = State();
        return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
    }
    static float UnscaledDeltaTime() { return State().unscaledDeltaTime; }
    static float FixedDeltaTime() { return State().fixedDeltaTime; }
    static void SetFixedDeltaTime(float seconds);  // ignored unless > 0
    static float TimeScale();
    static void SetTimeScale(float scale);  // negative values become 0
    static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);  // ignored unless > 0
    static double TimeSinceStart();                  // scaled ("time")
    static double UnscaledTime();
    static double FixedTime();
    static std::int64_t FrameCount();
    static int FixedTicksThisFrame();
    static bool InFixedTimeStep();

    // The current Application's state (a neutral static one when none exists).
    static TimeState& State() { return s_current != nullptr ? *s_current : Neutral(); }

private:
    friend class Application;
    static TimeState& Neutral();
    inline static TimeState* s_current = nullptr;  // the current Application's clocks, kept by Application
};

}  // namespace engine
