// The run state: challenge resets, the customer count that never goes below 0, the duration format and
// hit tests without an interface; on the real services, the super-burger count, the star count, the
// current task and the offline-earnings check.
#include "game/data/global.h"

#include <gtest/gtest.h>

#include "engine/application.h"
#include "game/data/dr_task.h"
#include "tests/game/phases/main_phase_fixture.h"

namespace Quillory {
namespace {

// Whole days are cut off first: 90000 - 86400 = 3600 gives "01:00:00", and 86400 leaves 0, hence
// "00:00". The hours appear only from 3600 on, and a negative input reads as zero.
TEST(Global, FormatSecondsDropsZeroHoursAndWholeDays) {
    const std::pair<int, const char*> cases[] = {
        {0, "00:00"},        {59, "00:59"},       {61, "01:01"},    {3599, "59:59"}, {3600, "01:00:00"},
        {86399, "23:59:59"}, {90000, "01:00:00"}, {86400, "00:00"}, {-5, "00:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Global::FormatSeconds(seconds), text) << seconds;
}

// The counter is static, so the test sets it to 0 at both ends. The second decrease must leave the
// stored value at 0: had it gone to -1, the next increase would give 0 and not the expected 1.
TEST(Global, CustomerCountNeverGoesBelowZero) {
    Global::customerCnt = 0;
    Global::IncreaseCustomerCount();
    Global::DecreaseCustomerCount();
    Global::DecreaseCustomerCount();
    EXPECT_EQ(Global::GetCustomerCount(), 0);
    Global::IncreaseCustomerCount();
    EXPECT_EQ(Global::GetCustomerCount(), 1);
    Global::customerCnt = -3;  // written directly, as a plain field can be
    EXPECT_EQ(Global::GetCustomerCount(), 0);
    Global::customerCnt = 0;
}

// Gives the counters and the result non-default values first, so the checks after `StartChallenge`
// can not pass by chance.
TEST(Global, StartChallengeResetsTheCountersAndTheResult) {
    Global::SetChallengeCommonUserCnt(4);
    Global::SetTaskCommonUserRealCnt(2);
    Global::SetChallengeSuc(true);
    // A null key is enough here, since the test only asks whether the map is emptied.
    Global::TaskProductCnt()[nullptr] = 3;
    Global::SetInChallenge(true);
    Global::StartChallenge();
    EXPECT_EQ(Global::ChallengeCommonUserCnt(), 0);
    EXPECT_EQ(Global::TaskCommonUserRealCnt(), 0);
    EXPECT_FALSE(Global::ChallengeSuc());
    EXPECT_TRUE(Global::TaskProductCnt().empty());
    EXPECT_TRUE(Global::InChallenge());  // the controller owns this flag
    // The flag outlives the test as static state, so it is put back by hand.
    Global::SetInChallenge(false);
}

// The application has no event system set up; both calls must answer "nothing hit" instead of
// failing on its absence.
TEST(Global, HitTestsFindNothingWithoutAnEventSystem) {
    engine::Application app;
    EXPECT_FALSE(Global::IsPointerOverUIObject({540, 960}));
    EXPECT_EQ(Global::ClickObject({540, 960}), nullptr);
}

// Runs on the phase fixture, whose tables, save data, interface and log the tests below fill and
// inspect.
class GlobalTest : public testing::MainPhaseTest {
protected:
    static constexpr const char* OfflineForm = "Assets/Game/UI/UIForms/OfflineEarning.prefab";

    // An offline reward of 600 coins for an hour away.
    void EarnOfflineCoins() {
        // The 600 in this row is the amount the dialog test expects for 3600 seconds away; player
        // level 1 selects the row.
        LoadTable("PlayerLevel", {"1\t100\t0\t600\t50"});
        SaveData.SetPlayerLevel(1);
    }
};

// The offline dialog's stand-in: keeps the reward it was opened with.
class OfflineFormProbe : public framework::UIFormLogic {
public:
    void OnOpen(const std::any& userData) override {
        framework::UIFormLogic::OnOpen(userData);
        // The pointer form of `any_cast` gives null for another type instead of throwing, so a
        // wrong argument shows up as a wrong reward in the test.
        if (const auto* reward = std::any_cast<BigInteger>(&userData)) Reward = *reward;
    }
    BigInteger Reward;
};

// Follows the fallbacks in turn: 3 without tables, 4 from the parameter, then 6 from the row of
// bought level 2. The 9 in the row of level 1 is never used, because only levels above one count.
// Level 3 has no row, so the parameter's 4 returns together with a log entry.
TEST_F(GlobalTest, SuperBurgersOfAnOfferComeFromTheBoughtLevelAboveOne) {
    EXPECT_EQ(Global::AdvBurgerWanted(), 3);
    LoadTable("Param", {"1\tAdvertisement_Burger\t4"});
    LoadTable("SuperBurgerLevel", {"1\t9\t0\tI", "2\t6\t50\tI"});
    EXPECT_EQ(Global::AdvBurgerWanted(), 4);
    SaveData.SetSuperBurgerLevel(2);
    EXPECT_EQ(Global::AdvBurgerWanted(), 6);
    SaveData.SetSuperBurgerLevel(3);
    EXPECT_EQ(Global::AdvBurgerWanted(), 4);
    EXPECT_TRUE(Log().Contains("Super-burger level '3' has no row in the table SuperBurgerLevel"));
}

// At burger level 7 a station is worth 2 stars. With station 1 locked, counting ends after station
// 0 although station 2 is open, giving 2; once it is unlocked, 3 stations give 6. Super burger 190
// has level 7 as well and adds nothing.
TEST_F(GlobalTest, StarsStopAtTheFirstLockedStation) {
    LoadTable("Materail", {"1\t1\tA\tM\t1\t0", "2\t2\tB\tM\t5\t0", "3\t3\tC\tM\t10\t0"});
    LoadTable("Burger", {"101\t0\t1\tB\t1,2,3\t10\t1\t1\t1\t1\t0", "190\t0\t1\tS\t1,2,3\t10\t1\t1\t1\t1\t1",
                         "102\t0\t1\tB\t1,2,3\t10\t1\t1\t1\t1\t0", "103\t0\t1\tB\t1,2,3\t10\t1\t1\t1\t1\t0"});
    for (int burger : {101, 102, 103, 190}) SaveData.SetBurgerLevel(burger, 7);
    SaveData.SetBoolValue("WorkStationStatus2_SceneId1", true);  // station 1 stays locked
    EXPECT_EQ(Global::StarCount(1), 2);
    SaveData.SetBoolValue("WorkStationStatus1_SceneId1", true);
    EXPECT_EQ(Global::StarCount(1), 6);
    EXPECT_EQ(Global::StarCount(2), 0);
}

// With nothing saved, the chain starts at the lowest id and not at the first row: 1003 is listed
// first and has no level to wait for, so choosing it would already give a task at level 9.
TEST_F(GlobalTest, CurrentTaskIsTheSavedOneOnceItsLevelIsReached) {
    LoadTable("Task", {"1003\t1\t0\t0\t0\t1\tD\tI\t1\t1\t", "1001\t1\t2\t10\t0\t1\tD\tI\t1\t1\t",
                       "3001\t3\t0\t0\t101\t1\tD\tI\t1\t1\t"});
    SaveData.SetPlayerLevel(9);
    EXPECT_EQ(Global::GetCurrentTask(TaskType::PlayerLevelTask), nullptr);  // the chain's first, 1001, waits for 10
    SaveData.SetPlayerLevel(10);
    // Checked on its own because the next line dereferences the task.
    ASSERT_NE(Global::GetCurrentTask(TaskType::PlayerLevelTask), nullptr);
    EXPECT_EQ(Global::GetCurrentTask(TaskType::PlayerLevelTask)->Id(), 1001);
    SaveData.SetCurrentTaskId(TaskType::PlayerLevelTask, 1003);
    EXPECT_EQ(Global::GetCurrentTask(TaskType::PlayerLevelTask)->Id(), 1003);
    // A saved -1 means there is no current task, unlike 3999 below, an id without a row, which
    // also gives null but is logged.
    SaveData.SetCurrentTaskId(TaskType::PlayerLevelTask, -1);
    EXPECT_EQ(Global::GetCurrentTask(TaskType::PlayerLevelTask), nullptr);
    SaveData.SetCurrentTaskId(TaskType::BurgerLevelTask, 3999);
    EXPECT_EQ(Global::GetCurrentTask(TaskType::BurgerLevelTask), nullptr);
    EXPECT_TRUE(Log().Contains("Current task '3999' of task type '3' has no row in the table Task."));
}

TEST_F(GlobalTest, OfflineDialogOpensOnceWhileItIsOpen) {
    // The template below names this component type, so it has to be registered before the form is
    // created.
    engine::RegisterComponent<OfflineFormProbe>("Test.OfflineFormProbe");
    Services.Assets->Add(OfflineForm,
                         R"({"name": "OfflineEarning", "components": [{"type": "Test.OfflineFormProbe"}]})");
    EarnOfflineCoins();
    Global::CheckOfflineReward(30);  // too short for a reward
    EXPECT_FALSE(Global::OfflineFormShown());

    Global::CheckOfflineReward(3600);
    // Called again before any step, while the first open is still under way; the call after
    // `Step(3)` covers the dialog already open. Neither may add a form, and the reward stays the
    // 600 of the first call.
    Global::CheckOfflineReward(3600);
    Step(3);
    Global::CheckOfflineReward(7200);
    Step(3);
    // Stops the test unless there is exactly one form, because the next line takes the first
    // element.
    ASSERT_EQ(UI.GetUIForms(OfflineForm).size(), 1u);
    EXPECT_EQ(static_cast<OfflineFormProbe*>(UI.GetUIForms(OfflineForm)[0]->Logic())->Reward, BigInteger(600));
    EXPECT_TRUE(Global::OfflineFormShown());
}

// The open counts as shown as soon as it is requested, with a serial id at hand at once. The
// failure arrives during the steps and has to clear that state, or no later return could open the
// dialog. The second attempt is recognised by its different serial id.
TEST_F(GlobalTest, AFailedOpenOfTheOfflineDialogLetsALaterReturnTryAgain) {
    EarnOfflineCoins();  // no template for the dialog: its open fails
    Global::CheckOfflineReward(3600);
    const std::optional<int> first = Global::OfflineFormSerialId();
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(Global::OfflineFormShown());
    Step(3);
    EXPECT_FALSE(Global::OfflineFormShown());

    Global::CheckOfflineReward(3600);
    EXPECT_TRUE(Global::OfflineFormShown());
    EXPECT_NE(Global::OfflineFormSerialId(), first);
}

}  // namespace
}  // namespace Quillory
