// Tweens played by id: timing with delay and loops, set versus attached callbacks, restart with its delay,
// rewind, kill with completion, time scale, lookups and template errors.
#include "engine/tween.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/canvas_group.h"
#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/time.h"
#include "engine/ui_image.h"
#include "engine/ui_registration.h"
#include "tests/support/headless_harness.h"

namespace {

using engine::CanvasGroup;
using engine::GameObject;
using engine::Tween;
using engine::TweenProperty;
using engine::Vector3;
using engine::Vector4;

class TweenTest : public testing::Test {
protected:
    // Templates refer to components by type name, so the types have to be registered before one is
    // instantiated.
    TweenTest() { engine::RegisterPresentationTypes(); }

    // A linear fade of a canvas group from 0 to 1.
    Tween* Fade(float duration, float delay = 0.0f, std::string id = "Shadow_In") {
        // Each call adds a new canvas group and points m_Group at it, so assertions read the group
        // from the latest call.
        m_Group = m_Object->AddComponent<CanvasGroup>();
        Tween* tween = m_Object->AddComponent<Tween>();
        tween->SetId(std::move(id));
        tween->SetProperty(TweenProperty::Alpha);
        // A single-number property such as alpha uses the first component only; the other three
        // stay 0.
        tween->SetFrom(Vector4{0, 0, 0, 0});
        tween->SetTo({1, 0, 0, 0});
        tween->SetDuration(duration);
        tween->SetDelay(delay);
        // With linear easing the alpha equals the progress, so expected values are simply (time -
        // delay) / duration.
        tween->SetEase(engine::Ease::Linear);
        return tween;
    }

    // Frames of the harness clock (30 per second).
    void Frames(int n) { m_Harness.Step(n); }

    testsupport::HeadlessHarness m_Harness;
    // The target of Fade. The loop test swaps in a new object for each case.
    GameObject* m_Object = GameObject::Create("Frame");
    CanvasGroup* m_Group = nullptr;
    std::vector<std::string> m_Calls;
};

TEST_F(TweenTest, DelayHoldsTheValueThenStartRunsAndTheEndValueIsExact) {
    Tween* tween = Fade(1.0f, 0.5f);
    // Neither the start nor the end value, so a write during the delay would show.
    m_Group->SetAlpha(0.7f);
    tween->SetOnStart([&] { m_Calls.push_back("start " + std::to_string(m_Group->Alpha())); });
    tween->SetOnComplete([&] { m_Calls.push_back("complete"); });
    tween->Play();

    Frames(14);  // 0.47 s: still waiting
    EXPECT_FLOAT_EQ(m_Group->Alpha(), 0.7f);
    EXPECT_TRUE(m_Calls.empty());
    // 16 frames are 0.533 s; less the 0.5 s delay, the fade has run for 0.033 s and the alpha is
    // about 0.033.
    Frames(2);  // 0.53 s
    ASSERT_EQ(m_Calls.size(), 1u);
    EXPECT_EQ(m_Calls[0], "start 0.700000");  // the start action runs before the first write
    EXPECT_NEAR(m_Group->Alpha(), 0.033f, 0.01f);
    Frames(15);  // 1.03 s
    EXPECT_NEAR(m_Group->Alpha(), 0.53f, 0.02f);
    EXPECT_TRUE(tween->IsPlaying());
    Frames(15);  // 1.53 s
    // Compared exactly: the run overshoots its end at 1.5 s by 0.033 s, yet the value written is
    // the end value itself.
    EXPECT_EQ(m_Group->Alpha(), 1.0f);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"start 0.700000", "complete"}));

    tween->Play();  // a completed tween stays where it is
    Frames(5);
    EXPECT_EQ(m_Calls.size(), 2u);
}

TEST_F(TweenTest, SetActionsReplaceWhileAttachedListenersAddAndRemoveByTargetAndMethod) {
    struct Receiver {
        std::vector<std::string>* calls;
        void OnDone() { calls->push_back("method"); }
    } receiver{&m_Calls};
    // With no duration a run completes inside the call that starts it, so this test needs no
    // frames.
    Tween* tween = Fade(0.0f);
    tween->SetOnComplete([&] { m_Calls.push_back("first action"); });
    // There is one slot for the set action, so this replaces the first. Listeners have a list of
    // their own and add up.
    tween->SetOnComplete([&] { m_Calls.push_back("second action"); });
    tween->onComplete.AddListener([&] { m_Calls.push_back("listener 1"); });
    tween->onComplete.AddListener([&] { m_Calls.push_back("listener 2"); });
    tween->onComplete.AddListener(&receiver, &Receiver::OnDone);

    tween->Play();
    // The set action runs first, then the listeners in the order they were added.
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"second action", "listener 1", "listener 2", "method"}));

    m_Calls.clear();
    // The same object and method pair that was added identifies the listener to remove.
    tween->onComplete.RemoveListener(&receiver, &Receiver::OnDone);
    // Clears only the set action; the attached listeners stay.
    tween->SetOnComplete(nullptr);
    // Restart and not Play, because Play leaves a completed tween as it is.
    tween->Restart();
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"listener 1", "listener 2"}));
}

TEST_F(TweenTest, ZeroDurationCompletesInsidePlayWithTheEndValue) {
    Tween* tween = Fade(0.0f);
    tween->onStart.AddListener([&] { m_Calls.push_back("start"); });
    tween->onComplete.AddListener([&] { m_Calls.push_back("complete"); });
    // The start event, the end value and the completion all happen before Play returns.
    tween->Play();
    EXPECT_EQ(m_Group->Alpha(), 1.0f);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"start", "complete"}));
}

TEST_F(TweenTest, RestartGoesBackToTheStartIncludingTheDelay) {
    Tween* tween = Fade(1.0f, 0.5f);
    int starts = 0;
    tween->onStart.AddListener([&] { ++starts; });
    tween->Play();
    Frames(30);  // 1 s: halfway through the fade
    ASSERT_NEAR(m_Group->Alpha(), 0.5f, 0.02f);

    tween->Restart();
    // The start value is written by Restart itself, before any frame runs.
    EXPECT_EQ(m_Group->Alpha(), 0.0f);
    EXPECT_EQ(tween->Elapsed(), 0.0);
    // 14 frames are 0.467 s, short of the 0.5 s delay, so the value is held and the start event
    // has not fired a second time.
    Frames(14);  // the delay runs again
    EXPECT_EQ(m_Group->Alpha(), 0.0f);
    EXPECT_EQ(starts, 1);
    Frames(2);
    EXPECT_EQ(starts, 2);
    EXPECT_GT(m_Group->Alpha(), 0.0f);
}

TEST_F(TweenTest, RewindReturnsToTheStartStoppedAndPlayThenStartsOver) {
    Tween* tween = Fade(1.0f);
    tween->Play();
    Frames(15);
    tween->Pause();
    // Taken after 15 of 30 frames, near 0.5. The paused frames must leave it unchanged, and
    // resuming must continue from it.
    const float paused = m_Group->Alpha();
    Frames(5);
    EXPECT_EQ(m_Group->Alpha(), paused);
    tween->Play();  // resumes
    Frames(1);
    EXPECT_GT(m_Group->Alpha(), paused);

    tween->Rewind();
    EXPECT_EQ(m_Group->Alpha(), 0.0f);
    EXPECT_FALSE(tween->IsPlaying());
    Frames(5);
    EXPECT_EQ(m_Group->Alpha(), 0.0f);
    tween->Play();
    Frames(30);
    EXPECT_EQ(m_Group->Alpha(), 1.0f);
}

TEST_F(TweenTest, WithoutFromTheStartIsTheValueWhenTheTweenFirstRuns) {
    Tween* tween = m_Object->AddComponent<Tween>();
    tween->SetProperty(TweenProperty::LocalPosition);
    tween->SetTo({0, 100, 0, 0});
    tween->SetDuration(0.5f);
    // Moved after the tween is set up but before Play. The start value is read when the tween
    // first runs, so it is this position, and Rewind later returns to it.
    m_Object->GetTransform()->SetLocalPosition({10, 20, 0});
    tween->Play();
    Frames(15);
    EXPECT_EQ(m_Object->GetTransform()->LocalPosition(), Vector3(0, 100, 0));
    tween->Rewind();
    EXPECT_EQ(m_Object->GetTransform()->LocalPosition(), Vector3(10, 20, 0));
}

TEST_F(TweenTest, YoyoLoopsEndBackAtTheStartAndEndlessLoopsNeverComplete) {
    Tween* yoyo = Fade(0.5f);
    // Two loops of 0.5 s make 1 s in all: one out to 1 and one back to 0.
    yoyo->SetLoops(2, engine::LoopType::Yoyo);
    yoyo->Play();
    Frames(15);
    EXPECT_NEAR(m_Group->Alpha(), 1.0f, 0.01f);
    // 23 frames are 0.767 s, which is 0.267 s into the second loop: 1 - 0.267/0.5 = 0.467, within
    // the tolerance around 0.5.
    Frames(8);
    EXPECT_NEAR(m_Group->Alpha(), 0.5f, 0.05f);  // on its way back
    Frames(8);
    EXPECT_TRUE(yoyo->IsComplete());
    EXPECT_EQ(m_Group->Alpha(), 0.0f);

    // A negative count repeats without end. The 300 frames below are 10 s, or 20 loops, and no
    // completion is reported.
    yoyo->SetLoops(-1);
    bool completed = false;
    yoyo->onComplete.AddListener([&] { completed = true; });
    yoyo->Restart();
    Frames(300);
    EXPECT_TRUE(yoyo->IsPlaying());
    EXPECT_FALSE(completed);
}

// Each frame writes the progress of the loop it is in, floor(t / d) by the formula, bit for bit: durations of
// one frame put t on loop boundaries exactly, the others just before and after them.
TEST_F(TweenTest, LoopProgressIsTheFloorFormulasBitForBit) {
    // One frame has to run first, so that DeltaTime holds the harness step used to build the
    // durations.
    Frames(1);
    const float frame = engine::Time::DeltaTime();
    for (const float duration : {frame, 2 * frame, 0.1f, 0.35f, 5.0f})
        for (const auto type : {engine::LoopType::Restart, engine::LoopType::Yoyo}) {
            SCOPED_TRACE(testing::Message() << "duration " << duration << " yoyo " << (type == engine::LoopType::Yoyo));
            // A new object for each case keeps the endless tweens of earlier cases, which go on
            // running, away from the canvas group being measured.
            m_Object = GameObject::Create("Frame");
            Tween* tween = Fade(duration);
            tween->SetLoops(-1, type);
            tween->Play();
            for (int i = 0; i < 40; ++i) {
                Frames(1);
                const double t = tween->Elapsed();
                const double loop = std::floor(t / duration);
                // Computed in double and narrowed to float once at the end; another order of
                // rounding could change the last bit. For a duration of 0.35 and t = 0.4 the loop
                // is 1 and the progress 0.05/0.35 = 0.143, which an odd yoyo loop turns into
                // 0.857.
                float progress = static_cast<float>((t - loop * duration) / duration);
                if (type == engine::LoopType::Yoyo && static_cast<long long>(loop) % 2 == 1) progress = 1.0f - progress;
                const float expected = engine::Evaluate(engine::Ease::Linear, progress);
                // Comparing bit patterns is stricter than comparing floats, which would treat 0.0
                // and -0.0 as equal.
                ASSERT_EQ(std::bit_cast<std::uint32_t>(m_Group->Alpha()), std::bit_cast<std::uint32_t>(expected))
                    << "frame " << i;
            }
        }
}

TEST_F(TweenTest, KillWithCompletionJumpsToTheEndThenRunsTheKillAction) {
    Tween* tween = Fade(1.0f);
    tween->SetOnComplete([&] { m_Calls.push_back("complete " + std::to_string(m_Group->Alpha())); });
    // The kill action may use the tween it belongs to: it runs last, so its Rewind decides the
    // final value.
    tween->SetOnKill([&] {
        m_Calls.push_back("kill");
        tween->Rewind();
    });
    tween->Play();
    Frames(10);
    // After 10 of 30 frames the alpha is about 0.33. Passing true writes the end value first, so
    // the completion action already sees 1.
    tween->Kill(true);
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"complete 1.000000", "kill"}));
    EXPECT_EQ(m_Group->Alpha(), 0.0f);  // the kill action rewound it
    EXPECT_FALSE(tween->IsPlaying());

    m_Calls.clear();
    // Replaces the rewinding action; otherwise the value after the second kill would be 0 and not
    // the one left in place.
    tween->SetOnKill([&] { m_Calls.push_back("kill"); });
    tween->Play();
    Frames(10);
    const float before = m_Group->Alpha();
    tween->Kill();  // without completion the value stays
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"kill"}));
    EXPECT_EQ(m_Group->Alpha(), before);
}

// The set action runs before the listeners. When it rewinds the tween, the completion in progress
// is dropped: the listeners are skipped and the tween is neither complete nor playing.
TEST_F(TweenTest, CompletionThatRewindsTheTweenLeavesItRewound) {
    Tween* tween = Fade(0.2f);
    tween->SetOnComplete([&] { tween->Rewind(); });
    tween->onComplete.AddListener([&] { m_Calls.push_back("listener"); });
    tween->Play();
    Frames(10);
    EXPECT_EQ(m_Group->Alpha(), 0.0f);
    EXPECT_FALSE(tween->IsComplete());
    EXPECT_TRUE(m_Calls.empty());  // the run the listeners belonged to was rewound first
}

TEST_F(TweenTest, OnlyTweensIgnoringTimeScaleRunWhileTheGameIsPaused) {
    Tween* scaled = Fade(0.5f, 0.0f, "Frame_In");
    // The component whose fill amount the second tween drives.
    auto* image = m_Object->AddComponent<engine::Image>();
    Tween* unscaled = m_Object->AddComponent<Tween>();
    unscaled->SetId("Frame_Out");
    unscaled->SetProperty(TweenProperty::FillAmount);
    unscaled->SetFrom(Vector4{1, 0, 0, 0});
    unscaled->SetTo({0, 0, 0, 0});
    unscaled->SetDuration(0.5f);
    unscaled->SetIgnoreTimeScale(true);
    Frames(1);

    engine::Time::SetTimeScale(0.0f);
    scaled->Play();
    unscaled->Play();
    // 20 frames are 0.667 s of real time, enough for the 0.5 s unscaled tween. The scaled one is
    // playing but gains no time, so it stays at its start value.
    Frames(20);
    EXPECT_EQ(m_Group->Alpha(), 0.0f);
    EXPECT_TRUE(scaled->IsPlaying());
    EXPECT_TRUE(unscaled->IsComplete());
    EXPECT_EQ(image->FillAmount(), 0.0f);

    engine::Time::SetTimeScale(1.0f);
    Frames(20);
    EXPECT_TRUE(scaled->IsComplete());
}

TEST_F(TweenTest, LookupsByIdOnTheObjectAndBelowIt) {
    Tween* own = Fade(1.0f, 0.0f, "Shadow_In");
    GameObject* child = GameObject::Create("Frame", m_Object->GetTransform());
    GameObject* hidden = GameObject::Create("Hidden", m_Object->GetTransform());
    Tween* childTween = child->AddComponent<Tween>();
    childTween->SetId("Frame_In");
    Tween* hiddenTween = hidden->AddComponent<Tween>();
    hiddenTween->SetId("Tips_In");
    hidden->SetActive(false);

    EXPECT_EQ(Tween::Get(*m_Object, "Shadow_In"), own);
    // Get searches the object itself and not its children.
    EXPECT_EQ(Tween::Get(*m_Object, "Frame_In"), nullptr);
    EXPECT_EQ(Tween::GetInChildren(*m_Object, "Frame_In"), childTween);
    EXPECT_EQ(Tween::GetInChildren(*m_Object, "Tips_In"), nullptr);
    // The last argument includes inactive objects, which are skipped by default.
    EXPECT_EQ(Tween::GetInChildren(*m_Object, "Tips_In", true), hiddenTween);
    // The only match is on an inactive object, so nothing is restarted and the call reports false.
    EXPECT_FALSE(Tween::RestartInChildren(*m_Object, "Tips_In"));
    EXPECT_FALSE(hiddenTween->IsPlaying());
    EXPECT_TRUE(Tween::RestartInChildren(*m_Object, "Frame_In"));
    EXPECT_TRUE(childTween->IsPlaying());
    childTween->Kill();
    // A killed tween still counts, since its component stays on the object: the object's own and
    // the child's make 2, and the hidden one makes 3.
    EXPECT_EQ(Tween::GetAllInChildren(*m_Object).size(), 2u);
    EXPECT_EQ(Tween::GetAllInChildren(*m_Object, true).size(), 3u);

    Tween* second = m_Object->AddComponent<Tween>();
    second->SetId("Shadow_In");
    second->SetDuration(5.0f);
    // An id need not be unique. Every match on the object is played, and the number of matches is
    // returned.
    EXPECT_EQ(Tween::PlayById(*m_Object, "Shadow_In"), 2);
    EXPECT_TRUE(own->IsPlaying());
    EXPECT_TRUE(second->IsPlaying());
    EXPECT_EQ(Tween::PlayById(*m_Object, "None"), 0);

    Frames(10);
    Tween::RewindAll(*m_Object);
    EXPECT_FALSE(own->IsPlaying());
    EXPECT_EQ(m_Group->Alpha(), 0.0f);
}

// The "fields" object of a tween template and a fragment that the load error has to contain.
struct BadTemplateCase {
    const char* fields;
    const char* cause;
};

// Adds the parameter interface to TweenTest so that plain and parameterised tests share one
// fixture. GetParam may be used only in the TEST_P cases.
class TweenTemplateTest : public TweenTest, public testing::WithParamInterface<BadTemplateCase> {
protected:
    // The fields are pasted in as a whole JSON object. The template has a canvas group but no
    // image, which the "needs an Image" case depends on.
    engine::Result<GameObject*> Load(const std::string& fields) {
        const std::string text = R"({"name": "Toast", "components": [{"type": "engine.CanvasGroup"},
            {"type": "engine.Tween", "fields": )" +
                                 fields + "}]}";
        auto prefab = engine::Prefab::Parse(text, "Assets/Game/UI/UIForms/TipMessageForm.prefab");
        // Bad fields still parse; they are rejected on instantiation, so the failure the tests
        // look for is in the returned result.
        EXPECT_TRUE(prefab.Ok()) << prefab.Error();
        return engine::Instantiate(*prefab.Value());
    }
};

TEST_F(TweenTemplateTest, FieldsAuthorATweenThatAutoPlays) {
    auto loaded = Load(R"({"id": "Tips_In", "property": "Alpha", "from": 0, "to": 1, "duration": 0.5,
        "delay": 0.1, "loops": 2, "loopType": "Yoyo", "ease": "OutBack", "autoPlay": true, "ignoreTimeScale": true})");
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    Tween* tween = Tween::Get(*loaded.Value(), "Tips_In");
    ASSERT_NE(tween, nullptr);
    EXPECT_EQ(tween->GetEase(), engine::Ease::OutBack);
    EXPECT_EQ(tween->GetLoopType(), engine::LoopType::Yoyo);
    EXPECT_TRUE(tween->IgnoreTimeScale());
    Frames(1);
    EXPECT_TRUE(tween->IsPlaying());
    // 41 frames in all are 1.367 s, past the delay and both loops: 0.1 + 2 x 0.5 = 1.1 s. The
    // yoyo's second loop ends back at 0.
    Frames(40);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_EQ(loaded.Value()->GetComponent<CanvasGroup>()->Alpha(), 0.0f);
}

TEST_P(TweenTemplateTest, BadFieldsFailTheLoadNamingTheAssetAndTheCause) {
    auto loaded = Load(GetParam().fields);
    ASSERT_FALSE(loaded.Ok());
    EXPECT_NE(loaded.Error().find("TipMessageForm.prefab"), std::string::npos) << loaded.Error();
    EXPECT_NE(loaded.Error().find(GetParam().cause), std::string::npos) << loaded.Error();
}

// "durration" is misspelled on purpose: an unknown field fails the load and is not ignored. A
// single number is a valid "to" for Alpha but not for Scale, and a loop count of 0 is refused
// although -1 and 2 are accepted by SetLoops.
INSTANTIATE_TEST_SUITE_P(
    Cases, TweenTemplateTest,
    testing::Values(BadTemplateCase{R"({"property": "Opacity", "to": 1})", "unknown value \"Opacity\""},
                    BadTemplateCase{R"({"to": 1})", "property"}, BadTemplateCase{R"({"property": "Alpha"})", "'to'"},
                    BadTemplateCase{R"({"property": "Alpha", "to": 1, "ease": "Wobbly"})", "unknown ease \"Wobbly\""},
                    BadTemplateCase{R"({"property": "Scale", "to": 1})", "'to'"},
                    BadTemplateCase{R"({"property": "FillAmount", "to": 1})", "needs an Image"},
                    BadTemplateCase{R"({"property": "Alpha", "to": 1, "loops": 0})", "loops"},
                    BadTemplateCase{R"({"property": "Alpha", "to": 1, "durration": 1})", "unknown field"}));

}  // namespace
