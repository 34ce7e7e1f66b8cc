// ParticleSystem: emission, simulation, states and the particle buffer.
#include "engine/particle_system.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/ui_field_reader.h"

namespace engine {

// Runs the life of a particle buffer: Play opens a cycle, Update hands the frame's time to
// Simulate, and Simulate ages the old particles before it calls Emit for bursts and rate. The
// playing and emitting flags, the cycle time and the buffer are shared by these steps, and the
// calls that change them from outside end in RefreshWantsUpdate, so the world knows whether
// updates are needed. ReadFields replaces the settings in one assignment. Draw takes a random
// number only for a real range, so turning a constant into a range shifts the later draws of a
// seeded run.
float MinMaxValue::Draw() const { return min == max ? min : min + (max - min) * Random::Value(); }

// Without children, includeInactive has no effect: this system is returned whatever its state.
std::vector<ParticleSystem*> ParticleSystem::Systems(bool withChildren, bool includeInactive) {
    if (!withChildren) return {this};
    return GetComponentsInChildren<ParticleSystem>(includeInactive);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Systems(withChildren, false)) {
        // An emitting system keeps its running cycle. One that has stopped emitting but still has
        // live particles starts a new cycle and keeps those particles, as the buffer is not
        // cleared here.
        if (system->m_Emitting) continue;
        system->m_Playing = true;
        system->m_Emitting = true;
        system->m_HasPlayed = true;
        system->m_Time = 0.0f;
        system->m_EmitCarry = 0.0f;
        system->RefreshWantsUpdate();
    }
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    // Stop and Clear reach inactive systems too, while Play skips them. m_HasPlayed is left set,
    // so a pending destroy action still gets updates until the last particle is gone.
    for (ParticleSystem* system : Systems(withChildren, true)) {
        system->m_Playing = false;
        system->m_Emitting = false;
        if (behavior == StopBehavior::StopEmittingAndClear) system->m_Particles.clear();
        system->RefreshWantsUpdate();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Systems(withChildren, true)) {
        system->m_Particles.clear();
        // An emitting system goes on playing and fills up again. One that no longer emits was only
        // waiting for its last particle, so its play ends here.
        if (!system->m_Emitting) system->m_Playing = false;
        system->RefreshWantsUpdate();
    }
}

int ParticleSystem::GetParticles(std::span<Particle> buffer) const {
    const std::size_t n = std::min(buffer.size(), m_Particles.size());
    std::copy_n(m_Particles.begin(), n, buffer.begin());
    return static_cast<int>(n);
}

void ParticleSystem::SetParticles(std::span<const Particle> buffer, int count) {
    // A negative count becomes 0 before the cast, as -1 would turn into a huge unsigned number.
    // With a buffer of 10, count 4 and maxParticles 3, the first 3 entries are looked at; dropped
    // ones are not made up for by later entries.
    const std::size_t n = std::min({buffer.size(), static_cast<std::size_t>(std::max(count, 0)),
                                    static_cast<std::size_t>(m_Settings.maxParticles)});
    m_Particles.clear();
    for (std::size_t i = 0; i < n; ++i)
        if (buffer[i].remainingLifetime > 0.0f) m_Particles.push_back(buffer[i]);
    // An idle system gets no updates, so without this the new particles would never move or age.
    // The playing flag stays as it was.
    RefreshWantsUpdate();
}

void ParticleSystem::Emit(int count) {
    const Vector3 origin =
        m_Settings.simulationSpace == SimulationSpace::World ? GetTransform()->Position() : Vector3::Zero();
    // The limit is tested before each particle. What does not fit is lost, not emitted later: with
    // 998 alive and a limit of 1000, a burst of 10 adds 2.
    for (int i = 0; i < count && static_cast<int>(m_Particles.size()) < m_Settings.maxParticles; ++i) {
        Particle p;
        // The draws run in the order angle, speed, lifetime, size; another order would change what
        // a given seed produces. A random value of 0.25 gives a quarter turn, so the particle
        // flies along +y.
        const float angle = 2.0f * Mathf::PI * Random::Value();
        const float speed = m_Settings.startSpeed.Draw();
        p.position = origin;
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed, 0.0f};
        p.startLifetime = p.remainingLifetime = m_Settings.startLifetime.Draw();
        p.size = m_Settings.startSize.Draw();
        p.color = m_Settings.startColor;
        if (p.remainingLifetime > 0.0f) m_Particles.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) return;
    if (!m_Emitting && m_Particles.empty()) {  // finished: nothing to move or emit
        m_Playing = false;
        return;
    }
    // Ageing comes before emission, so particles emitted further down start with their full
    // lifetime and at their origin, whatever the length of this step.
    std::erase_if(m_Particles, [dt](Particle& p) {
        p.remainingLifetime -= dt;
        p.position += p.velocity * dt;
        return p.remainingLifetime <= 0.0f;
    });
    float from = m_Time;
    float left = dt;
    // Each pass covers the part of dt up to the end of the cycle. With duration 5, time 4.9 and dt
    // 0.3, a looping system emits for 4.9 to 5.0, restarts at 0 and then emits for 0 to 0.2.
    while (m_Emitting && left > 0.0f) {
        const float to = std::min(from + left, m_Settings.duration);
        // The window includes its start and excludes its end, so a burst at 1.0 fires once when
        // steps meet there: not in 0.9 to 1.0, but in 1.0 to 1.1.
        for (const ParticleBurst& burst : m_Settings.bursts)
            if (burst.time >= from && burst.time < to) Emit(burst.count);
        // Whole particles are emitted and the fraction is kept. At 10 per second and steps of
        // 0.016 the carry grows by 0.16; the seventh step reaches 1.12, emits one and keeps 0.12.
        // The carry also survives the restart of a loop.
        m_EmitCarry += m_Settings.rateOverTime * (to - from);
        const int due = static_cast<int>(m_EmitCarry);
        m_EmitCarry -= static_cast<float>(due);
        Emit(due);
        left -= to - from;
        m_Time = to;
        if (to < m_Settings.duration) break;
        if (m_Settings.looping) {
            from = m_Time = 0.0f;
        } else {
            // This ends the loop as well, so the rest of dt emits nothing.
            m_Emitting = false;
        }
    }
    // Covers a cycle that ended in this very step with no particle left; otherwise the flag stays
    // set until a later step removes the last one.
    if (!m_Emitting && m_Particles.empty()) m_Playing = false;
}

void ParticleSystem::OnEnable() {
    // Only this system is started, as each system below has its own OnEnable and its own
    // playOnAwake setting.
    if (m_Settings.playOnAwake) Play(false);
}

void ParticleSystem::Update() {
    Simulate(Time::DeltaTime());
    // m_HasPlayed keeps a system that was never played from destroying its object, and clearing it
    // makes the action happen once per play. The memory lasts until the end of the frame, so the
    // refresh below can still use the members.
    if (m_Settings.stopAction == engine::StopAction::Destroy && m_HasPlayed && IsStopped()) {
        m_HasPlayed = false;
        Destroy(GetGameObject());
    }
    RefreshWantsUpdate();
}

namespace {

// The number 2 gives {2, 2} and [1, 3] gives {1, 3}, while [3, 1] and -1 fail. A missing or null
// key returns the fallback without the range check.
MinMaxValue ReadMinMax(const nlohmann::json& fields, std::string_view key, MinMaxValue fallback) {
    const nlohmann::json* v = PrefabReader::Field(fields, key);
    if (v == nullptr) return fallback;
    MinMaxValue out;
    if (v->is_number()) {
        out.min = out.max = v->get<float>();
    } else if (v->is_array() && v->size() == 2 && (*v)[0].is_number() && (*v)[1].is_number()) {
        out = {(*v)[0].get<float>(), (*v)[1].get<float>()};
    } else {
        PrefabReader::Fail(key, "expected a number or [min, max]");
    }
    if (out.min < 0.0f || out.max < out.min) PrefabReader::Fail(key, "expected 0 <= min <= max");
    return out;
}

}  // namespace

void ParticleSystem::ReadFields(const nlohmann::json& fields, PrefabReader& reader) {
    // Every field depends on the fields alone; the default duration a burst is checked against is the
    // same for every instance, as the component of a template is always freshly made.
    const Settings& read = reader.Decoded<Settings>(fields, [&] {
        static constexpr std::string_view kFields[] = {"duration",    "looping",    "startLifetime", "startSpeed",
                                                       "startSize",   "startColor", "maxParticles",  "simulationSpace",
                                                       "playOnAwake", "stopAction", "rateOverTime",  "bursts"};
        RejectUnknownFields(fields, {kFields});
        // Starting from the present settings lets absent keys keep their values.
        Settings out = m_Settings;
        // Duration has to be read before the bursts, whose times are checked against it.
        if (reader.Read(fields, "duration", out.duration) && out.duration <= 0.0f)
            PrefabReader::Fail("duration", "must be greater than 0");
        reader.Read(fields, "looping", out.looping);
        out.startLifetime = ReadMinMax(fields, "startLifetime", out.startLifetime);
        out.startSpeed = ReadMinMax(fields, "startSpeed", out.startSpeed);
        out.startSize = ReadMinMax(fields, "startSize", out.startSize);
        reader.Read(fields, "startColor", out.startColor);
        if (reader.Read(fields, "maxParticles", out.maxParticles) && out.maxParticles < 0)
            PrefabReader::Fail("maxParticles", "must not be negative");
        static constexpr std::pair<std::string_view, SimulationSpace> kSpaces[] = {{"Local", SimulationSpace::Local},
                                                                                   {"World", SimulationSpace::World}};
        ReadEnumField(reader, fields, "simulationSpace", kSpaces, out.simulationSpace);
        reader.Read(fields, "playOnAwake", out.playOnAwake);
        static constexpr std::pair<std::string_view, engine::StopAction> kActions[] = {
            {"None", engine::StopAction::None}, {"Destroy", engine::StopAction::Destroy}};
        ReadEnumField(reader, fields, "stopAction", kActions, out.stopAction);
        if (reader.Read(fields, "rateOverTime", out.rateOverTime) && out.rateOverTime < 0.0f)
            PrefabReader::Fail("rateOverTime", "must not be negative");
        if (const nlohmann::json* bursts = PrefabReader::Field(fields, "bursts")) {
            if (!bursts->is_array()) PrefabReader::Fail("bursts", "expected an array of {\"time\", \"count\"}");
            out.bursts.clear();
            for (const nlohmann::json& b : *bursts) {
                // The size test rejects extra keys, since both required ones are known to be
                // present by then.
                if (!b.is_object() || !b.contains("time") || !b["time"].is_number() || !b.contains("count") ||
                    !b["count"].is_number_integer() || b.size() != 2)
                    PrefabReader::Fail("bursts", "each burst is {\"time\": seconds, \"count\": particles}");
                const ParticleBurst burst{b["time"].get<float>(), b["count"].get<int>()};
                if (burst.time < 0.0f || burst.time >= out.duration || burst.count < 0)
                    PrefabReader::Fail("bursts", "a burst's time lies in [0, duration) and its count is >= 0");
                out.bursts.push_back(burst);
            }
        }
        return out;
    });
    // Reached only when every check has passed, as a failure throws; a bad template leaves the
    // settings unchanged.
    m_Settings = read;
}

}  // namespace engine
