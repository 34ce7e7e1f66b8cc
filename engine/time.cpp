// Time: the static facade over the current Application's clocks.
#include "engine/time.h"

namespace engine {

// Gives access to the clock values of the current Application through State(), which falls back to
// a static default state when there is none.
TimeState& Time::Neutral() {
    static TimeState neutral;  // no Application: reads give the defaults
    // Reset on each call, so a time scale of 0 set without an Application reads as 1 again.
    neutral = TimeState{};
    return neutral;
}

void Time::SetFixedDeltaTime(float seconds) {
    if (seconds > 0.0f) State().fixedDeltaTime = seconds;
}
float Time::TimeScale() { return State().timeScale; }
// The comparison is false for a NaN too, which therefore also becomes 0.
void Time::SetTimeScale(float scale) { State().timeScale = scale > 0.0f ? scale : 0.0f; }
float Time::MaximumDeltaTime() { return State().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) {
    if (seconds > 0.0f) State().maximumDeltaTime = seconds;
}
double Time::TimeSinceStart() { return State().time; }
double Time::UnscaledTime() { return State().unscaledTime; }
double Time::FixedTime() { return State().fixedTime; }
std::int64_t Time::FrameCount() { return State().frameCount; }
int Time::FixedTicksThisFrame() { return State().fixedTicksThisFrame; }
bool Time::InFixedTimeStep() { return State().inFixedStep; }

}  // namespace engine
