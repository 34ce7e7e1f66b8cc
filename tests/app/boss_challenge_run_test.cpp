// A boss challenge played end to end: the built executable with an input script on a data folder, read back
// from its report line and its saved store. A won challenge pays its rewards once when claimed; one given up
// from the pause dialog or lost by the clock pays nothing and starts the cooldown.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "tests/app/scripted_run_test.h"

namespace {

class BossChallengeRunTest : public testsupport::ScriptedRunTest {
protected:
    BossChallengeRunTest() : ScriptedRunTest("boss") {
        auto saved = OpenStore();
        // A player past the boss entry's level whose cooldown is long over, with one tool of the first kind.
        saved->SetInt("Player_Level", 6);
        saved->SetString("CoinCount", "50000");
        saved->SetString("BossTime", "2020-01-01 00:00:00");
        saved->SetInt("Property_1", 1);
    }
};

TEST_F(BossChallengeRunTest, AWonChallengePaysItsRewardsOnceWhenClaimed) {
    // The first boss of the first scene wants 431 coins' worth within 60 s, which the seeded restaurant
    // serves with the faster making tool; its rewards are 7180 coins, 10 diamonds and a faster making tool.
    // The second claim finds no button any more.
    const nlohmann::json report = Play(
        "3.5 press BossButton\n"
        "5 press StartImage\n"
        "10 press QuickMakingButton\n"
        "66 press ClaimImage\n"
        "67 press ClaimImage\n",
        75);
    EXPECT_EQ(report["forms"], nlohmann::json::array({"GameForm"})) << report.dump();
    EXPECT_EQ(report["diamonds"], 30) << report.dump();
    auto saved = OpenStore();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->GetInt("Scene_1_Boss", 0), 1);
    // One used, one won.
    EXPECT_EQ(saved->GetInt("Property_1", 0), 1);
    EXPECT_NE(saved->GetString("BossTime").value_or(""), "2020-01-01 00:00:00");
    EXPECT_GE(std::stoll(report["coins"].get<std::string>()), 50000 + 7180) << report.dump();
    EXPECT_TRUE(Logged("press 'ClaimImage': no active")) << "the second claim finds no button";
}

TEST_F(BossChallengeRunTest, AChallengeGivenUpFromThePauseDialogPaysNothingAndStartsTheCooldown) {
    const nlohmann::json report = Play(
        "3.5 press BossButton\n"
        "5 press StartImage\n"
        "12 press PauseButton\n"
        "14 press QuiteButton\n",
        24);
    // The boss dialog shows the defeat.
    EXPECT_EQ(report["forms"], nlohmann::json::array({"GameForm", "BossForm"})) << report.dump();
    EXPECT_EQ(report["diamonds"], 20) << report.dump();
    auto saved = OpenStore();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->GetInt("Scene_1_Boss", 0), 0);
    EXPECT_EQ(saved->GetInt("Property_1", 0), 1);
    EXPECT_NE(saved->GetString("BossTime").value_or(""), "2020-01-01 00:00:00");
}

TEST_F(BossChallengeRunTest, AChallengeTheClockRunsOutOnPaysNothingAndReturnsToTheRestaurant) {
    // The scene's third boss wants 332k coins' worth within 90 s, far beyond the stations alone.
    OpenStore()->SetInt("Scene_1_Boss", 2);
    const nlohmann::json report = Play(
        "3.5 press BossButton\n"
        "5 press StartImage\n",
        102);
    // Back in the restaurant, with the boss dialog showing the defeat and the cooldown.
    EXPECT_EQ(report["forms"], nlohmann::json::array({"GameForm", "BossForm"})) << report.dump();
    EXPECT_EQ(report["diamonds"], 20) << report.dump();
    EXPECT_LT(std::stoll(report["coins"].get<std::string>()), 50000 + 2770000) << report.dump();
    auto saved = OpenStore();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->GetInt("Scene_1_Boss", 0), 2);
    EXPECT_NE(saved->GetString("BossTime").value_or(""), "2020-01-01 00:00:00");
}

}  // namespace
