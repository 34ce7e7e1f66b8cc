// The main screen played end to end: the built executable with an input script on a data folder, read back
// from its report line and its saved store.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/app/scripted_run_test.h"

namespace {

class MainScreenRunTest : public testsupport::ScriptedRunTest {
protected:
    MainScreenRunTest() : ScriptedRunTest("screen") {}
};

TEST_F(MainScreenRunTest, ANewPlayerPressesTheLevelUpButtonOnceTheFirstTargetIsReached) {
    // The first level needs a score of 60; the seeded restaurant has served that well before 110 s. Pressing
    // earlier finds no button (it shows only once the target is reached), which is only an error line.
    const nlohmann::json report = Play(
        "20 press Panel_Level/Image_Button\n"
        "110 press Panel_Level/Image_Button\n",
        120);
    EXPECT_EQ(report["player_level"], 1) << report.dump();
    EXPECT_EQ(report["forms"][0], "GameForm") << report.dump();
}

TEST_F(MainScreenRunTest, BuyingAPriceUpgradeSavesItsLevelAndSpendsItsCost) {
    {
        auto saved = OpenStore();
        ASSERT_NE(saved, nullptr);
        saved->SetInt("Player_Level", 1);
        saved->SetString("CoinCount", "10000");
    }
    // No burger is paid in the first three seconds, so the balance moves only by the purchase (row 1 of the
    // first scene's price line costs 800).
    const nlohmann::json report = Play("1 press PriceUpgradeButton\n", 3);
    EXPECT_EQ(report["coins"], "9200") << report.dump();
    auto saved = OpenStore();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->GetInt("UpgradePriceLevel_1", 0), 1);
}

}  // namespace
