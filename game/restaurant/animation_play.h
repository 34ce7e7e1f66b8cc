// AnimationPlay: lets the scene content (an animation or button event) start the default clip of the
// object's keyframe animation.
#pragma once

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class Animation;
}

namespace Hamburg {

class AnimationPlay : public engine::Component {
public:
    // Plays the default clip of the object's animation, when it has one.
    void Play();

    // No template fields.
    void ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) override;

protected:
    void Start() override;

private:
    engine::Ref<engine::Animation> m_Animation;
};

}  // namespace Hamburg
