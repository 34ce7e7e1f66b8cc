// Reward particles: the release frames after Play, the pull to the target and the clear once the last one
// arrives.
#include <vector>

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/particle_system.h"
#include "engine/rect_transform.h"
#include "engine/transform.h"
#include "game/ui/par_move.h"
#include "tests/support/headless_harness.h"

namespace Quillory {
namespace {

// The burst is the only source of particles, and with speed 0 only ParMove can move them, so a
// change of y tells when a particle was released. Play starts the burst and gives the target; each
// harness step is then one frame of 1/30 s.
class ParMoveTest : public ::testing::Test {
protected:
    // A burst of particles that stand still (speed 0) and live long, at the origin; the target is 100 above.
    static constexpr int kCount = 5;

    ParMoveTest() {
        engine::GameObject* object = engine::GameObject::Create("P_GetReward_Coin");
        // Kept inactive while the components are added and set up, so that activation finds the
        // finished settings.
        object->SetActive(false);
        m_System = object->AddComponent<engine::ParticleSystem>();
        m_System->SetPlayOnAwake(false);
        m_System->SetLooping(false);
        m_System->SetDuration(0.1f);
        m_System->SetRateOverTime(0);
        m_System->SetStartSpeed({0, 0});
        // Ten seconds outlast the longest wait for arrival, 120 frames or 4 s, so no particle dies
        // on its way unless a test shortens this.
        m_System->SetStartLifetime({10, 10});
        m_System->SetMaxParticles(kCount);
        m_System->SetBursts({{0.0f, kCount}});
        m_Move = object->AddComponent<ParMove>();
        object->SetActive(true);
        m_Target = engine::GameObject::Create("Icon");
        m_Target->GetTransform()->SetPosition({0, 100, 0});
    }

    std::vector<engine::Particle> Particles() const {
        std::vector<engine::Particle> out(static_cast<std::size_t>(m_System->ParticleCount()));
        m_System->GetParticles(out);
        return out;
    }

    testsupport::HeadlessHarness m_Harness;
    engine::ParticleSystem* m_System = nullptr;
    ParMove* m_Move = nullptr;
    engine::GameObject* m_Target = nullptr;
};

TEST_F(ParMoveTest, ParticleKIsReleasedOnFrame16Plus2KAndMovesByTheFrameTime) {
    m_Move->Play(engine::RectTransform::Of(m_Target));
    EXPECT_EQ(m_System->GetSimulationSpace(), engine::SimulationSpace::World);
    EXPECT_TRUE(m_System->IsPlaying());
    const float dt = 1.0f / 30;
    // 0 means not yet moved; frames count from 1, so it can't be mistaken for a frame.
    std::vector<int> released(kCount, 0);
    std::vector<float> firstParticle;
    for (int frame = 1; frame <= 24; ++frame) {
        m_Harness.Step();
        const std::vector<engine::Particle> particles = Particles();
        ASSERT_EQ(particles.size(), static_cast<std::size_t>(kCount)) << frame;
        // The index is frame - 1: [15] is y after frame 16, 100 / 30 = 3.33, and [16] is y after
        // frame 17, 3.33 + 96.67 x 2 / 30 = 9.78.
        firstParticle.push_back(particles[0].position.y);
        for (int k = 0; k < kCount; ++k)
            if (released[k] == 0 && particles[k].position.y != 0.0f) {
                released[k] = frame;
                EXPECT_NEAR(particles[k].position.y, 100.0f * dt, 1e-3f) << k;
            }
    }
    EXPECT_EQ(released, (std::vector<int>{16, 18, 20, 22, 24}));
    // Its second step covers twice the frame time of what was left.
    EXPECT_NEAR(firstParticle[16], firstParticle[15] + (100.0f - firstParticle[15]) * 2 * dt, 1e-3f);
}

TEST_F(ParMoveTest, TheSystemIsClearedOnceTheLastParticleArrivesAndPlaysAgainAfterPlay) {
    m_Move->Play(engine::RectTransform::Of(m_Target));
    int frames = 0;
    // The cap of 120 turns a system that never stops into a failed expectation instead of an
    // endless loop.
    while (m_System->IsPlaying() && frames < 120) {
        m_Harness.Step();
        ++frames;
    }
    EXPECT_FALSE(m_System->IsPlaying());
    EXPECT_EQ(m_System->ParticleCount(), 0);
    EXPECT_GT(frames, 24);  // not before the last particle was released

    m_Move->Play();
    EXPECT_TRUE(m_System->IsPlaying());
    // One frame short of the first release on 16: particles still at the origin show that the
    // frame count started again with Play.
    m_Harness.Step(15);
    for (const engine::Particle& particle : Particles()) EXPECT_EQ(particle.position.y, 0.0f);
}

TEST_F(ParMoveTest, ASystemWhoseParticlesDiedEarlyIsLeftAlone) {
    // 0.1 s is three frames, so the particles are gone long before the first release.
    m_System->SetStartLifetime({0.1f, 0.1f});
    m_System->SetDuration(2.0f);
    m_Move->Play(engine::RectTransform::Of(m_Target));
    m_Harness.Step(30);
    EXPECT_EQ(m_System->ParticleCount(), 0);
    // Halfway through its 60 frames the system is empty yet still playing: having no particles
    // must not be taken for all of them having arrived.
    EXPECT_TRUE(m_System->IsPlaying());
    // Seventy frames in all pass the 2 s duration, and the system, which doesn't loop, ends by
    // itself.
    m_Harness.Step(40);
    EXPECT_FALSE(m_System->IsPlaying());
}

}  // namespace
}  // namespace Quillory
