// The ad-earnings dialog played end to end: the built executable opens it from the main screen's income button
// with an input script, asks twice for a video, and the back key closes it; the stand-in host answers both
// requests, and the boost is extended once and saved.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "tests/app/scripted_run_test.h"

namespace {

class AdEarningRunTest : public testsupport::ScriptedRunTest {
protected:
    AdEarningRunTest() : ScriptedRunTest("ad_earning") {}
};

TEST_F(AdEarningRunTest, AWatchedVideoExtendsTheSavedBoostOnceAndTheBackKeyClosesTheDialog) {
    {
        auto saved = OpenStore();
        ASSERT_NE(saved, nullptr);
        // Level 6: the income button shows and the tutorial's free boost is behind the player.
        saved->SetInt("Player_Level", 6);
        saved->SetInt("EarningId", 2);
    }
    // The second press replaces the first request; the host answers both, and the bridge hands the dialog
    // one answer. The videos end about 3 s after the presses, before the back key.
    const nlohmann::json report = Play(
        "1 press AdEarningButton\n"
        "2 press Image_Button_AD/Button\n"
        "2.3 press Image_Button_AD/Button\n"
        "7 back\n",
        9);
    EXPECT_EQ(report["forms"], nlohmann::json::array({"GameForm"})) << report.dump();
    EXPECT_FALSE(Logged("ERROR")) << m_Log;

    const std::vector<nlohmann::json> status = Analytics("earning_AD");
    ASSERT_EQ(status.size(), 1u) << m_Log;
    EXPECT_EQ(status[0], nlohmann::json({{"status", 0}}));
    const std::vector<nlohmann::json> videos = Analytics("active_rewardvideo");
    ASSERT_EQ(videos.size(), 1u);
    EXPECT_EQ(videos[0], nlohmann::json({{"source", "earning2xAD"}, {"level", 6}}));
    auto saved = OpenStore();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->GetInt("AdEarningDuration", 0), 1800) << "one video's seconds, added once";
    EXPECT_TRUE(saved->GetString("AdEarningSetTime").has_value());
    EXPECT_EQ(saved->GetInt("EarningId", -1), 0);
}

}  // namespace
