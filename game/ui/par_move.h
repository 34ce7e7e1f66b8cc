// ParMove: the behaviour on a reward effect's root, next to its particle system, that pulls the particles
// to a target (the coin or diamond icon of a status bar).
//
// After Play the particles burst out undisturbed for 15 frames; from the 16th frame on one more particle
// (from index 0) is released every second frame, so particle k starts on frame 16 + 2k. Each frame a
// released particle's factor grows by the frame time (up to 1) and the particle moves that fraction of the
// way to the target. Once the last live particle has come within 0.5 below the target's height (or above
// it), all particles are cleared and the effect is free again. SetTarget switches the system to world
// simulation space, so particles already emitted do not follow the effect's object.
//
// No template fields.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/particle_system.h"
#include "engine/ref.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace Quillory {

class ParMove : public engine::Component {
public:
    static constexpr const char* TypeName = "Quillory.ParMove";
    // Frames of the undisturbed burst, counted from Play.
    static constexpr int BurstFrames = 16;

    // Starts counting again from frame 0 and plays the system (with its children) when it is stopped.
    void Play();
    // The particles fly to the transform's world position from now on.
    void SetTarget(const engine::Transform* t);
    void Play(const engine::RectTransform* t);

    const engine::Vector3& Target() const { return target; }

    void ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) override;

protected:
    void Awake() override;
    void Update() override;

private:
    // Buffers as large as the system's particle limit.
    void FitBuffers();

    engine::Ref<engine::ParticleSystem> par;
    std::vector<engine::Particle> arrPar;
    int arrCount = 0;
    engine::Vector3 target;
    std::vector<float> speed;
    int cnt = 0;
    int movingCnt = 0;
    int flag = 0;
};

}  // namespace Quillory
