// Particle systems: playing, emitting and stopped states, emission by rate and bursts, the particle
// buffer in world space, children, the destroy stop action, waking from rest, determinism, and template
// errors.
#include "engine/particle_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/random.h"
#include "engine/ui_registration.h"
#include "tests/support/headless_harness.h"

namespace {

using engine::GameObject;
using engine::Particle;
using engine::ParticleSystem;

// Runs particle systems in a headless harness and checks their states and particle counts after a
// known number of frames. Simulated time advances when Frames steps the harness, one frame being
// 1/30 s, so the expected counts follow from frame counts: 15 frames are 0.5 s, 30 are 1 s. Burst
// builds the system several tests start from, idle until Play is called. The derived fixture
// further down builds systems from template text and shares the same stepping. The harness is
// declared ahead of the object, so it exists when the object is created.
class ParticleSystemTest : public testing::Test {
protected:
    // A non-looping reward effect that waits to be played: 10 particles at once, living 0.5 s, over a 1 s
    // cycle. Added while the object is inactive, since a system plays when enabled by default.
    ParticleSystem* Burst(GameObject* object) {
        object->SetActive(false);
        auto* system = object->AddComponent<ParticleSystem>();
        system->SetPlayOnAwake(false);
        object->SetActive(true);
        system->SetLooping(false);
        system->SetDuration(1.0f);
        // With no rate the burst is the sole source, so ten is an exact count until the particles
        // die.
        system->SetRateOverTime(0.0f);
        system->SetBursts({{0.0f, 10}});
        system->SetStartLifetime({0.5f, 0.5f});
        system->SetStartSpeed({1.0f, 2.0f});
        return system;
    }

    void Frames(int n) { m_Harness.Step(n); }

    testsupport::HeadlessHarness m_Harness;
    GameObject* m_Object = GameObject::Create("P_GetReward_Coin");
};

TEST_F(ParticleSystemTest, ANonLoopingSystemPlaysUntilItsDurationAndItsLastParticleAreOver) {
    ParticleSystem* system = Burst(m_Object);
    EXPECT_TRUE(system->IsStopped());
    system->Play();
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_TRUE(system->IsEmitting());
    Frames(2);
    EXPECT_EQ(system->ParticleCount(), 10);
    Frames(15);  // 0.57 s: the particles have died, the cycle goes on
    EXPECT_EQ(system->ParticleCount(), 0);
    // IsEmitting follows the cycle and not the live particles: 0.57 s of a 1 s cycle have passed,
    // so it holds although the burst is spent and its particles are gone.
    EXPECT_TRUE(system->IsEmitting());
    EXPECT_FALSE(system->IsStopped());
    Frames(16);  // 1.1 s
    EXPECT_FALSE(system->IsEmitting());
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_TRUE(system->IsStopped());
}

TEST_F(ParticleSystemTest, StopEndsPlayingAtOnceAndTheParticlesDieOutUnlessCleared) {
    ParticleSystem* system = Burst(m_Object);
    system->Play();
    Frames(2);
    system->Stop();
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_FALSE(system->IsEmitting());
    EXPECT_FALSE(system->IsStopped());  // ten particles still alive
    // 18 frames since Play make 0.6 s, past the 0.5 s lifetime, so the last particle is gone and
    // the system counts as stopped.
    Frames(16);
    EXPECT_TRUE(system->IsStopped());

    system->Play();
    Frames(2);
    system->Stop(true, engine::StopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(system->IsStopped());
}

TEST_F(ParticleSystemTest, RateAndBurstsEmitPerCycleUpToTheMaximum) {
    auto* system = m_Object->AddComponent<ParticleSystem>();  // plays on awake, loops
    system->SetDuration(1.0f);
    system->SetRateOverTime(10.0f);
    // Longer than the 3 s simulated here, so nothing dies and the count equals what was emitted.
    system->SetStartLifetime({10.0f, 10.0f});
    system->SetBursts({{0.5f, 5}});
    Frames(30);
    // 10 from the rate plus 5 from the burst at 0.5 s; the tolerance covers a rate particle that
    // falls on either side of the last frame.
    EXPECT_NEAR(system->ParticleCount(), 15, 1);
    Frames(30);  // the second cycle repeats the burst
    EXPECT_NEAR(system->ParticleCount(), 30, 1);
    // A third cycle would bring the total to about 45, so the limit decides and the count is exact
    // again.
    system->SetMaxParticles(32);
    Frames(30);
    EXPECT_EQ(system->ParticleCount(), 32);
}

TEST_F(ParticleSystemTest, LiveParticlesAreReadAndWrittenInWorldSpace) {
    m_Object->GetTransform()->SetPosition({3, 4, 0});
    ParticleSystem* system = Burst(m_Object);
    system->SetSimulationSpace(engine::SimulationSpace::World);
    // Without speed the particles stay where they were born, so positions can be compared exactly.
    system->SetStartSpeed({0.0f, 0.0f});
    system->Play();
    Frames(1);
    std::vector<Particle> buffer(system->MaxParticles());
    const int count = system->GetParticles(buffer);
    ASSERT_EQ(count, 10);
    EXPECT_EQ(buffer[0].position, engine::Vector3(3, 4, 0));

    m_Object->GetTransform()->SetPosition({0, 0, 0});  // world particles stay where they are
    buffer[0].position = {7, 8, 0};
    buffer[1].remainingLifetime = 0.0f;  // dropped
    system->SetParticles(buffer, count);
    Frames(1);
    EXPECT_EQ(system->GetParticles(buffer), 9);
    EXPECT_EQ(buffer[0].position, engine::Vector3(7, 8, 0));
    // Slot 1 holds an untouched particle once the dropped one is gone, still at its point of birth
    // although the object is now at the origin.
    EXPECT_EQ(buffer[1].position, engine::Vector3(3, 4, 0));
    std::vector<Particle> small(2);
    // A buffer smaller than the live count limits the copy: nine are alive, two are returned.
    EXPECT_EQ(system->GetParticles(small), 2);
}

TEST_F(ParticleSystemTest, PlayAndClearReachTheSystemsBelowWhenAskedTo) {
    ParticleSystem* parent = Burst(m_Object);
    // Being parented to the first object puts this system in reach of the parent's Play and Clear
    // when they are called without false.
    ParticleSystem* child = Burst(GameObject::Create("P_stars_looping", m_Object->GetTransform()));
    parent->Play(false);
    EXPECT_FALSE(child->IsPlaying());
    parent->Play();
    EXPECT_TRUE(child->IsPlaying());
    Frames(2);
    parent->Clear(false);
    EXPECT_EQ(parent->ParticleCount(), 0);
    EXPECT_EQ(child->ParticleCount(), 10);
    parent->Clear();
    EXPECT_EQ(child->ParticleCount(), 0);
    EXPECT_TRUE(child->IsEmitting());  // clearing does not stop emission
}

TEST_F(ParticleSystemTest, TheDestroyStopActionRemovesTheObjectOnceStopped) {
    ParticleSystem* system = Burst(m_Object);
    system->SetStopAction(engine::StopAction::Destroy);
    // The Ref turns false once the object is destroyed, whereas the raw m_Object pointer would
    // dangle.
    engine::Ref<GameObject> object = m_Object;
    Frames(5);
    EXPECT_TRUE(object);  // never played
    system->Play();
    Frames(2);
    system->Stop();
    Frames(5);
    EXPECT_TRUE(object);  // particles still alive
    Frames(12);
    EXPECT_FALSE(object);
}

// A system at rest is left out of the frame's updates: what gives it work again must bring it back.
TEST_F(ParticleSystemTest, ASystemAtRestWakesForParticlesHandedToItAndForADestroyActionSetAfterItsEnd) {
    ParticleSystem* system = Burst(m_Object);
    Frames(2);  // never played
    std::vector<Particle> handed(1);
    handed[0].velocity = {3, 0, 0};
    // 0.1 s is three frames, so the particle is seen after one frame and gone after four.
    handed[0].remainingLifetime = 0.1f;
    system->SetParticles(handed, 1);
    Frames(1);
    std::vector<Particle> buffer(1);
    ASSERT_EQ(system->GetParticles(buffer), 1);
    EXPECT_NEAR(buffer[0].position.x, 0.1f, 1e-5f);  // moved for one frame
    Frames(3);
    EXPECT_EQ(system->ParticleCount(), 0);  // and died

    system->Play();
    Frames(40);  // the cycle and its particles are over
    ASSERT_TRUE(system->IsStopped());
    engine::Ref<GameObject> object = m_Object;
    system->SetStopAction(engine::StopAction::Destroy);
    Frames(1);
    EXPECT_FALSE(object);
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
    // Each run reseeds the shared generator before building a fresh system, so the x positions
    // depend on the seed alone.
    auto run = [&](std::uint64_t seed) {
        engine::Random::Seed(seed);
        ParticleSystem* system = Burst(GameObject::Create("Effect"));
        system->Play();
        Frames(3);
        std::vector<Particle> buffer(10);
        system->GetParticles(buffer);
        std::vector<float> xs;
        for (const Particle& p : buffer) xs.push_back(p.position.x);
        return xs;
    };
    const std::vector<float> first = run(7);
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
}

// Each parameter is a pair: the JSON of a system's fields, and a piece of text the resulting error
// must contain.
class ParticleTemplateTest : public ParticleSystemTest,
                             public testing::WithParamInterface<std::pair<const char*, const char*>> {
protected:
    // Wraps the fields in a one-component template, parses it and instantiates it. Parsing must
    // succeed even for bad fields, since their values are checked at instantiation, and that
    // second Result is returned for the caller to judge.
    engine::Result<GameObject*> Load(const std::string& fields) {
        // Needed before Parse, which rejects component types it cannot find in the registry.
        engine::RegisterPresentationTypes();
        const std::string text =
            R"({"name": "P_Touch", "components": [{"type": "engine.ParticleSystem", "fields": )" + fields + "}]}";
        auto prefab = engine::Prefab::Parse(text, "Assets/Game/Entities/Effect/P_Touch.prefab");
        EXPECT_TRUE(prefab.Ok()) << prefab.Error();
        return engine::Instantiate(*prefab.Value());
    }
};

TEST_F(ParticleTemplateTest, FieldsDescribeTheSystem) {
    auto loaded = Load(R"({"duration": 0.5, "looping": false, "startLifetime": [0.2, 0.4], "startSpeed": 3,
        "startSize": 0.5, "startColor": "#FFD087", "maxParticles": 20, "simulationSpace": "World",
        "playOnAwake": true, "stopAction": "Destroy", "rateOverTime": 0, "bursts": [{"time": 0, "count": 8}]})");
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    auto* system = loaded.Value()->GetComponent<ParticleSystem>();
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_EQ(system->GetSimulationSpace(), engine::SimulationSpace::World);
    Frames(2);
    EXPECT_EQ(system->ParticleCount(), 8);
    engine::Ref<GameObject> object = loaded.Value();
    // 32 frames make 1.07 s, past the 0.5 s cycle and the longest lifetime of 0.4 s, so the system
    // has stopped and destroyed its object.
    Frames(30);
    EXPECT_FALSE(object);
}

TEST_P(ParticleTemplateTest, BadFieldsFailTheLoadNamingTheAssetAndTheCause) {
    auto loaded = Load(GetParam().first);
    ASSERT_FALSE(loaded.Ok());
    EXPECT_NE(loaded.Error().find("P_Touch.prefab"), std::string::npos) << loaded.Error();
    EXPECT_NE(loaded.Error().find(GetParam().second), std::string::npos) << loaded.Error();
}

INSTANTIATE_TEST_SUITE_P(Cases, ParticleTemplateTest,
                         testing::Values(std::pair{R"({"duration": 0})", "duration"},
                                         std::pair{R"({"startLifetime": [2, 1]})", "min <= max"},
                                         std::pair{R"({"simulationSpace": "Screen"})", "unknown value \"Screen\""},
                                         std::pair{R"({"bursts": [{"time": 9, "count": 1}]})", "bursts"},
                                         std::pair{R"({"emission": 3})", "unknown field"}));

}  // namespace
