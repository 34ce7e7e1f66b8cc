// HeadlessHarness set-up and stepping.
#include "tests/support/headless_harness.h"

#include "engine/random.h"
#include "engine/sprite_atlas_manager.h"

namespace testsupport {

// Sprite atlases and the random generator are static state shared between tests, so both are reset
// before a test uses them; m_Backend initialises last because it takes the application and input.
HeadlessHarness::HeadlessHarness(bool touchSupported)
    : m_Input(touchSupported), m_Backend(m_Application, false, &m_Input) {
    engine::SpriteAtlasManager::Clear();
    engine::Random::Seed(0);
}

HeadlessHarness::~HeadlessHarness() { engine::SpriteAtlasManager::Clear(); }

void HeadlessHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i) m_Backend.Step();
}

// Run takes an end time, not a duration: at 2.0 simulated seconds, StepSeconds(0.5) runs to 2.5.
void HeadlessHarness::StepSeconds(double seconds) { m_Backend.Run(m_Backend.Seconds() + seconds); }

void HeadlessHarness::SetNow(const engine::DateTime& moment) { engine::Clock::SetFixed(moment); }

void HeadlessHarness::Seed(std::uint64_t seed) { engine::Random::Seed(seed); }

}  // namespace testsupport
