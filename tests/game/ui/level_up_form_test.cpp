// The level-up dialog from its shipped template: the levels and the reward from the saved level's row, the
// video's multiple and the take, the bonus event and its analytics, the labels' templates kept for the next
// opening, one payment per opening, and a level without a row.
#include "game/ui/level_up_form.h"

#include <any>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/core/big_integer.h"
#include "game/core/constant.h"
#include "tests/game/ui/reward_form_fixture.h"

namespace Quillory::testing {
namespace {

using backends::StandInHost;

class LevelUpFormTest : public RewardFormTest {
protected:
    LevelUpFormTest() {
        // Id, Target, Reward, OfflineReward, SuperBurger.
        LoadTable("PlayerLevel", {"10\t5000\t500\t0\t0", "11\t6000\t700\t0\t0"});
        LoadTable("Param", {"1\tAdvertisement_LevelUp\t2"});
        SaveData.SetCoinCount(100);
    }

    LevelUpForm* OpenAt(int level) {
        SaveData.SetPlayerLevel(level);
        LevelUpForm* form = Open<LevelUpForm>(LevelUpDialog);
        Step(30);  // the count-up and the take button's entrance
        return form;
    }
    BigInteger Coins() { return SaveData.GetCoinCount(); }
};

TEST_F(LevelUpFormTest, TheVideoPaysTheMultipleOfTheLevelsRewardAndTakingPaysItOnce) {
    const struct {
        int Level;
        const char* Button;
        BigInteger Paid;
        bool AdShown;
        const char* Analytics;
        const char* OldLevel;
        const char* NewLevel;
    } cases[] = {
        {10, "AdButton", 1000, true, R"({"multiple_type":3,"level":10})", "Lv.9", "Lv.10"},
        // The same instance again: its level labels got their templates back at the close.
        {11, "CloseButton", 700, false, R"({"multiple_type":1,"level":11})", "Lv.10", "Lv.11"},
    };
    LevelUpForm* first = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Button);
        Events.clear();
        Host.ClearCalls();
        const BigInteger before = Coins();
        LevelUpForm* form = OpenAt(c.Level);
        ASSERT_NE(form, nullptr);
        if (first == nullptr) first = form;
        EXPECT_EQ(form, first);
        EXPECT_EQ(TextOf(form, "OldLevel"), c.OldLevel);
        EXPECT_EQ(TextOf(form, "NewLevel"), c.NewLevel);
        EXPECT_EQ(TextOf(form, "FacText"), "x2");
        EXPECT_EQ(TextOf(form, "RewardText"), (c.Paid / (c.AdShown ? 2 : 1)).CustomString());

        Press(form, c.Button);
        Services.Harness.StepSeconds(c.AdShown ? StandInHost::DefaultVideoSeconds + 0.1 : 0.1);
        EXPECT_EQ(Coins(), before + c.Paid);
        const auto bonus = FiredOf(CommonEventType::GotLevelBonus);
        ASSERT_EQ(bonus.size(), 1u);
        EXPECT_EQ(std::any_cast<bool>(bonus.front().ExtraData), c.AdShown);
        EXPECT_EQ(Analytics(MobileSDKComponent::kEvent_PlayerLevelUp), std::vector<std::string>{c.Analytics});
        EXPECT_EQ(Analytics(MobileSDKComponent::kEvent_RewardAd).size(), c.AdShown ? 1u : 0u);
        Step(15);
        EXPECT_FALSE(IsOpen(form));
    }
    EXPECT_EQ(SoundRequests(Constant::Sound::LevelUp), 2);
}

TEST_F(LevelUpFormTest, TheDialogPaysOncePerOpening) {
    LevelUpForm* form = OpenAt(10);
    ASSERT_NE(form, nullptr);
    Press(form, "AdButton");
    Press(form, "CloseButton");
    Press(form, "CloseButton");
    Press(form, "AdButton");
    form->AdEvent(true, AdType::LevelUp);
    Services.Harness.StepSeconds(StandInHost::DefaultVideoSeconds + 0.5);
    EXPECT_EQ(Coins(), BigInteger(600));
    EXPECT_EQ(VideoRequests(), 1);
    EXPECT_EQ(FiredOf(CommonEventType::GotLevelBonus).size(), 1u);
    EXPECT_FALSE(IsOpen(form));
}

TEST_F(LevelUpFormTest, ALevelWithoutARowIsAnErrorAndPaysNothing) {
    LevelUpForm* form = OpenAt(12);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(Log().Contains("ERROR Level-up dialog: player level '12' has no row in the table PlayerLevel"));
    Press(form, "CloseButton");
    EXPECT_EQ(Coins(), BigInteger(100));
}

}  // namespace
}  // namespace Quillory::testing
