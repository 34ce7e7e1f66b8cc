// The shop played end to end: the built executable opens it from the main screen with an input script on a
// seeded data folder, buys on both tabs and is read back from its report line and its saved store.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "tests/app/scripted_run_test.h"

namespace {

class ShopRunTest : public testsupport::ScriptedRunTest {
protected:
    ShopRunTest() : ScriptedRunTest("shop") {}
};

// A day counter's count, "<count>,<day>" (coin packs) or "<day>,<count>" (free diamonds).
int DayCount(const std::optional<std::string>& saved, bool countFirst) {
    if (!saved) return 0;
    const std::size_t comma = saved->find(',');
    return std::stoi(countFirst ? saved->substr(0, comma) : saved->substr(comma + 1));
}

TEST_F(ShopRunTest, EachTabSellsWhatTheBalanceAllowsOnceAndNothingBeyondIt) {
    {
        auto saved = OpenStore();
        ASSERT_NE(saved, nullptr);
        saved->SetInt("Player_Level", 6);
        saved->SetString("CoinCount", "1000");
        saved->SetInt("DiamondCount", 250);
    }
    // The shipped tables at player level 6: boost 1 costs 30, the second super-burger and VIP levels 80 each,
    // the day's first small and large coin packs 10 and 40 for 40.30k and 242k coins; a video pays 50
    // diamonds. That leaves 60 diamonds, fewer than the next super-burger level's 180. The packs are reached
    // by dragging the list up; the manager's video waits until the free diamonds' video has answered.
    const nlohmann::json report = Play(
        "1 press ShopButton\n"
        "1.5 press FreeDiamondItem\n"
        "1.8 press BtnShop\n"
        "2 press EarningItem_1\n"
        "2.2 press SuperBurgerItem\n"
        "2.4 press VipCustomerItem\n"
        "2.6 drag 540 1500 540 900 0.4\n"
        "4.5 press LessCoinItem\n"
        "4.7 press MoreCoinItem\n"
        "5.5 press SuperBurgerItem\n"
        "6 press BtnSelected\n"
        "6.5 press BtnLobbyManager\n",
        11);
    EXPECT_EQ(report["forms"], nlohmann::json::array({"GameForm", "ShopForm"})) << report.dump();
    EXPECT_EQ(report["burgers_served"], 0) << "the coins move only by the packs";
    EXPECT_EQ(report["diamonds"], 250 + 50 - 30 - 80 - 80 - 10 - 40) << report.dump();
    EXPECT_EQ(report["coins"], "283300") << report.dump();

    auto saved = OpenStore();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->GetInt("DiamondCount", -1), 60);
    EXPECT_EQ(DayCount(saved->GetString("GotFreeDiamondTimes"), false), 1);
    EXPECT_EQ(saved->GetInt("ShopLobbyManagerAdTimes", 0), 1);
    EXPECT_EQ(saved->GetInt("LobbyBoughtFlag", 0), 0);
    EXPECT_EQ(saved->GetInt("EarningId", 0), 1);
    EXPECT_EQ(saved->GetInt("SuperBurgerLevel", 1), 2);
    EXPECT_EQ(saved->GetInt("VipCustomerLevel", 1), 2);
    EXPECT_EQ(DayCount(saved->GetString("BuyCoinsTimes_Low"), true), 1);
    EXPECT_EQ(DayCount(saved->GetString("BuyCoinsTimes_High"), true), 1);
}

}  // namespace
