// The animation starter plays its object's default clip, and does nothing on an object without animation.
#include "game/restaurant/animation_play.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/animation.h"
#include "engine/game_object.h"
#include "tests/support/headless_harness.h"

namespace Hamburg {
namespace {

// Checks that Play starts the clip set as default on the Animation of the same object, and that
// adding the starter and running a frame does not start it yet.
TEST(AnimationPlayTest, PlaysTheDefaultClipOfItsObject) {
    testsupport::HeadlessHarness harness;
    engine::GameObject* decoration = engine::GameObject::Create("Windmill");
    auto* animation = decoration->AddComponent<engine::Animation>();
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Turn";
    animation->AddClip(clip);
    animation->SetDefaultClip("Turn");
    auto* player = decoration->AddComponent<AnimationPlay>();
    harness.Step();

    EXPECT_FALSE(animation->IsPlaying());
    player->Play();
    EXPECT_TRUE(animation->IsPlaying("Turn"));

    // This object has no Animation, and nothing is asserted after the call: the test passes as
    // long as Play returns.
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<AnimationPlay>();
    harness.Step();
    bare->Play();
}

}  // namespace
}  // namespace Hamburg
