// The economy calculator: the offline reward (threshold, cap and its count, night manager, earning boost,
// missing rows), burger coins with their multipliers and the golden factor, upgrade effects and the order of
// the seats.
#include "game/data/burger_utility.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/core/resolution_adapter.h"
#include "game/data/achievement_instance.h"
#include "game/data/dr_burger.h"
#include "game/data/dr_materail.h"
#include "game/data/dr_param.h"
#include "game/data/dr_shop.h"
#include "game/data/dr_upgrades.h"
#include "game/data/global.h"
#include "tests/game/data/save_data_fixture.h"

namespace Quillory {
namespace {

class BurgerUtilityTest : public testing::SaveDataTest {
protected:
    void SetUp() override {
        SaveDataTest::SetUp();
        // The three multipliers are static and outlive a test, so each test starts with all of
        // them at 1. Starting the achievements then creates the record that CapsReached reads.
        BurgerUtility::SetCoinTimes(1);
        BurgerUtility::SetLobbyFactor(1);
        BurgerUtility::SetAdEarning(1);
        AchievementInstance::Instance().Start();
    }
    void TearDown() override {
        // The challenge state is global as well and would switch off the multipliers for the next
        // test.
        Global::SetInChallenge(false);
        SaveDataTest::TearDown();
    }
    void LoadEconomy(std::initializer_list<std::string> params) {
        LoadTable<DRParam>("Param", params);
        // Level 1 pays 7200 coins per full cap of absence; level 2 has a super burger worth 50.
        LoadTable<DRPlayerLevel>("PlayerLevel", {"1\t100\t10\t7200\t50", "2\t200\t20\t14400\t50"});
        LoadTable<DREarning>("Earning", {"2\t5\t60\t10\ticon"});
        LoadTable<DRPriceUpgrade>("PriceUpgrade", {"1\t1\t1\t100\t1.5\t0.2\t0.1"});
        LoadTable<DRCustomerUpgrade>("CustomerUpgrade", {"1\t1\t1\t100\t6\t4\t0.1"});
        LoadTable<DRMaterail>("Materail", {"10\t1\tBun\tbun\t1\t0", "11\t1\tCheese\tcheese\t3\t5"});
        // Base prices 3, 100, 105 at levels 1 to 3; the cheese adds 5 from level 3 on.
        LoadTable<DRBurger>("Burger", {"101\t0\t1\tB\t10,11\t10\t1\t1.5\t10\t3,100,100\t0"});
    }
    const DRBurger& Burger() { return *GameEntry::DataTable()->GetDataTable<DRBurger>()->GetDataRow(101); }
    // Absences that reached the cap so far.
    static BigInteger CapsReached() {
        return AchievementInstance::Instance().GetAchievement(AchievementType::TotalGetOfflineCount)->Count();
    }

    // The offline-reward analytics events sent to the host, as (time, level).
    std::vector<std::pair<int, int>> OfflineRewardEvents() const {
        std::vector<std::pair<int, int>> events;
        for (const auto& arguments : Host.ArgumentsOf("SendCustomEvent")) {
            // Other custom events may reach the host through the same call; the name in the first
            // argument sorts them out, and the second argument holds the JSON body.
            if (arguments.at(0) != MobileSDKComponent::kEvent_OfflineReward) continue;
            const auto json = nlohmann::json::parse(arguments.at(1));
            events.emplace_back(json.at("time").get<int>(), json.at("level").get<int>());
        }
        return events;
    }
};

TEST_F(BurgerUtilityTest, OfflineRewardFollowsThresholdCapAndNightManager) {
    LoadEconomy({"1\tOffline_Reward\t120", "2\tShop_Manager_Night_Multiple\t3"});
    // The cap of 120 is in minutes, so 7200 s, and level 1 pays 7200 coins for it, which makes one
    // coin per second: 61 s pay 61, and 3600 s with the night manager pay 3600 x 3 = 10800.
    // Reaching the cap is counted even when the level pays nothing.
    const struct {
        const char* Name;
        int Interval;
        int PlayerLevel;
        bool Duty;
        int Expected;
        bool EventSent;
        int CapsReached;
    } cases[] = {
        {"60 s pays nothing and reports nothing", 60, 1, false, 0, false, 0},
        {"61 s pays its share", 61, 1, false, 61, true, 0},
        {"exactly the cap is a full cap", 7200, 1, false, 7200, true, 1},
        {"10 hours pay as the cap", 36000, 1, false, 7200, true, 1},
        {"night manager multiplies", 3600, 1, true, 10800, true, 0},
        {"level 0 pays nothing but reports and counts", 36000, 0, false, 0, true, 1},
        {"a level without row pays nothing", 3600, 9, false, 0, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Data->SetPlayerLevel(c.PlayerLevel);
        Data->SetDutyFlag(c.Duty);
        Host.Calls.clear();
        const BigInteger capsBefore = CapsReached();
        EXPECT_EQ(BurgerUtility::GetDeactiveRewardCoinCount(c.Interval), BigInteger(c.Expected));
        EXPECT_EQ(CapsReached() - capsBefore, BigInteger(c.CapsReached));
        const auto events = OfflineRewardEvents();
        EXPECT_EQ(events.size(), c.EventSent ? 1u : 0u);
        if (c.EventSent) {
            // The event carries the full absence, 36000 for ten hours, although the reward stops
            // growing at the cap of 7200.
            EXPECT_EQ(events[0], std::make_pair(c.Interval, c.PlayerLevel));
        }
    }
}

TEST_F(BurgerUtilityTest, EarningBoostRunningWhenThePlayerLeftMultipliesTheWholeAbsence) {
    LoadEconomy({"1\tOffline_Reward\t120"});
    Data->SetPlayerLevel(1);
    const int eightHours = 8 * 3600;
    // Earning row 2 multiplies by 5 for 60 minutes. Bought 1800 s before leaving, it has only 30
    // minutes left to run, yet the whole capped reward is multiplied. Bought 7200 s before
    // leaving, it is already over.
    const struct {
        const char* Name;
        int EarningId;
        double BoughtBeforeLeaving;  // seconds
        int Expected;
    } cases[] = {
        {"bought 30 min before leaving", 2, 1800, 7200 * 5},
        {"ended before leaving", 2, 7200, 7200},
        {"unknown earning row", 9, 1800, 7200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // SetEarningData takes no time, so the clock is first moved to the moment of purchase,
        // 28800 + 1800 s before now in the first case. It must be back at now before the reward is
        // computed.
        engine::Clock::SetFixed(Today().AddSeconds(-eightHours - c.BoughtBeforeLeaving));
        Data->SetEarningData(c.EarningId);
        engine::Clock::SetFixed(Today());
        EXPECT_EQ(BurgerUtility::GetDeactiveRewardCoinCount(eightHours), BigInteger(c.Expected));
    }
}

TEST_F(BurgerUtilityTest, NonPositiveOfflineCapPaysNothing) {
    LoadEconomy({"1\tOffline_Reward\t0"});
    Data->SetPlayerLevel(1);
    // An absence of 3600 s is longer than a cap of 0, but it is neither paid nor counted as a cap
    // reached.
    EXPECT_EQ(BurgerUtility::GetDeactiveRewardCoinCount(3600), BigInteger(0));
    EXPECT_EQ(CapsReached(), BigInteger(0));
}

TEST_F(BurgerUtilityTest, BurgerCoinsApplyMultipliersOutsideChallengesOnly) {
    LoadEconomy({});
    BurgerUtility::SetCoinTimes(3);
    BurgerUtility::SetLobbyFactor(2);
    BurgerUtility::SetAdEarning(2);
    Data->SetBurgerLevel(101, 2);
    // At level 2 the base price is 100, and times 3, 2 and 2 it makes 1200. The super burger of
    // player level 2 is worth 50 and comes to 600 in the same way. A challenge leaves the bare 100
    // and 50.
    EXPECT_EQ(BurgerUtility::BurgerCoin(Burger(), false), BigInteger(1200));
    // Without a "GoldenBurger" row a golden burger is worth twice as much.
    EXPECT_EQ(BurgerUtility::BurgerCoin(Burger(), true), BigInteger(2400));
    Data->SetPlayerLevel(2);
    EXPECT_EQ(BurgerUtility::AdvBurgerCoin(), BigInteger(600));
    Global::SetInChallenge(true);
    EXPECT_EQ(BurgerUtility::BurgerCoin(Burger(), false), BigInteger(100));
    EXPECT_EQ(BurgerUtility::AdvBurgerCoin(), BigInteger(50));
}

TEST_F(BurgerUtilityTest, GoldenFactorIsReadAsAnExactDecimal) {
    LoadEconomy({"1\tGoldenBurger\t1.5"});
    // The challenge takes the other multipliers out of the result but not the golden factor. The
    // burger is at level 1 with base price 3, and 4.5 is cut to 4.
    Global::SetInChallenge(true);
    EXPECT_EQ(BurgerUtility::BurgerCoin(Burger(), true), BigInteger(4));  // 3 x 1500 / 1000
}

TEST_F(BurgerUtilityTest, UpgradeEffectsAndTheirDefaults) {
    LoadEconomy({"1\tConveyer_Spacing\t30", "2\tDefalut_Customer_Number\t2"});
    EXPECT_FLOAT_EQ(BurgerUtility::BurgerPriceFactor(), 1.0f);
    EXPECT_FLOAT_EQ(BurgerUtility::GoldenBurgerRatio(), 0.1f);
    Data->SetBurgerPriceLevel(1, 0);
    Data->SetBurgerLevel(101, 3);
    EXPECT_FLOAT_EQ(BurgerUtility::GoldenBurgerRatio(), 0.2f);
    EXPECT_EQ(BurgerPrice(Burger()), BigInteger(157));  // (100 + 5) x 1.5

    Data->SetSpeedLevel(3, 0);
    EXPECT_FLOAT_EQ(BurgerUtility::BurgerGap(), 300.0f);
    EXPECT_FLOAT_EQ(BurgerUtility::BurgerConveyorSpeed(), 2.0f);

    // The customer number has three sources: the parameter's 2 at player level 0, the upgrade
    // row's 4 from player level 1 on, and 3 where the upgrade level has no row. The ratio of 6
    // comes from the row even at player level 0.
    Data->SetCustomerUpgradeLevel(1, 0);
    EXPECT_EQ(BurgerUtility::MaxCustomerNumber(), 2);  // player level 0 reads the parameter
    EXPECT_FLOAT_EQ(BurgerUtility::CustomerRatio(), 6.0f);
    Data->SetPlayerLevel(1);
    EXPECT_EQ(BurgerUtility::MaxCustomerNumber(), 4);
    Data->SetCustomerUpgradeLevel(0, 0);
    EXPECT_EQ(BurgerUtility::MaxCustomerNumber(), 3);  // no row of level 0
}

// Seats 0 to 6 are the counter places, left to right, mirrored about the middle seat 3 and inside the
// design view; -1 and 7 are the places outside the view that customers come from and leave to; any other
// index is no place and gives 0.
TEST(BurgerUtility, SeatsAreOrderedMirroredAboutTheMiddleAndOnlyTheCounterIsInView) {
    const auto x = BurgerUtility::CustomerIndexToPos;
    const float halfView = ResolutionAdapter::DesignCameraWidth / 2;
    for (int seat = -1; seat < 7; ++seat) EXPECT_LT(x(seat), x(seat + 1)) << "seat " << seat;
    // Offset 0 compares the middle seat with itself and so demands position 0. Offset 4 pairs
    // place 7 with place -1, so the check below that 7 lies beyond the right edge also puts -1
    // beyond the left one.
    for (int offset = 0; offset <= 4; ++offset) EXPECT_FLOAT_EQ(x(3 + offset), -x(3 - offset)) << "offset " << offset;
    for (int seat = 0; seat <= 6; ++seat) EXPECT_LT(std::fabs(x(seat)), halfView) << "seat " << seat;
    EXPECT_GT(x(7), halfView);
    // -2 and 8 are the first indices past either end; the limits of int would expose a position
    // computed from the index without a range check.
    for (int index : {std::numeric_limits<int>::min(), -100, -2, 8, 100, std::numeric_limits<int>::max()})
        EXPECT_EQ(x(index), 0.0f) << "index " << index;
}

}  // namespace
}  // namespace Quillory
