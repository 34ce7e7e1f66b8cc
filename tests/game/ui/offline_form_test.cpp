// The offline-earnings dialog from its shipped template: the count-up before the take button comes in, the
// reward taken once or its multiple after a video, one payment per opening, answers that are not its own,
// the back key and a reward of the wrong type.
#include "game/ui/offline_form.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input.h"
#include "game/core/big_integer.h"
#include "game/core/constant.h"
#include "game/data/global.h"
#include "tests/game/ui/reward_form_fixture.h"

namespace Quillory::testing {
namespace {

using backends::StandInHost;

// Each test starts at 200 coins, hands the reward to the dialog in a std::any, steps frames until
// the count-up is over, then presses a button and compares the coins. Press invokes the button's
// listeners directly, with no pointer handling in between.
class OfflineFormTest : public RewardFormTest {
protected:
    OfflineFormTest() {
        SaveData.SetPlayerLevel(4);
        SaveData.SetCoinCount(200);
    }
    // The shown flag is global state that outlives the fixture, so a test that leaves the dialog
    // open must not pass it on to the next one.
    ~OfflineFormTest() override { Global::SetOfflineFormShown(false); }

    // Opens the dialog as the offline check does.
    OfflineForm* OpenWith(std::any reward) {
        // Set here by the opener; nothing in the fixture clears it on a close, so the payment test
        // can check that closing does.
        Global::SetOfflineFormShown(true);
        return Open<OfflineForm>(OfflineDialog, std::move(reward));
    }
    BigInteger Coins() { return SaveData.GetCoinCount(); }
    float TakeButtonScale(const OfflineForm* form) const {
        return Field(form, "CloseButton")->GetTransform()->LocalScale().x;
    }
};

TEST_F(OfflineFormTest, TheRewardStaysZeroForAMomentCountsUpAndOnlyThenTheTakeButtonComesIn) {
    OfflineForm* form = OpenWith(BigInteger(1000));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(TextOf(form, "TimesText"), "x3") << "no parameter Advertisement_Offline";
    std::vector<std::string> shown;
    for (int frame = 0; frame < 30; ++frame) {
        // Recorded before the step, so shown[0] is the text right after opening and shown[29] the
        // text after 29 frames.
        shown.push_back(TextOf(form, "RewardText"));
        if (shown.back() != BigInteger(1000).CustomString()) {
            EXPECT_EQ(TakeButtonScale(form), 0.0f) << "frame " << frame;
        }
        Step();
    }
    // 0 for 0.3 s (nine frames at 30 a second), then rising values, then the display text of the reward.
    for (int frame = 0; frame < 8; ++frame) EXPECT_EQ(shown[frame], "0") << "frame " << frame;
    const auto firstRise = std::find_if(shown.begin(), shown.end(), [](const std::string& s) { return s != "0"; });
    ASSERT_NE(firstRise, shown.end());
    EXPECT_LE(std::stoi(*firstRise), 250);
    // The set holds distinct texts and includes the final one, so 4 means at least three values in
    // between.
    EXPECT_GE(std::set<std::string>(firstRise, shown.end()).size(), 4u) << "several steps of the count-up";
    EXPECT_EQ(shown.back(), BigInteger(1000).CustomString());
    Step(10);
    EXPECT_FLOAT_EQ(TakeButtonScale(form), 1.0f);
}

TEST_F(OfflineFormTest, TakingPaysTheRewardAndAWatchedVideoPaysItsMultipleThenTheDialogCloses) {
    const struct {
        const char* Button;
        double Seconds;  // until the payment
        BigInteger Paid;
        int Videos;
    } cases[] = {{"CloseButton", 0, 1000, 0}, {"AdButton", StandInHost::DefaultVideoSeconds + 0.1, 3000, 1}};
    // Both cases run in one fixture, so the coins go from 200 to 1200 and then to 4200: 1000 for
    // the take, 1000 x 3 for the video.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Button);
        // Cleared for each case, or the second would count the events and host calls of the first
        // as well.
        Events.clear();
        Host.ClearCalls();
        const BigInteger before = Coins();
        OfflineForm* form = OpenWith(BigInteger(1000));
        ASSERT_NE(form, nullptr);
        Step(30);
        Press(form, c.Button);
        // The take gets no waiting time: its payment must be there as soon as the button is
        // pressed. The video gets 0.1 s beyond the host's delay for its answer to arrive.
        Services.Harness.StepSeconds(c.Seconds);
        EXPECT_EQ(Coins(), before + c.Paid);
        EXPECT_EQ(VideoRequests(), c.Videos);
        EXPECT_EQ(Analytics(MobileSDKComponent::kEvent_RewardAd).size(), static_cast<std::size_t>(c.Videos));
        if (c.Videos > 0) {
            EXPECT_EQ(Analytics(MobileSDKComponent::kEvent_RewardAd).front(), R"({"source":"offline","level":4})");
        }
        Step(15);
        EXPECT_EQ(FiredOf(CommonEventType::GotOfflineBonus).size(), 1u);
        EXPECT_FALSE(IsOpen(form));
        EXPECT_FALSE(Global::OfflineFormShown()) << "the next absence may open it again";
    }
    EXPECT_GE(SoundRequests(Constant::Sound::GotCoin), 2);
}

TEST_F(OfflineFormTest, TheDialogPaysOncePerOpeningWhateverIsPressedOrAnsweredAfterwards) {
    OfflineForm* form = OpenWith(BigInteger(1000));
    ASSERT_NE(form, nullptr);
    Step(30);
    Press(form, "AdButton");  // the video's answer comes after the take
    Press(form, "CloseButton");
    EXPECT_EQ(Coins(), BigInteger(1200));
    ASSERT_TRUE(IsOpen(form)) << "closing: the buttons are still there";
    Press(form, "CloseButton");
    Press(form, "AdButton");
    // Calls the handler directly with a watched video, as an answer that comes during the closing
    // would.
    form->AdEvent(true, AdType::Offline);
    Services.Harness.StepSeconds(StandInHost::DefaultVideoSeconds + 0.5);
    EXPECT_FALSE(IsOpen(form));
    // The same answer after the close, when the form object still exists but its opening is
    // already paid.
    form->AdEvent(true, AdType::Offline);
    EXPECT_EQ(Coins(), BigInteger(1200));
    // The second ad press, made while closing, must not request another video.
    EXPECT_EQ(VideoRequests(), 1);
    Step();
    EXPECT_EQ(FiredOf(CommonEventType::GotOfflineBonus).size(), 1u);

    // The next opening pays again.
    ASSERT_EQ(OpenWith(BigInteger(50)), form);
    // The same form object came back, so whatever blocked a second payment has to be reset on
    // opening: 1200 + 50 = 1250.
    Step(30);
    Press(form, "CloseButton");
    EXPECT_EQ(Coins(), BigInteger(1250));
}

TEST_F(OfflineFormTest, AnAnswerForAnotherPlaceOrAVideoNotWatchedChangesNothing) {
    OfflineForm* form = OpenWith(BigInteger(1000));
    ASSERT_NE(form, nullptr);
    Step(30);
    // Watched, but for another place; the next answer is for this place, but not watched.
    form->AdEvent(true, AdType::LevelUp);
    form->AdEvent(false, AdType::Offline);
    Host.SetVideoAnswer(StandInHost::VideoAnswer::Fail);
    Press(form, "AdButton");
    Services.Harness.StepSeconds(StandInHost::DefaultVideoSeconds + 0.5);
    EXPECT_EQ(Coins(), BigInteger(200));
    EXPECT_TRUE(IsOpen(form));
    EXPECT_TRUE(FiredOf(CommonEventType::GotOfflineBonus).empty());
}

TEST_F(OfflineFormTest, TheBackKeyTakesTheRewardOnce) {
    OfflineForm* form = OpenWith(BigInteger(1000));
    ASSERT_NE(form, nullptr);
    Step(30);
    Services.Harness.Input().SetBackKeyHeld(true);
    Step();
    // Released for a frame, so that the next hold is a second press and not the first one
    // continued.
    Services.Harness.Input().SetBackKeyHeld(false);
    Step();
    Services.Harness.Input().SetBackKeyHeld(true);
    Step();
    Services.Harness.Input().SetBackKeyHeld(false);
    Step(15);
    EXPECT_EQ(Coins(), BigInteger(1200));
    EXPECT_FALSE(IsOpen(form));
}

TEST_F(OfflineFormTest, ARewardThatIsNotABigIntegerIsAnErrorAndPaysNothing) {
    // An int inside a std::any is not converted to BigInteger, so the reward can't be read and
    // stays 0.
    OfflineForm* form = OpenWith(1000);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(Log().Contains("ERROR Offline-earnings dialog: its user data is not the reward (a BigInteger)"));
    Step(30);
    EXPECT_EQ(TextOf(form, "RewardText"), BigInteger(0).CustomString());
    Press(form, "CloseButton");
    EXPECT_EQ(Coins(), BigInteger(200));
}

}  // namespace
}  // namespace Quillory::testing
