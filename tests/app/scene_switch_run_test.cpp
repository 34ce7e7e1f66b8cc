// The scene-switching dialog played end to end: the built executable opens it from the main screen with an
// input script on a seeded data folder, unlocks the second restaurant with coins, switches to it, and is read
// back from its report line, its saved store and its analytics.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/app/scripted_run_test.h"

namespace {

class SceneSwitchRunTest : public testsupport::ScriptedRunTest {
protected:
    SceneSwitchRunTest() : ScriptedRunTest("scenes") {}
};

TEST_F(SceneSwitchRunTest, ThePlayerUnlocksTheSecondRestaurantWithCoinsOnceAndSwitchesToIt) {
    {
        auto saved = OpenStore();
        ASSERT_NE(saved, nullptr);
        // The second restaurant is sold for 277000 coins from player level 25.
        saved->SetInt("Player_Level", 25);
        saved->SetString("CoinCount", "300000");
    }
    // The coin button is tapped twice; then the second card (its picture, second in the list) is tapped. No
    // burger is paid in these seconds, so the balance moves only by the unlock.
    const nlohmann::json report = Play(
        "2 press SwitchSceneButton\n"
        "3.5 press CoinUnlockCont/Button\n"
        "3.6 press CoinUnlockCont/Button\n"
        "5 tap 316 923\n",
        7);
    EXPECT_EQ(report["coins"], "23000") << report.dump();
    EXPECT_EQ(report["burgers_served"], 0) << report.dump();
    EXPECT_EQ(report["forms"], nlohmann::json::array({"GameForm"})) << report.dump();
    auto saved = OpenStore();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->GetInt("CurrentLevel", 0), 2);
    EXPECT_EQ(saved->GetInt("Level_2", 1), 0);
    EXPECT_EQ(saved->GetString("CoinCount"), "23000");
    EXPECT_EQ(Analytics("scene_unlock").size(), 1u);
}

}  // namespace
