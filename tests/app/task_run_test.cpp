// The tasks dialog played end to end: the built executable opens it from the main screen's task button with an
// input script on a seeded data folder, claims a task the player has completed (a second tap while the row
// plays its claim), claims the next task of the chain in the same row, closes with the back key, and is read
// back from its report line, its saved store and its analytics.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/app/scripted_run_test.h"

namespace {

class TaskRunTest : public testsupport::ScriptedRunTest {
protected:
    TaskRunTest() : ScriptedRunTest("tasks") {}
};

TEST_F(TaskRunTest, ACompletedTaskIsClaimedOncePaidAndTheNextTaskOfItsChainShows) {
    {
        auto saved = OpenStore();
        ASSERT_NE(saved, nullptr);
        // Level 4 has been reached while the player-level chain waits at "reach level 3" (1430 coins); its next
        // task, "reach level 4", pays 2870. The guide has started before, its task step still open.
        saved->SetInt("Player_Level", 4);
        saved->SetString("CoinCount", "1000");
        saved->SetInt("CurrentTaskId_Type_PlayerLevelTask", 1003);
        saved->SetInt("Guide_1", 0);
    }
    // The claim at 3 is tapped again at 3.1, while the row plays it: nothing to tap then. At 4 the same row
    // shows the next task, already reached, and it is claimed too; the back key closes the dialog.
    const nlohmann::json report = Play(
        "2 press TaskButton\n"
        "3 press Item_Task(Clone)/Image_Button/Button\n"
        "3.1 press Item_Task(Clone)/Image_Button/Button\n"
        "4 press Item_Task(Clone)/Image_Button/Button\n"
        "5 back\n",
        6);
    EXPECT_EQ(report["burgers_served"], 0) << "the coins move only by the tasks";
    EXPECT_EQ(report["coins"], "5300") << report.dump();
    EXPECT_EQ(report["forms"], nlohmann::json::array({"GameForm"})) << report.dump();
    EXPECT_TRUE(Logged("line 3 at 3.1 s: press 'Item_Task(Clone)/Image_Button/Button': no active, interactable"))
        << m_Log;

    auto saved = OpenStore();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->GetString("CoinCount"), "5300");
    EXPECT_EQ(saved->GetInt("CurrentTaskId_Type_PlayerLevelTask", 0), 1005);
    // The first claim completed the guide's task step.
    EXPECT_EQ(saved->GetInt("Guide_5", 0), 1);
    EXPECT_EQ(saved->GetInt("Guide_55", 0), 1);
    const std::vector<nlohmann::json> claims = Analytics("Task");
    ASSERT_EQ(claims.size(), 2u);
    EXPECT_EQ(claims[0]["type"], 1003);
    EXPECT_EQ(claims[1]["type"], 1004);
    EXPECT_EQ(claims[0]["playerlevel"], 4);
}

}  // namespace
