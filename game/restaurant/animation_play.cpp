// AnimationPlay: finds the object's animation at start and plays its default clip on request.
#include "game/restaurant/animation_play.h"

#include "engine/animation.h"

namespace Hamburg {

void AnimationPlay::ReadFields(const nlohmann::json& /*fields*/, engine::PrefabReader& /*reader*/) {}

void AnimationPlay::Start() { m_Animation = GetComponent<engine::Animation>(); }

void AnimationPlay::Play() {
    if (engine::Animation* animation = m_Animation.Get()) animation->Play();
}

}  // namespace Hamburg
