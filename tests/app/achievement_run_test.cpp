// The achievements dialog played end to end: the built executable opens it from the main screen with an input
// script on a seeded data folder, claims a reached level and closes with the back key; read back from its
// report line, its saved store and its analytics.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "tests/app/scripted_run_test.h"

namespace {

class AchievementRunTest : public testsupport::ScriptedRunTest {
protected:
    AchievementRunTest() : ScriptedRunTest("achievement") {}
};

TEST_F(AchievementRunTest, AReachedLevelIsClaimedOnceIntoTheDiamondsAndTheDialogClosesWithTheBackKey) {
    // A first run makes every achievement record; then the burgers served reach the first level of the first
    // row (100 burgers, 5 diamonds in the shipped table).
    Play("", 1);
    {
        auto saved = OpenStore();
        ASSERT_NE(saved, nullptr);
        ASSERT_TRUE(saved->GetString("TotalBurgerCount").has_value());
        saved->SetInt("Player_Level", 6);
        saved->SetInt("DiamondCount", 250);
        saved->SetString("TotalBurgerCount", R"({"id":1,"level":0,"val":"150"})");
    }
    const nlohmann::json report = Play(
        "1 press AchievementButton\n"
        "2 press Panel_Claimable/Button_Claim\n"
        "3 back\n",
        4);
    EXPECT_EQ(report["forms"], nlohmann::json::array({"GameForm"})) << report.dump();
    EXPECT_EQ(report["diamonds"], 255) << report.dump();

    auto saved = OpenStore();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->GetInt("DiamondCount", -1), 255);
    const std::optional<std::string> record = saved->GetString("TotalBurgerCount");
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(nlohmann::json::parse(*record)["level"], 1) << *record;
    const auto claims = Analytics("achivement");
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0]["type"], 101) << claims[0].dump();
    EXPECT_EQ(claims[0]["level"], 6) << claims[0].dump();
}

}  // namespace
