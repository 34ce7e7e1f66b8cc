// ParticleSystem: emits and simulates point particles as data (the window backend draws them).
//
// A cycle lasts `duration` seconds; while emitting, the system emits rateOverTime particles per second and
// each burst's count when the cycle passes the burst's time; a looping system starts a new cycle at the end
// of one, a non-looping one stops emitting there. New particles start at the system's position with a
// random direction in the x-y plane at the start speed, with the start lifetime, size and colour (a [min,
// max] lifetime, speed or size draws from engine::Random, so runs with one seed are alike); no more than
// maxParticles live at once. Particles move by their velocity and die when their lifetime runs out. In
// Local space positions are relative to the system's transform (they follow it); in World space they are
// world positions. The system advances in its Update (scaled time).
//
// States: Play starts emitting (a new cycle unless it is emitting already). IsPlaying stays true until the
// system has stopped emitting (by Stop or at the end of a non-looping cycle) and, after a natural end, until
// its last particle has died; Stop ends IsPlaying at once and lets the particles die out (or clears them
// with StopEmittingAndClear). IsStopped: not playing and no particle alive. With stopAction Destroy the
// object is destroyed once a system that played is stopped.
//
// A system with nothing to do (not playing, no particle alive, no stop action pending) asks the world for no
// updates until something gives it work again (Play, SetParticles, SetStopAction).
//
// Template fields: "duration" (> 0), "looping", "startLifetime", "startSpeed", "startSize" (a number or
// [min, max], >= 0), "startColor", "maxParticles" (>= 0), "simulationSpace" ("Local" | "World"),
// "playOnAwake" (plays whenever the component is enabled, default true), "stopAction" ("None" | "Destroy"),
// "rateOverTime" (>= 0), "bursts" ([{"time": t, "count": n}], t in [0, duration), n >= 0).
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

enum class SimulationSpace { Local, World };
enum class StopAction { None, Destroy };
enum class StopBehavior { StopEmitting, StopEmittingAndClear };

struct Particle {
    Vector3 position;
    Vector3 velocity;  // units per second
    float remainingLifetime = 0.0f;
    float startLifetime = 0.0f;
    float size = 1.0f;
    Color color = Color::White();
};

// A constant (min == max) or a range drawn uniformly.
struct MinMaxValue {
    float min = 0.0f;
    float max = 0.0f;
    float Draw() const;
};

struct ParticleBurst {
    float time = 0.0f;
    int count = 0;
};

class ParticleSystem : public Component {
public:
    ParticleSystem() { SetWantsUpdate(false); }  // idle until played

    // --- settings ---
    float Duration() const { return m_Settings.duration; }
    void SetDuration(float seconds) { m_Settings.duration = seconds > 0.0f ? seconds : m_Settings.duration; }
    bool Looping() const { return m_Settings.looping; }
    void SetLooping(bool on) { m_Settings.looping = on; }
    MinMaxValue StartLifetime() const { return m_Settings.startLifetime; }
    void SetStartLifetime(MinMaxValue v) { m_Settings.startLifetime = v; }
    MinMaxValue StartSpeed() const { return m_Settings.startSpeed; }
    void SetStartSpeed(MinMaxValue v) { m_Settings.startSpeed = v; }
    MinMaxValue StartSize() const { return m_Settings.startSize; }
    void SetStartSize(MinMaxValue v) { m_Settings.startSize = v; }
    const Color& StartColor() const { return m_Settings.startColor; }
    void SetStartColor(const Color& c) { m_Settings.startColor = c; }
    int MaxParticles() const { return m_Settings.maxParticles; }
    void SetMaxParticles(int count) { m_Settings.maxParticles = count > 0 ? count : 0; }
    SimulationSpace GetSimulationSpace() const { return m_Settings.simulationSpace; }
    void SetSimulationSpace(SimulationSpace space) { m_Settings.simulationSpace = space; }
    bool PlayOnAwake() const { return m_Settings.playOnAwake; }
    void SetPlayOnAwake(bool on) { m_Settings.playOnAwake = on; }
    engine::StopAction GetStopAction() const { return m_Settings.stopAction; }
    void SetStopAction(engine::StopAction action) {
        m_Settings.stopAction = action;
        RefreshWantsUpdate();
    }
    float RateOverTime() const { return m_Settings.rateOverTime; }
    void SetRateOverTime(float perSecond) { m_Settings.rateOverTime = perSecond > 0.0f ? perSecond : 0.0f; }
    const std::vector<ParticleBurst>& Bursts() const { return m_Settings.bursts; }
    void SetBursts(std::vector<ParticleBurst> bursts) { m_Settings.bursts = std::move(bursts); }

    // --- control (withChildren: also the systems on the objects below) ---
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Clear(bool withChildren = true);

    bool IsPlaying() const { return m_Playing; }
    bool IsEmitting() const { return m_Emitting; }
    bool IsStopped() const { return !m_Playing && m_Particles.empty(); }
    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }
    // Seconds into the current cycle.
    float Time() const { return m_Time; }

    // Copies up to buffer.size() live particles; returns how many were copied.
    int GetParticles(std::span<Particle> buffer) const;
    // Replaces the live particles by the first `count` of the buffer (at most maxParticles); particles
    // whose remaining lifetime is 0 or less are dropped.
    void SetParticles(std::span<const Particle> buffer, int count);

    void ReadFields(const nlohmann::json& fields, PrefabReader& reader) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    // Ages and moves the particles, then emits for dt seconds of the cycle.
    void Simulate(float dt);
    void Emit(int count);
    // Updates are wanted while an update could change something: playing (emitting or waiting for the last
    // particle), particles alive, or the destroy stop action still to be taken.
    void RefreshWantsUpdate() {
        SetWantsUpdate(m_Playing || !m_Particles.empty() ||
                       (m_Settings.stopAction == engine::StopAction::Destroy && m_HasPlayed));
    }
    std::vector<ParticleSystem*> Systems(bool withChildren, bool includeInactive);

    // The settings, which the template fields set all together.
    struct Settings {
        float duration = 5.0f;
        bool looping = true;
        MinMaxValue startLifetime{5.0f, 5.0f};
        MinMaxValue startSpeed{5.0f, 5.0f};
        MinMaxValue startSize{1.0f, 1.0f};
        Color startColor = Color::White();
        int maxParticles = 1000;
        SimulationSpace simulationSpace = SimulationSpace::Local;
        bool playOnAwake = true;
        engine::StopAction stopAction = engine::StopAction::None;
        float rateOverTime = 10.0f;
        std::vector<ParticleBurst> bursts;
    };
    Settings m_Settings;

    std::vector<Particle> m_Particles;
    bool m_Playing = false;
    bool m_Emitting = false;
    bool m_HasPlayed = false;  // for the stop action
    float m_Time = 0.0f;
    float m_EmitCarry = 0.0f;  // fraction of a particle owed by the rate
};

}  // namespace engine
