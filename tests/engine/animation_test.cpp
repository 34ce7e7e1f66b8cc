// Keyframe clips: play, queue after the playing clips, stop, clip states, sampling, events calling methods
// by name, keyed values, and clip data in templates.
#include "engine/animation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation_methods.h"
#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/sprite_atlas_manager.h"
#include "engine/sprite_renderer.h"
#include "engine/type_registry.h"
#include "engine/ui_registration.h"
#include "tests/support/headless_harness.h"

namespace {

using engine::Animation;
using engine::AnimationClip;
using engine::GameObject;
using engine::Vector3;

// Receives the clips' events.
class ShowForm : public engine::Component {
public:
    void OnBossShrinkCompleted() { calls.push_back("shrunk"); }
    void OnHalfway() { calls.push_back("halfway"); }
    // Starts the clip named "Late" from inside another clip's event.
    void OnCue() { GetComponent<Animation>()->GetState("Late")->SetEnabled(true); }
    // Replaces the clip being played, from inside its own event.
    void OnSwap() {
        // Logged before the swap, so the log shows how often the event fired whatever the
        // replacement does to the playing clip.
        calls.push_back("swap");
        GetComponent<Animation>()->AddClip(replacement);
    }
    std::vector<std::string> calls;
    std::shared_ptr<const AnimationClip> replacement;
};

// Builds a clip from JSON text. Malformed JSON throws from nlohmann's parse and so fails the test
// that wrote it.
std::shared_ptr<const AnimationClip> Clip(const std::string& json) {
    return std::make_shared<const AnimationClip>(AnimationClip::Parse(nlohmann::json::parse(json)));
}

class AnimationTest : public testing::Test {
protected:
    AnimationTest() {
        // The types and method names are registered before any clip or template is read: templates
        // name components by type string and clip events name methods by the strings given here.
        engine::RegisterPresentationTypes();
        engine::RegisterComponent<ShowForm>("Tests.ShowForm");
        engine::AnimationMethods::Register<ShowForm>("OnBossShrinkCompleted", &ShowForm::OnBossShrinkCompleted);
        engine::AnimationMethods::Register<ShowForm>("OnHalfway", &ShowForm::OnHalfway);
        engine::AnimationMethods::Register<ShowForm>("OnSwap", &ShowForm::OnSwap);
        engine::AnimationMethods::Register<ShowForm>("OnCue", &ShowForm::OnCue);
        // The order of these three clips matters. The first one added becomes the default clip,
        // and the test of the index range relies on C_makebody standing before C_freebody.
        m_Animation->AddClip(Clip(R"({"name": "C_makebody", "length": 0.5, "wrapMode": "Once",
            "curves": [{"property": "Position", "keys": [{"time": 0, "value": [0, 0]}, {"time": 0.5, "value": [0, 1]}]}]})"));
        m_Animation->AddClip(Clip(R"({"name": "C_freebody", "length": 1, "wrapMode": "Loop",
            "curves": [{"property": "Scale", "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 1, "value": [2, 2, 2]}]}]})"));
        // The events are listed out of time order on purpose: the one at 0.5 s is still expected
        // before the one at 1 s. No wrapMode is given, and the queue test shows that such a clip
        // ends after one pass.
        m_Animation->AddClip(Clip(R"({"name": "Shrink", "length": 1, "events": [
            {"time": 1, "function": "OnBossShrinkCompleted"}, {"time": 0.5, "function": "OnHalfway"}]})"));
        m_Harness.Step(1);
    }

    // Frames of the harness clock (30 per second).
    void Frames(int n) { m_Harness.Step(n); }

    testsupport::HeadlessHarness m_Harness;
    // These initialisers run before the constructor body, so the components are added by C++ type
    // before their names are registered. The harness is declared first so that it exists when the
    // object is created. The pointers are plain references; the fixture deletes nothing through
    // them.
    GameObject* m_Object = GameObject::Create("C_makebody");
    Animation* m_Animation = m_Object->AddComponent<Animation>();
    ShowForm* m_Form = m_Object->AddComponent<ShowForm>();
};

TEST_F(AnimationTest, AOnceClipWritesItsLastValuesThenStopsAndRewinds) {
    EXPECT_EQ(m_Animation->DefaultClip(), "C_makebody");  // the first clip added
    ASSERT_TRUE(m_Animation->Play());
    Frames(6);  // 0.2 s
    EXPECT_TRUE(m_Animation->IsPlaying("C_makebody"));
    // 0.2 s of a 0.5 s rise from 0 to 1 gives 0.4.
    EXPECT_NEAR(m_Object->GetTransform()->LocalPosition().y, 0.4f, 0.01f);
    // 16 frames make 0.53 s, past the end at 0.5 s. The object must sit exactly on the last key
    // even though no frame falls on that time, and the rewind of the state to 0 must not write the
    // first key back.
    Frames(10);
    EXPECT_FALSE(m_Animation->IsPlaying());
    EXPECT_EQ(m_Object->GetTransform()->LocalPosition(), Vector3(0, 1, 0));
    EXPECT_EQ(m_Animation->GetState("C_makebody")->Time(), 0.0f);
    // An unknown name is reported by the return value.
    EXPECT_FALSE(m_Animation->Play("Missing"));
}

TEST_F(AnimationTest, QueuedClipsWaitForThePlayingOnesAndRepeatedQueuingDoesNotPileUp) {
    m_Animation->Play("C_makebody");
    for (int i = 0; i < 10; ++i) {
        // Ten requests are made while C_makebody plays for 0.33 s. They must leave a single entry
        // in the queue.
        m_Animation->PlayQueued("Shrink");  // as code that queues every frame
        Frames(1);
    }
    EXPECT_TRUE(m_Animation->IsPlaying("C_makebody"));
    EXPECT_FALSE(m_Animation->IsPlaying("Shrink"));
    Frames(6);  // C_makebody (0.5 s) has ended
    EXPECT_FALSE(m_Animation->IsPlaying("C_makebody"));
    EXPECT_TRUE(m_Animation->IsPlaying("Shrink"));
    // Slightly more than Shrink's one second. Had the requests piled up, another pass would now be
    // playing and its events would extend the log.
    Frames(31);
    EXPECT_FALSE(m_Animation->IsPlaying());  // played once, not ten times
    EXPECT_EQ(m_Form->calls, (std::vector<std::string>{"halfway", "shrunk"}));

    m_Animation->PlayQueued("C_freebody");  // nothing plays: starts at once
    EXPECT_TRUE(m_Animation->IsPlaying("C_freebody"));
    m_Animation->PlayQueued("C_makebody");
    Frames(90);  // a looping clip never finishes, so the queued clip waits
    EXPECT_FALSE(m_Animation->IsPlaying("C_makebody"));
    // Stopping the loop by name leaves the queue alone: the waiting clip starts in the next frame.
    m_Animation->Stop("C_freebody");
    Frames(1);
    EXPECT_TRUE(m_Animation->IsPlaying("C_makebody"));
}

TEST_F(AnimationTest, PlayStopsTheOthersAndKeepsTheTimeOfAClipAlreadyPlaying) {
    m_Animation->Play("C_freebody");
    Frames(9);
    // About 0.3 s into the loop. The exact comparison below shows that Play on a clip already
    // playing neither rewinds nor advances it.
    const float time = m_Animation->GetState("C_freebody")->Time();
    m_Animation->PlayQueued("Shrink");
    m_Animation->Play("C_freebody");
    EXPECT_EQ(m_Animation->GetState("C_freebody")->Time(), time);
    Frames(60);
    EXPECT_FALSE(m_Animation->IsPlaying("Shrink"));  // Play cleared the queue

    // Playing a different clip stops the loop and rewinds its state to 0, unlike the repeated Play
    // above.
    m_Animation->Play("C_makebody");
    EXPECT_FALSE(m_Animation->IsPlaying("C_freebody"));
    EXPECT_EQ(m_Animation->GetState("C_freebody")->Time(), 0.0f);
    m_Animation->Stop();
    EXPECT_FALSE(m_Animation->IsPlaying());
}

TEST_F(AnimationTest, LoopingClipsFireTheirEventsOncePerPass) {
    // Carries the name of a clip the fixture already added, so it replaces that one. Its events
    // sit on both ends of the clip, where the end of one pass meets the start of the next.
    m_Animation->AddClip(Clip(R"({"name": "Shrink", "length": 1, "wrapMode": "Loop", "events": [
        {"time": 0, "function": "OnHalfway"}, {"time": 1, "function": "OnBossShrinkCompleted"}]})"));
    m_Animation->Play("Shrink");
    Frames(75);  // 2.5 passes
    // At the start the event at 0 fires. At 1 s and again at 2 s the end event fires, followed by
    // the start event of the new pass. That makes five calls by 2.5 s, with neither end skipped or
    // doubled.
    EXPECT_EQ(m_Form->calls, (std::vector<std::string>{"halfway", "shrunk", "halfway", "shrunk", "halfway"}));
}

TEST_F(AnimationTest, AClipReplacedByItsOwnEventStartsOverStoppedAndItsStateStaysValid) {
    m_Animation->AddClip(Clip(R"({"name": "Swap", "length": 1, "wrapMode": "Loop",
        "curves": [{"property": "Position", "keys": [{"time": 0, "value": [0, 0]}, {"time": 1, "value": [1, 0]}]}],
        "events": [{"time": 0.5, "function": "OnSwap"}]})"));
    m_Form->replacement = Clip(R"({"name": "Swap", "length": 2,
        "curves": [{"property": "Position", "keys": [{"time": 0, "value": [0, 5]}, {"time": 2, "value": [0, 9]}]}]})");
    // The pointer is taken before the swap and used after it, as a caller that keeps a state would
    // do.
    engine::AnimationState* state = m_Animation->GetState("Swap");
    // At speed 2 a frame covers 0.067 s of clip time: the seventh reaches 0.47 and the eighth
    // 0.53, which fires the event. The changed speed also lets the test see that the replacement
    // resets it.
    state->SetSpeed(2.0f);
    m_Animation->Play("Swap");
    Frames(9);  // 0.6 s of clip time: the event replaced the clip in the frame that passed 0.5
    EXPECT_EQ(m_Form->calls, (std::vector<std::string>{"swap"}));
    // Adding a clip under an existing name reuses the state object, so kept pointers stay valid,
    // while its length, time, speed and enabled flag are those of a freshly added clip.
    ASSERT_EQ(m_Animation->GetState("Swap"), state);
    EXPECT_EQ(state->Length(), 2.0f);
    EXPECT_FALSE(state->Enabled());
    EXPECT_FALSE(m_Animation->IsPlaying());
    EXPECT_EQ(state->Time(), 0.0f);
    EXPECT_EQ(state->Speed(), 1.0f);
    const float x = m_Object->GetTransform()->LocalPosition().x;
    EXPECT_GT(x, 0.4f);  // written at 0.47 s, not at 0.53 s: the old clip wrote nothing after the swap
    EXPECT_LT(x, 0.5f);
    // Played again at speed 1, three frames make 0.1 s of the 2 s rise from 5 to 9: 5 + 4 x 0.05 =
    // 5.2. A leftover speed of 2 would give 5.4.
    m_Animation->Play("Swap");
    Frames(3);
    EXPECT_NEAR(m_Object->GetTransform()->LocalPosition().y, 5.2f, 0.01f);
}

// Replaces its parent's clip when that clip's Active curve hides it.
class ClipSwapper : public engine::Component {
public:
    Animation* target = nullptr;
    std::shared_ptr<const AnimationClip> replacement;

protected:
    void OnDisable() override {
        // The exchange empties the member before AddClip runs, so a further OnDisable, during that
        // call or later, does nothing. The swap happens once at most.
        if (target != nullptr && replacement != nullptr) target->AddClip(std::exchange(replacement, nullptr));
    }
};

// A curve's activation hook replaces the clip being written: the write stops there (the old clip is not read
// after it is gone) and the clip starts over, stopped.
TEST_F(AnimationTest, AClipReplacedByAnActivationHookStopsItsWrite) {
    GameObject* head = GameObject::Create("Head", m_Object->GetTransform());
    auto* swapper = head->AddComponent<ClipSwapper>();
    swapper->target = m_Animation;
    swapper->replacement = Clip(R"({"name": "Nod", "length": 1})");
    // The Active curve is listed first, so hiding Head triggers the swap while the Position curve
    // is still to be written. A position of (7, 7) would mean that the write carried on after the
    // swap.
    m_Animation->AddClip(Clip(R"({"name": "Nod", "length": 1, "curves": [
        {"path": "Head", "property": "Active", "keys": [{"time": 0, "value": false}]},
        {"property": "Position", "keys": [{"time": 0, "value": [7, 7]}]}]})"));
    m_Animation->Play("Nod");
    // The second frame would show an old clip that resumed after the swap.
    Frames(2);
    EXPECT_FALSE(head->ActiveSelf());
    EXPECT_FALSE(m_Animation->IsPlaying());
    EXPECT_EQ(m_Object->GetTransform()->LocalPosition(), Vector3(0, 0, 0)) << "the old clip wrote on";
}

TEST_F(AnimationTest, StateSpeedAndTheResetToTheFirstFrame) {
    // All states are sped up, and the count below confirms that the fixture's three clips have one
    // state each.
    for (engine::AnimationState* state : m_Animation->States()) state->SetSpeed(2.5f);
    EXPECT_EQ(m_Animation->States().size(), 3u);
    m_Animation->Play("C_makebody");
    Frames(7);  // 0.23 s x 2.5 > 0.5 s
    EXPECT_FALSE(m_Animation->IsPlaying());
    EXPECT_EQ(m_Object->GetTransform()->LocalPosition(), Vector3(0, 1, 0));

    // Play, time 0, enable, sample, disable: back to the first frame, not playing.
    m_Animation->Play("C_makebody");
    engine::AnimationState* state = m_Animation->GetState("C_makebody");
    // Sample writes the enabled states at their current time without waiting for a frame, so the
    // time and the enabling must come before it.
    state->SetTime(0.0f);
    state->SetEnabled(true);
    m_Animation->Sample();
    // Disabled in the same frame, before the clock can advance the state. The five frames below
    // confirm that the object stays on the first key.
    state->SetEnabled(false);
    EXPECT_EQ(m_Object->GetTransform()->LocalPosition(), Vector3(0, 0, 0));
    Frames(5);
    EXPECT_EQ(m_Object->GetTransform()->LocalPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(m_Animation->GetState("Nothing"), nullptr);
}

// An animation with nothing to play is left out of the frame's updates: a state enabled from outside
// must bring it back, and counts once however often it is enabled.
TEST_F(AnimationTest, AStateEnabledFromOutsideAnIdleAnimationPlaysAndCountsOnce) {
    engine::AnimationState* state = m_Animation->GetState("C_freebody");
    // Lets the animation pass some frames with nothing enabled, so that the next call has to wake
    // it.
    Frames(3);
    state->SetEnabled(true);
    state->SetEnabled(true);
    EXPECT_TRUE(m_Animation->IsPlaying());
    Frames(15);  // 0.5 s into the loop
    EXPECT_NEAR(m_Object->GetTransform()->LocalScale().x, 1.5f, 0.01f);
    // One disable must undo both enables. If the second enable had been counted, IsPlaying would
    // stay true and the PlayQueued below would wait instead of starting.
    state->SetEnabled(false);
    EXPECT_FALSE(m_Animation->IsPlaying());
    // Disabling from outside leaves the scale where it was, at the halfway value.
    Frames(3);
    EXPECT_NEAR(m_Object->GetTransform()->LocalScale().x, 1.5f, 0.01f);
    m_Animation->PlayQueued("C_makebody");  // nothing plays: starts at once
    EXPECT_TRUE(m_Animation->IsPlaying("C_makebody"));
}

// The frame walks only the index range its enabled states lie in: a state enabled before that range (from
// outside) or after it (by an event during the walk) still plays from that frame on.
TEST_F(AnimationTest, StatesEnabledOutsideTheRangeOfPlayingOnesPlayAtOnce) {
    m_Animation->Play("C_freebody");
    // After this frame the range of enabled states holds C_freebody alone, so enabling C_makebody
    // has to widen it downwards.
    Frames(1);
    engine::AnimationState* makebody = m_Animation->GetState("C_makebody");  // added before C_freebody
    makebody->SetEnabled(true);
    Frames(3);
    // Three frames make 0.1 s, and 0.1 of a 0.5 s rise puts y at 0.2. A frame lost before the
    // state joined the walk would leave 0.067 s.
    EXPECT_NEAR(makebody->Time(), 0.1f, 1e-4f);
    EXPECT_NEAR(m_Object->GetTransform()->LocalPosition().y, 0.2f, 1e-4f);

    m_Animation->AddClip(Clip(R"({"name": "Cue", "length": 1, "events": [{"time": 0.05, "function": "OnCue"}]})"));
    // Added after Cue, so its state lies behind the one whose event enables it. It must exist
    // before Cue plays, because OnCue uses the state it looks up without a check.
    m_Animation->AddClip(Clip(R"({"name": "Late", "length": 1, "wrapMode": "Loop"})"));
    m_Animation->Play("Cue");
    Frames(2);  // the second frame passes 0.05 s: the event enables Late, which that frame advances too
    // One frame's worth of time: Late was advanced in the frame that enabled it. Joining a frame
    // later would leave it at 0.
    EXPECT_NEAR(m_Animation->GetState("Late")->Time(), 1.0f / 30.0f, 1e-4f);
}

TEST_F(AnimationTest, ActiveAndSpriteKeysHoldUntilTheNextKeyOnTheObjectAtTheirPath) {
    // Builds Head under the animated object and Mouth under Head, which gives the curve path
    // "Head/Mouth", relative to the object that holds the animation.
    GameObject* mouth =
        GameObject::Create("Mouth", GameObject::Create("Head", m_Object->GetTransform())->GetTransform());
    auto* renderer = mouth->AddComponent<engine::SpriteRenderer>();
    // Sprite keys are written as the atlas name, a slash and the sprite name, so "Customer" here
    // must match the prefix used in the clip.
    auto atlas = std::make_shared<engine::SpriteAtlas>("Customer");
    atlas->AddSprite(
        std::make_shared<engine::Sprite>("Mouth_Open", "Assets/Game/Textures/Mouth.png", engine::Rect(0, 0, 10, 10)));
    atlas->AddSprite(
        std::make_shared<engine::Sprite>("Mouth_Shut", "Assets/Game/Textures/Mouth.png", engine::Rect(10, 0, 10, 10)));
    engine::SpriteAtlasManager::Register(atlas);
    m_Animation->AddClip(Clip(R"({"name": "Eat", "length": 1, "curves": [
        {"path": "Head/Mouth", "property": "Sprite", "keys": [{"time": 0, "value": "Customer/Mouth_Open"},
                                                             {"time": 0.5, "value": "Customer/Mouth_Shut"}]},
        {"path": "Head", "property": "Active", "keys": [{"time": 0, "value": true}, {"time": 0.9, "value": false}]},
        {"path": "Head/Mouth", "property": "Color", "keys": [{"time": 0, "value": "#FFFFFF"}, {"time": 1, "value": "#000000"}]}]})"));
    m_Animation->Play("Eat");
    // 14 frames make 0.47 s, just before the sprite key at 0.5. The sprite still holds its first
    // value, while the colour blends between its keys: 1 - 0.47 = 0.53.
    Frames(14);
    EXPECT_EQ(renderer->GetSprite()->Name(), "Mouth_Open");
    EXPECT_NEAR(renderer->GetColor().r, 0.53f, 0.02f);
    Frames(2);
    EXPECT_EQ(renderer->GetSprite()->Name(), "Mouth_Shut");
    EXPECT_TRUE(mouth->ActiveInHierarchy());
    // 28 frames make 0.93 s, past the Active key at 0.9. That key hides Head, and Mouth becomes
    // inactive through its parent.
    Frames(12);
    EXPECT_FALSE(mouth->ActiveInHierarchy());
}

// The fields are the JSON given to the Animation component; the cause is a piece of the expected
// error text, so the rest of the message may be reworded freely.
struct BadClipCase {
    const char* fields;
    const char* cause;
};

// Serves both a plain test and the parameterised ones, which googletest allows as long as the
// plain test does not call GetParam.
class AnimationTemplateTest : public AnimationTest, public testing::WithParamInterface<BadClipCase> {
protected:
    // Puts the fields unchanged into a template, so they must form a complete JSON object. The
    // template has one child, Boss, for curve paths to find. Parsing is expected to succeed even
    // with bad clip data; the error has to come from Instantiate, whose result is returned.
    engine::Result<GameObject*> Load(const std::string& fields) {
        const std::string text = R"({"name": "BossShowForm", "components": [{"type": "Tests.ShowForm"},
            {"type": "engine.Animation", "fields": )" +
                                 fields + R"(}], "children": [{"name": "Boss"}]})";
        auto prefab = engine::Prefab::Parse(text, "Assets/Game/UI/UIForms/BossShowForm.prefab");
        EXPECT_TRUE(prefab.Ok()) << prefab.Error();
        return engine::Instantiate(*prefab.Value());
    }
};

TEST_F(AnimationTemplateTest, ClipsFromFieldsPlayAutomaticallyAndCallTheFormsMethod) {
    // The default clip is the second in the list, so starting the first one, Idle, would fail the
    // test. Nothing here calls Play.
    auto loaded = Load(R"({"clip": "Shrink", "playAutomatically": true, "clips": [
        {"name": "Idle", "length": 1, "wrapMode": "Loop"},
        {"name": "Shrink", "length": 0.5, "curves": [{"path": "Boss", "property": "Scale",
            "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 0.5, "value": [0, 0, 0]}]}],
         "events": [{"time": 0.5, "function": "OnBossShrinkCompleted"}]}]})");
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    // 20 frames make 0.67 s, enough for the 0.5 s clip to write its last key and fire its end
    // event.
    Frames(20);
    // The event must reach the ShowForm on the loaded object, which is not the fixture's m_Form.
    EXPECT_EQ(loaded.Value()->GetComponent<ShowForm>()->calls, (std::vector<std::string>{"shrunk"}));
    EXPECT_EQ(loaded.Value()->GetTransform()->Find("Boss")->LocalScale(), Vector3(0, 0, 0));
}

TEST_P(AnimationTemplateTest, BadClipDataFailsTheLoadNamingTheAssetAndTheCause) {
    auto loaded = Load(GetParam().fields);
    // Stops here if the load succeeded, as the checks below read the error text.
    ASSERT_FALSE(loaded.Ok());
    EXPECT_NE(loaded.Error().find("BossShowForm.prefab"), std::string::npos) << loaded.Error();
    EXPECT_NE(loaded.Error().find(GetParam().cause), std::string::npos) << loaded.Error();
}

// Each case is meant to break one rule, so its cause text shows which check refused it. Among
// them: a key at 2 s in a clip of length 1, key times running from 0.5 back to 0.2, the number 1
// where Active needs a boolean, a length of 0, and a path to Nobody when the template's sole child
// is Boss. A new case should likewise be valid in all other respects, or another check may report
// first.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimationTemplateTest,
    testing::Values(
        BadClipCase{
            R"({"clips": [{"name": "A", "curves": [{"property": "Width", "keys": [{"time": 0, "value": 1}]}]}]})",
            "unknown property \"Width\""},
        BadClipCase{R"({"clips": [{"name": "A", "length": 1, "curves": [{"property": "Position",
                        "keys": [{"time": 2, "value": [0, 0]}]}]}]})",
                    "outside [0, length]"},
        BadClipCase{R"({"clips": [{"name": "A", "curves": [{"property": "Position",
                        "keys": [{"time": 0.5, "value": [0, 0]}, {"time": 0.2, "value": [1, 1]}]}]}]})",
                    "ascend"},
        BadClipCase{
            R"({"clips": [{"name": "A", "curves": [{"property": "Active", "keys": [{"time": 0, "value": 1}]}]}]})",
            "expected true or false"},
        BadClipCase{R"({"clips": [{"name": "A", "wrapMode": "PingPong"}]})", "wrapMode"},
        BadClipCase{R"({"clips": [{"name": "A", "length": 0}]})", "length"},
        BadClipCase{R"({"clips": [{"name": "A", "curves": [{"path": "Nobody", "property": "Scale",
                        "keys": [{"time": 0, "value": [1, 1]}]}]}]})",
                    "no object \"Nobody\""},
        BadClipCase{R"({"clips": [{"name": "A", "events": [{"time": 0, "function": "Explode"}]}]})",
                    "animation method \"Explode\""},
        BadClipCase{R"({"clip": "B", "clips": [{"name": "A"}]})", "no clip named \"B\""},
        BadClipCase{R"({"clips": [{"name": "A"}, {"name": "A"}]})", "appears twice"}));

}  // namespace
