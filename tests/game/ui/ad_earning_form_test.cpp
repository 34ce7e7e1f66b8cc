// The ad-earnings dialog from its shipped template, with the host bridge on the stand-in host: the time left
// and its countdown, a played video extending the saved boost up to the cap with its events and analytics,
// the tutorial's free first boost, one extension per answer (none after the dialog closed), the guide's
// open and close events, and missing parameters.
#include "game/ui/ad_earning_form.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backends/headless/stand_in_host.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui_button.h"
#include "engine/ui_slider.h"
#include "engine/ui_text.h"
#include "game/core/constant.h"
#include "game/core/pair.h"
#include "game/data/achievement_events.h"
#include "game/data/ad_earning_event.h"
#include "game/data/guide_events.h"
#include "game/host/mobile_sdk_component.h"
#include "game/ui/guide_instance.h"
#include "tests/game/ui/form_fixture.h"
#include "tests/support/host_calls.h"
#include "tests/support/source_assets.h"

namespace Quillory::testing {
namespace {

using backends::StandInHost;

constexpr int AdEarningDialog = 11;  // "AdEarningForm"
constexpr const char* Asset = "Game/UI/UIForms/AdEarningForm.prefab";

// Each test presses the template's own buttons and then checks the effect in four places: the
// saved values, the dialog's texts and bar, the calls the host recorded, and the events counted by
// the handlers below.
class AdEarningFormTest : public FormTest {
protected:
    // Host and Sdk are members, so they already exist when this body runs, and the component is in
    // CustomRegistry before InitCustomComponents goes through it.
    AdEarningFormTest() {
        GameEntry::InitCustomComponents(CustomRegistry);
        Sdk.InitAndroidSDK();
        Services.Harness.SetNow(engine::DateTime(2025, 1, 5, 13, 0, 0));  // saved moments keep whole seconds
        Services.Localization.AddRawString("Income_Des", "Each video adds {[Int]} s of double income.");
        AddSourceAsset(Asset);
        // Maps each template field name to a JSON entry whose "ref" is the path of the object it
        // points to; Field() resolves that path in an open dialog.
        m_Fields = testsupport::TemplateFields(Asset, AdEarningForm::TypeName);
        SaveData.SetPlayerLevel(7);
        // With this step done the button asks for a video. The test of the free first boost sets
        // it back to false.
        GuideInstance::Instance().SetGuideState(GuideStepEnum::PlayerToAd, true);
        Services.Event.Subscribe(AdEarningEvent::EventId(), {this, &AdEarningFormTest::OnAdEarning});
        Services.Event.Subscribe(AchievementSystemEvent::EventId(), {this, &AdEarningFormTest::OnAchievement});
        Services.Event.Subscribe(SendToGuideSystemEvent::EventId(), {this, &AdEarningFormTest::OnGuide});
    }

    void LoadShippedParams() {
        // Tab-separated rows of id, name and value, both values in seconds: a video adds 1800
        // (30:00) and the cap is 7200 (120:00), which is also the full length of the bar.
        LoadTable("Param", {"20\tAdvertisement_Multiple_Add\t1800", "21\tAdvertisement_Multiple_Max\t7200"});
    }

    // The video boost of that many seconds, set that many seconds ago.
    void SetBoost(int seconds, int secondsAgo) {
        // The time left is not stored; it follows from the two saved values as duration minus the
        // time since the set moment. SetBoost(3600, 600) therefore leaves 3000 s.
        SaveData.SetIntValue("AdEarningDuration", seconds);
        SaveData.SetStringValue(
            "AdEarningSetTime",
            engine::Clock::Now().AddSeconds(-secondsAgo).Format(PersistentDataComponent::kDateFormat));
    }
    // The saved duration, and the seconds since the saved set time; -1 for both when none is saved.
    std::pair<int, int> SavedBoost() {
        const std::shared_ptr<ObjectPair> boost = SaveData.GetAdEarning();
        // No saved boost comes back as a null pair, so this check must stay ahead of the casts,
        // which read through it.
        if (boost == nullptr) return {-1, -1};
        const auto setAt = std::any_cast<engine::DateTime>(boost->Second());
        return {std::any_cast<int>(boost->First()), static_cast<int>((engine::Clock::Now() - setAt).TotalSeconds())};
    }

    // May return null when the dialog did not open, so callers assert on the result before they
    // use it.
    AdEarningForm* OpenDialog() {
        AdEarningForm* form = Open<AdEarningForm>(AdEarningDialog);
        Step(10);  // "Shadow_In"
        return form;
    }

    engine::GameObject* Field(const AdEarningForm* form, const std::string& name) const {
        // The path is looked up from the form's root. An unknown field name throws in at(), while
        // a path without an object gives null, which the helpers below do not expect.
        engine::Transform* target = form->GetTransform()->Find(m_Fields.at(name)["ref"].get<std::string>());
        return target ? target->GetGameObject() : nullptr;
    }
    std::string TextOf(const AdEarningForm* form, const std::string& field) const {
        return Field(form, field)->GetComponent<engine::Text>()->GetText();
    }
    float BarOf(const AdEarningForm* form) const {
        return Field(form, "Slider")->GetComponent<engine::Slider>()->Value();
    }
    // Runs the click handlers directly and before returning, so a test can check their effect on
    // the next line without a frame or a simulated touch.
    void Press(const AdEarningForm* form, const std::string& field) const {
        Field(form, field)->GetComponent<engine::Button>()->onClick.Invoke();
    }
    // Whether the video button's child of that name shows.
    bool FaceShown(const AdEarningForm* form, std::string_view child) const {
        return Field(form, "AdButton")->GetTransform()->Find(child)->GetGameObject()->ActiveSelf();
    }

    std::vector<std::string> Analytics(std::string_view eventName) const {
        return testsupport::SentAnalytics(Host, eventName);
    }
    int VideoRequests() const { return testsupport::VideoRequests(Host); }

    // Must stay declared before Sdk: members are built in this order, so the host stands before
    // the component that talks to it, and is destroyed after it.
    StandInHost Host{Services.Harness.App(), {}};
    MobileSDKComponent& Sdk = CustomRegistry.Add<MobileSDKComponent>();
    int AdEarningEvents = 0;
    std::vector<Pair<int, int>> EarningAdded;
    std::vector<std::pair<GuideEventType, UGuiForm*>> GuideEvents;

private:
    void OnAdEarning(void*, const framework::GameEventArgs&) { ++AdEarningEvents; }
    void OnAchievement(void*, const framework::GameEventArgs& e) {
        const auto& achievement = static_cast<const AchievementSystemEvent&>(e);
        // The type is tested before the cast because a by-value any_cast throws when Data holds
        // something else.
        if (achievement.Type == AchievementEventType::EarningAdded)
            EarningAdded.push_back(std::any_cast<Pair<int, int>>(achievement.Data));
    }
    void OnGuide(void*, const framework::GameEventArgs& e) {
        const auto& guide = static_cast<const SendToGuideSystemEvent&>(e);
        // The pointer form of any_cast yields null on another type instead of throwing, so an
        // event without a form is still recorded, with a null form.
        const auto* form = std::any_cast<UGuiForm*>(&guide.Data);
        GuideEvents.emplace_back(guide.Type, form ? *form : nullptr);
    }

    nlohmann::json m_Fields;
};

TEST_F(AdEarningFormTest, APlayedVideoExtendsTheSavedBoostUpToTheCapAndAnnouncesIt) {
    LoadShippedParams();
    Host.SetVideoAnswer(StandInHost::VideoAnswer::Silent);  // the answer is sent by the test, at once
    // Expected is the smaller of time left + 1800 and 7200: 7000 + 1800 = 8800 is cut to 7200, and
    // 3000 + 1800 gives 4800. A boost that ran out 200 s ago counts as 0 left, not -200, so it
    // gives 1800. Status is 1 when time was left at the answer, otherwise 0.
    const struct {
        const char* Name;
        int Duration;  // 0: none saved
        int SecondsAgo;
        int Expected;
        const char* Shown;
        int Status;
    } cases[] = {
        {"7000 s left: capped", 7200, 200, 7200, "120:00", 1},
        {"3000 s left", 3600, 600, 4800, "80:00", 1},
        {"ended", 1800, 2000, 1800, "30:00", 0},
        {"never set", 0, 0, 1800, "30:00", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases share one fixture, so the recorded calls and the counters are reset here;
        // otherwise the exact counts below would add up from case to case.
        Host.ClearCalls();
        AdEarningEvents = 0;
        EarningAdded.clear();
        AdEarningForm* form = OpenDialog();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(TextOf(form, "AddTimeText"), "Each video adds 1800 s of double income.");
        // From a whole second on, no frame runs until the answer: the numbers are exact.
        Services.Harness.SetNow(engine::DateTime(2025, 1, 5, 14, 0, 0));
        // Without a set time the boost counts as none, although the duration saved by the previous
        // case stays. The "never set" case relies on this.
        SaveData.Remove("AdEarningSetTime");
        if (c.Duration > 0) SetBoost(c.Duration, c.SecondsAgo);
        SaveData.SetIntValue("EarningId", 3);

        Press(form, "AdButton");
        EXPECT_EQ(VideoRequests(), 1);
        // Delivers the answer through the bridge component, the way the host would. No time has
        // passed since the press, so the saved boost is 0 s old.
        Sdk.OnRewardVideoCompleted("");
        EXPECT_EQ(SavedBoost(), std::make_pair(c.Expected, 0));
        // The default of -1 tells a stored 0 from a missing key: the record has to be written as
        // 0, not removed.
        EXPECT_EQ(SaveData.GetIntValue("EarningId", -1), 0) << "a video boost ends a bought boost's record";
        EXPECT_EQ(TextOf(form, "CounterDownText"), c.Shown);
        EXPECT_FLOAT_EQ(BarOf(form), c.Expected / 7200.0f);
        EXPECT_EQ(Analytics(MobileSDKComponent::kEvent_EarningAd),
                  std::vector<std::string>{R"({"status":)" + std::to_string(c.Status) + "}"});
        // The level is the one the constructor saved.
        EXPECT_EQ(Analytics(MobileSDKComponent::kEvent_RewardAd),
                  std::vector<std::string>{R"({"source":"earning2xAD","level":7})"});
        // The event counts are read after this frame, and only once the exact times above have
        // been checked, since a frame may move the clock.
        Step();
        EXPECT_EQ(AdEarningEvents, 1);
        ASSERT_EQ(EarningAdded.size(), 1u);
        EXPECT_EQ(EarningAdded[0].First(), 2);
        // The same 30 is expected in every case, even the capped one, where only 200 of the 1800 s
        // still fit under the cap.
        EXPECT_EQ(EarningAdded[0].Second(), 30);
        form->AndroidBackButtonClicked();
        // Lets the closing animation finish, so the next case opens the dialog anew.
        Step(15);
        EXPECT_FALSE(IsOpen(form));
    }
}

TEST_F(AdEarningFormTest, TheTimeLeftCountsDownInMinutesAndSecondsToZero) {
    LoadShippedParams();
    // Minutes are not split into hours: 3725 s left is 62 * 60 + 5, shown as 62:05. A boost that
    // ends exactly now and one never set both show 00:00 and stay there.
    const struct {
        int Duration;  // 0: none saved
        int SecondsAgo;
        const char* Shown;
        const char* ASecondLater;
        float Bar;
    } cases[] = {
        {7200, 7200 - 3725, "62:05", "62:04", 3725 / 7200.0f},
        {600, 555, "00:45", "00:44", 45 / 7200.0f},
        {1800, 1800, "00:00", "00:00", 0.0f},
        {0, 0, "00:00", "00:00", 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Shown);
        SaveData.Remove("AdEarningSetTime");
        if (c.Duration > 0) SetBoost(c.Duration, c.SecondsAgo);
        // Opened without the ten frames of OpenDialog, so the first text is read before they use
        // up any of the time left.
        AdEarningForm* form = Open<AdEarningForm>(AdEarningDialog);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(TextOf(form, "CounterDownText"), c.Shown);
        // One second moves the bar by 1/7200, about 0.00014, so this tolerance allows for less
        // than a second of drift.
        EXPECT_NEAR(BarOf(form), c.Bar, 1e-4);
        Services.Harness.StepSeconds(1.0);
        EXPECT_EQ(TextOf(form, "CounterDownText"), c.ASecondLater);
        Services.Harness.StepSeconds(45.0);
        // Only this case crosses zero while the dialog is open: 46 s have passed with 45 left, so
        // the text and the bar must stop at zero rather than go negative.
        if (c.Duration == 600) {
            EXPECT_EQ(TextOf(form, "CounterDownText"), "00:00");
            EXPECT_EQ(BarOf(form), 0.0f);
        }
        form->AndroidBackButtonClicked();
        Step(15);
    }
}

TEST_F(AdEarningFormTest, BeforeTheTutorialStepTheButtonGrantsTheFirstBoostWithoutAVideo) {
    LoadShippedParams();
    GuideInstance::Instance().SetGuideState(GuideStepEnum::PlayerToAd, false);
    AdEarningForm* form = OpenDialog();
    ASSERT_NE(form, nullptr);
    // The video button has two faces, of which one shows at a time: the tutorial text before the
    // free boost, the video face after it.
    EXPECT_TRUE(FaceShown(form, AdEarningForm::GuideTextNode));
    EXPECT_FALSE(FaceShown(form, AdEarningForm::VideoFaceNode));

    Press(form, "AdButton");
    // The boost is saved within the press itself, with no answer to wait for.
    EXPECT_EQ(SavedBoost(), std::make_pair(1800, 0));
    EXPECT_EQ(TextOf(form, "CounterDownText"), "30:00");
    EXPECT_FALSE(FaceShown(form, AdEarningForm::GuideTextNode));
    EXPECT_TRUE(FaceShown(form, AdEarningForm::VideoFaceNode));
    Step();
    EXPECT_EQ(AdEarningEvents, 1);
    EXPECT_EQ(VideoRequests(), 0);
    // The free boost still fires the ad-earning event, but sends no analytics and no achievement.
    EXPECT_TRUE(Analytics(MobileSDKComponent::kEvent_EarningAd).empty());
    EXPECT_TRUE(Analytics(MobileSDKComponent::kEvent_RewardAd).empty());
    EXPECT_TRUE(EarningAdded.empty());

    // The free boost is granted once: the next press asks for a video, before the guide has completed the step.
    Press(form, "AdButton");
    EXPECT_EQ(VideoRequests(), 1);
    // Still the free boost's 1800, because a request alone changes nothing until its answer comes.
    EXPECT_EQ(SaveData.GetIntValue("AdEarningDuration", 0), 1800);
}

TEST_F(AdEarningFormTest, OneAnswerExtendsOnceAndAnAnswerAfterTheDialogClosedChangesNothing) {
    LoadShippedParams();
    AdEarningForm* form = OpenDialog();
    ASSERT_NE(form, nullptr);
    // Two presses, two requests: the bridge answers the latest once, the second answer finds none pending.
    Press(form, "AdButton");
    Press(form, "AdButton");
    form->AdEvent(true, AdType::LevelUp);  // another place's answer
    Services.Harness.StepSeconds(StandInHost::DefaultVideoSeconds + 0.5);
    EXPECT_EQ(VideoRequests(), 2);
    // Exactly one extension from nothing. A second one, or the level-up answer taken as this
    // dialog's, would have saved a longer duration.
    EXPECT_EQ(SavedBoost().first, 1800);
    EXPECT_EQ(Analytics(MobileSDKComponent::kEvent_EarningAd).size(), 1u);
    form->AdEvent(true, AdType::AdEarning);  // no request pending
    EXPECT_EQ(SavedBoost().first, 1800);
    Step();
    EXPECT_EQ(AdEarningEvents, 1);

    // A video not watched gives nothing; the next one counts.
    Host.SetVideoAnswer(StandInHost::VideoAnswer::Fail);
    Press(form, "AdButton");
    Services.Harness.StepSeconds(StandInHost::DefaultVideoSeconds + 0.5);
    EXPECT_EQ(Analytics(MobileSDKComponent::kEvent_EarningAd).size(), 1u);
    Host.SetVideoAnswer(StandInHost::VideoAnswer::Complete);

    // Asked for, then the back key closes the dialog before the answer.
    Press(form, "AdButton");
    const auto before = SaveData.GetIntValue("AdEarningDuration", 0);
    Services.Harness.Input().PressBackKey();
    Step(15);
    EXPECT_FALSE(IsOpen(form));
    // The video's answer now falls due with the dialog closed, and must leave the saved duration,
    // the analytics and the events as they were.
    Services.Harness.StepSeconds(StandInHost::DefaultVideoSeconds + 0.5);
    EXPECT_EQ(SaveData.GetIntValue("AdEarningDuration", 0), before);
    EXPECT_EQ(Analytics(MobileSDKComponent::kEvent_EarningAd).size(), 1u);
    EXPECT_EQ(AdEarningEvents, 1);

    // Reopened, the answer of the earlier opening is not taken for its own.
    form = OpenDialog();
    // The request made before the close was never used up by the form. If it still counted as
    // pending, this answer would extend the boost.
    form->AdEvent(true, AdType::AdEarning);
    EXPECT_EQ(SaveData.GetIntValue("AdEarningDuration", 0), before);
}

TEST_F(AdEarningFormTest, TheGuideIsToldOfTheOpeningOnceTheShadeIsInAndOfTheClose) {
    LoadShippedParams();
    AdEarningForm* form = Open<AdEarningForm>(AdEarningDialog);
    ASSERT_NE(form, nullptr);
    // Opening alone sends nothing; the event comes within the ten frames of the shade's animation.
    EXPECT_TRUE(GuideEvents.empty());
    Step(10);
    ASSERT_EQ(GuideEvents.size(), 1u);
    EXPECT_EQ(GuideEvents[0].first, GuideEventType::AdFormOpen);
    EXPECT_EQ(GuideEvents[0].second, form);
    EXPECT_NE(form->GetTransform()->Find(GuideInstance::AdButtonNode), nullptr) << "where the guide's hand points";

    Press(form, "CloseButton");
    // The second press falls into the closing animation and must be ignored: one close event and
    // one tap sound are expected for both presses.
    Press(form, "CloseButton");
    EXPECT_TRUE(IsOpen(form)) << "\"Frame_Out\" and \"Shadow_Out\" play first";
    Step(15);
    EXPECT_FALSE(IsOpen(form));
    ASSERT_EQ(GuideEvents.size(), 2u);
    EXPECT_EQ(GuideEvents[1].first, GuideEventType::AdFormClose);
    EXPECT_EQ(SoundRequests(Constant::Sound::ButtonTap), 1);
}

TEST_F(AdEarningFormTest, WithoutTheParametersTheButtonDoesNothing) {
    // Leaves out the cap's row. One missing parameter is enough to disable the button, even though
    // the added time is known.
    LoadTable("Param", {"20\tAdvertisement_Multiple_Add\t1800"});
    AdEarningForm* form = OpenDialog();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(Log().Contains("ERROR Parameter 'Advertisement_Multiple_Max' is missing from the table Param."));
    EXPECT_TRUE(Log().Contains("ERROR Ad-earnings dialog: the parameters"));
    Press(form, "AdButton");
    Services.Harness.StepSeconds(StandInHost::DefaultVideoSeconds + 0.5);
    EXPECT_EQ(VideoRequests(), 0);
    // Checked after a full video length, so a late answer would have shown up as a saved boost.
    EXPECT_EQ(SaveData.GetAdEarning(), nullptr);
}

}  // namespace
}  // namespace Quillory::testing
