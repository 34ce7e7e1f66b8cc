// Reward particles pulled to their target, one more released every second frame.
#include "game/ui/par_move.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/rect_transform.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui_field_reader.h"

namespace Quillory {

// Moves live particles toward a stored point by rewriting their positions each frame. Play resets
// the counters and factors, SetTarget stores the point, and Update releases, moves and finally
// clears the particles. The particle and factor buffers share one index and are kept at the
// system's particle limit.
void ParMove::ReadFields(const nlohmann::json& fields, engine::PrefabReader& /*reader*/) {
    engine::RejectUnknownFields(fields, {});
}

void ParMove::Awake() {
    par = GetComponent<engine::ParticleSystem>();
    FitBuffers();
}

void ParMove::FitBuffers() {
    const engine::ParticleSystem* system = par.Get();
    const auto size = static_cast<std::size_t>(system ? system->MaxParticles() : 0);
    if (arrPar.size() != size) arrPar.resize(size);
    // Resizing keeps the factors of particles already on their way; only Play sets them back to 0.
    if (speed.size() != size) speed.resize(size, 0.0f);
}

void ParMove::Play() {
    cnt = 0;
    movingCnt = 0;
    flag = 0;
    FitBuffers();
    std::fill(speed.begin(), speed.end(), 0.0f);
    if (engine::ParticleSystem* system = par.Get(); system != nullptr && system->IsStopped()) system->Play(true);
}

void ParMove::SetTarget(const engine::Transform* t) {
    // The position is copied once, so later movement of the transform is not followed; null keeps
    // the previous target.
    if (t != nullptr) target = t->Position();
    if (engine::ParticleSystem* system = par.Get()) system->SetSimulationSpace(engine::SimulationSpace::World);
}

void ParMove::Play(const engine::RectTransform* t) {
    SetTarget(t ? t->GetTransform() : nullptr);
    Play();
}

void ParMove::Update() {
    engine::ParticleSystem* system = par.Get();
    if (system == nullptr || !system->IsPlaying()) return;
    if (++cnt < BurstFrames) return;
    if (++flag % 2 == 1) ++movingCnt;

    FitBuffers();
    arrCount = system->GetParticles(arrPar);
    // Keeps the loop within the particles GetParticles filled in.
    movingCnt = std::min(movingCnt, arrCount);
    const float dt = engine::Time::DeltaTime();
    for (int i = 0; i < movingCnt; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        // The fraction applies to the remaining distance. With frames of 0.02 s the factors are
        // 0.02 and 0.04, leaving 0.98 * 0.96 = 0.9408 of the way after two frames.
        speed[slot] = std::min(speed[slot] + dt, 1.0f);
        arrPar[slot].position = engine::Vector3::Lerp(arrPar[slot].position, target, speed[slot]);
    }
    system->SetParticles(arrPar, arrCount);

    // The last index is released last, so it stands for the whole group. With a target height of
    // 10, a particle at 9.6 clears the effect and one at 9.5 does not.
    if (arrCount > 0 && target.y - arrPar[static_cast<std::size_t>(arrCount - 1)].position.y < 0.5f)
        system->Clear(true);
}

}  // namespace Quillory
