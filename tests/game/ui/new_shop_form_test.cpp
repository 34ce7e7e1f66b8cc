// The shop on its shipped template: the tabs, the managers' and the free diamonds' videos, and the purchases
// for diamonds (boosts, ladder levels, coin packs) with what they save, spend, fire, toast and report.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "tests/game/ui/shop_form_fixture.h"

namespace Quillory::testing {
namespace {

using backends::StandInHost;

TEST_F(ShopFormTest, OpeningShowsTheFeaturedTabInItsColoursAndTellsTheGuide) {
    // The two counts differ and are saved before the opening, so labels that were swapped or
    // filled from one shared value would fail.
    SaveData.SetShopLobbyManagerAdTimes(2);
    SaveData.SetShopDutyManagerAdTimes(4);
    NewShopForm* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(Shown(shop, "PanelSelected"));
    EXPECT_FALSE(Shown(shop, "PanelShop"));
    // Each manager's count in its own text, its factor from the parameter (lobby 3) or the default (night 2).
    EXPECT_EQ(FieldOf<engine::Text>(shop, "TxtLobbyManagerAdTimes")->GetText(), "2/5");
    EXPECT_EQ(FieldOf<engine::Text>(shop, "TxtDutyManagerAdTimes")->GetText(), "4/5");
    EXPECT_EQ(FieldOf<engine::Text>(shop, "TxtLobbyManagerMultiple")->GetText(), "x3");
    EXPECT_EQ(FieldOf<engine::Text>(shop, "TxtDutyManagerMultiple")->GetText(), "x2");
    EXPECT_EQ(GuideShopOpened, 1);

    // Reads the colour at the moment of the call, so the same helper serves before and after the
    // tab changes.
    const auto colour = [&](const std::string& tab) { return FieldOf<engine::Image>(shop, tab)->GetColor(); };
    const engine::Color selected = engine::Color32{241, 106, 28, 255};
    const engine::Color other = engine::Color32{0xa9, 0x64, 0x21, 255};
    EXPECT_EQ(colour("BtnSelected"), selected);
    EXPECT_EQ(colour("BtnShop"), other);
    Press(shop, "BtnShop");
    EXPECT_TRUE(Shown(shop, "PanelShop"));
    EXPECT_FALSE(Shown(shop, "PanelSelected"));
    EXPECT_EQ(colour("BtnSelected"), other);
    EXPECT_EQ(colour("BtnShop"), selected);
    // The selected tab also recolours its child Image_Color, while the tab that lost the selection
    // is checked by the colour of its caption. Both belong to the switch, besides the tab's own
    // image.
    EXPECT_EQ(Field(shop, "BtnShop")
                  ->GetTransform()
                  ->Find("Image_Color")
                  ->GetGameObject()
                  ->GetComponent<engine::Image>()
                  ->GetColor(),
              engine::Color(engine::Color32{255, 183, 27, 255}));
    EXPECT_EQ(Field(shop, "BtnSelected")->GetComponentInChildren<engine::Text>()->GetColor(),
              engine::Color(engine::Color32{0xFF, 0xD0, 0x87, 255}));

    // Every opening starts on the featured tab again.
    shop->Close();
    // The shop was closed on the other tab, so a tab remembered from the last opening would show
    // up here.
    Step();
    shop = OpenShop();
    EXPECT_TRUE(Shown(shop, "PanelSelected"));
    EXPECT_EQ(colour("BtnSelected"), selected);
}

// Starts two videos short of the five. The failed one leaves the count at 3, the next played one
// makes it 4 without granting anything, and the one after that reaches 5 and grants the manager.
TEST_F(ShopFormTest, TheFifthPlayedVideoMakesTheLobbyManagerOwnedOnce) {
    SaveData.SetShopLobbyManagerAdTimes(3);
    NewShopForm* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    // A video that was not watched to the end counts nothing.
    Host.SetVideoAnswer(StandInHost::VideoAnswer::Fail);
    Press(shop, "BtnLobbyManager");
    // One second longer than the video, so that its answer has arrived and been handled before the
    // count is read.
    Services.Harness.StepSeconds(StandInHost::DefaultVideoSeconds + 1);
    EXPECT_EQ(SaveData.GetShopLobbyManagerAdTimes(), 3);

    Host.SetVideoAnswer(StandInHost::VideoAnswer::Complete);
    Press(shop, "BtnLobbyManager");
    Services.Harness.StepSeconds(StandInHost::DefaultVideoSeconds + 1);
    EXPECT_EQ(SaveData.GetShopLobbyManagerAdTimes(), 4);
    EXPECT_EQ(FieldOf<engine::Text>(shop, "TxtLobbyManagerAdTimes")->GetText(), "4/5");
    EXPECT_FALSE(SaveData.GetLobbyFlag());

    Press(shop, "BtnLobbyManager");
    Services.Harness.StepSeconds(StandInHost::DefaultVideoSeconds + 1);
    EXPECT_EQ(SaveData.GetShopLobbyManagerAdTimes(), 5);
    EXPECT_TRUE(SaveData.GetLobbyFlag());
    EXPECT_FALSE(Usable(shop, "BtnLobbyManager"));
    EXPECT_FALSE(Shown(shop, "ImgLobbyManagerAdTimes"));
    EXPECT_TRUE(Shown(shop, "ImgLobbyManagerPossess"));
    // The text keeps the 4/5 of the previous video: the fifth one hides the counter and shows the
    // owned plate, and does not write 5/5.
    EXPECT_EQ(FieldOf<engine::Text>(shop, "TxtLobbyManagerAdTimes")->GetText(), "4/5");
    EXPECT_EQ(ToastText(), "Lobby manager on duty");
    EXPECT_EQ(FiredCount(CommonEventType::LobbyManagerBought), 1);
    EXPECT_EQ(Analytics(MobileSDKComponent::kEvent_IAPSuccess),
              std::vector<std::string>{R"({"goods":"lobbyManager"})"});

    // Owned: the button takes no tap, a late answer pays nothing, and the next opening shows it owned.
    const int videos = VideoRequests();
    Press(shop, "BtnLobbyManager");
    // Hands the answer straight to the form, past the disabled button, so the form itself has to
    // refuse it. The count stays at 5 and the event is not fired a second time.
    shop->AdEvent(true, AdType::ShopLobbyManager);
    Step();
    EXPECT_EQ(VideoRequests(), videos);
    EXPECT_EQ(SaveData.GetShopLobbyManagerAdTimes(), 5);
    EXPECT_EQ(FiredCount(CommonEventType::LobbyManagerBought), 1);
    shop->Close();
    Step();
    shop = OpenShop();
    EXPECT_FALSE(Usable(shop, "BtnLobbyManager"));
    EXPECT_TRUE(Shown(shop, "ImgLobbyManagerPossess"));
}

// One video short of the target, so a single one completes it: 4 + 1 = 5. The lobby manager's
// flag, count and event must stay untouched, which shows that the answer is matched to the manager
// whose video was asked for.
TEST_F(ShopFormTest, TheNightManagerCountsItsOwnVideos) {
    SaveData.SetShopDutyManagerAdTimes(4);
    NewShopForm* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    Press(shop, "BtnDutyManager");
    Services.Harness.StepSeconds(StandInHost::DefaultVideoSeconds + 1);
    EXPECT_TRUE(SaveData.GetDutyFlag());
    EXPECT_FALSE(SaveData.GetLobbyFlag());
    EXPECT_EQ(SaveData.GetShopLobbyManagerAdTimes(), 0);
    EXPECT_EQ(ToastText(), "Night manager on duty");
    EXPECT_EQ(FiredCount(CommonEventType::DutyManagerBought), 1);
    EXPECT_EQ(FiredCount(CommonEventType::LobbyManagerBought), 0);
    EXPECT_EQ(Analytics(MobileSDKComponent::kEvent_IAPSuccess), std::vector<std::string>{R"({"goods":"dutyManager"})"});
}

TEST_F(ShopFormTest, FreeDiamondsArePaidOnceForAPlayedVideoOnly) {
    NewShopForm* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    // An answer to a request the shop did not make pays nothing.
    shop->AdEvent(true, AdType::FreeDiamond);
    Step();
    EXPECT_EQ(SaveData.GetDiamondCount(), 100);

    Press(shop, "FreeDiamondItem");
    EXPECT_EQ(VideoRequests(), 1);
    // Taken right after the press, so the difference below measures from the request to the moment
    // that was saved as the last free payment.
    const engine::DateTime asked = engine::Clock::Now();
    Services.Harness.StepSeconds(StandInHost::DefaultVideoSeconds + 1);
    // The starting 100 plus 50 for the video.
    EXPECT_EQ(SaveData.GetDiamondCount(), 150);
    EXPECT_EQ(SaveData.GotFreeDiamondTimes(), 1);
    // Saved when the video ended (to the second).
    EXPECT_NEAR((SaveData.GetFreeDiamondTime() - asked).TotalSeconds(), StandInHost::DefaultVideoSeconds, 1.0);
    EXPECT_EQ(FiredCount(CommonEventType::DiamondChanged), 1);
    // The cooldown started at once: the button takes no second tap.
    EXPECT_FALSE(Usable(shop, "FreeDiamondItem"));
    // The request was used up by the first answer, so a repeated answer adds neither diamonds nor
    // a count.
    shop->AdEvent(true, AdType::FreeDiamond);
    Services.Harness.StepSeconds(1);
    EXPECT_EQ(SaveData.GetDiamondCount(), 150);
    EXPECT_EQ(SaveData.GotFreeDiamondTimes(), 1);
    EXPECT_EQ(FieldOf<engine::Text>(shop, "DiamondText")->GetText(), "150");
}

// Covers two cases. In the first, the shop is closed when the video ends, so the payment has to
// reach the save without an open form. In the second, the shop is open again by then, so the label
// on screen has to follow as well.
TEST_F(ShopFormTest, AVideoStillPaysWhenTheShopWasClosedOrOpenedAgainWhileItPlayed) {
    NewShopForm* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    Press(shop, "FreeDiamondItem");
    shop->Close();
    Services.Harness.StepSeconds(StandInHost::DefaultVideoSeconds + 1);
    EXPECT_EQ(SaveData.GetDiamondCount(), 150);
    EXPECT_EQ(SaveData.GotFreeDiamondTimes(), 1);
    shop = OpenShop();
    EXPECT_EQ(FieldOf<engine::Text>(shop, "DiamondText")->GetText(), "150");
    EXPECT_FALSE(Usable(shop, "FreeDiamondItem"));

    Press(shop, "BtnDutyManager");
    shop->Close();
    Step();
    // Opening the shop must not drop the request made before the close, or the video that is still
    // playing would count for nothing.
    shop = OpenShop();
    Services.Harness.StepSeconds(StandInHost::DefaultVideoSeconds + 1);
    EXPECT_EQ(SaveData.GetShopDutyManagerAdTimes(), 1);
    EXPECT_EQ(FieldOf<engine::Text>(shop, "TxtDutyManagerAdTimes")->GetText(), "1/5");
}

TEST_F(ShopFormTest, ABoostIsBoughtAtItsRowsPriceAndDisablesEveryBoostWhileItRuns) {
    NewShopForm* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    Press(shop, "BtnShop");
    // The last argument picks the item from zero, while the ids of the rows start at 1: the item
    // at index 0 is saved as boost 1 further down.
    EXPECT_EQ(TextBelow(shop, "EarningItems", "Image_Price/TxtCost", 2), "90");
    EXPECT_EQ(TextBelow(shop, "EarningItems", "TxtEarningTime", 3), "120 min");
    EXPECT_EQ(TextBelow(shop, "EarningItems", "TxtFactor", 2), "Income x5");

    Press(shop, "EarningItems", 0);
    // The first boost costs 30, so 100 - 30 = 70.
    EXPECT_EQ(SaveData.GetDiamondCount(), 70);
    // The saved boost is a pointer that is null while none has been bought. Its first value is the
    // row's id held in a std::any, so the cast must name exactly int.
    const auto bought = SaveData.GetEarningData();
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(std::any_cast<int>(bought->First()), 1);
    EXPECT_EQ(ToastText(), "Income x2 for 30 min!");
    EXPECT_EQ(FiredCount(CommonEventType::TmpEarningBought), 1);
    EXPECT_EQ(FiredCount(CommonEventType::DiamondChanged), 1);
    ASSERT_EQ(EarningsAdded.size(), 1u);
    // The factor and the minutes of the bought row, the same 2 and 30 as in the toast.
    EXPECT_EQ(EarningsAdded[0].First(), 2);
    EXPECT_EQ(EarningsAdded[0].Second(), 30);
    // The diamonds reported are the balance before the payment, 100 and not the 70 left.
    EXPECT_EQ(Analytics(MobileSDKComponent::kEvent_DiamondSuccess),
              std::vector<std::string>{R"({"goods":"earning1","level":2,"diamond":100})"});
    // The running boost blocks all four items, its own included. The running label is what tells
    // them apart: it shows on the bought item alone.
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(Usable(shop, "EarningItems", i)) << i;
        EXPECT_TRUE(
            Field(shop, "EarningItems", i)->GetTransform()->Find("ImgDisableMask")->GetGameObject()->ActiveSelf());
        EXPECT_EQ(Field(shop, "EarningItems", i)->GetTransform()->Find("TxtOperating")->GetGameObject()->ActiveSelf(),
                  i == 0);
    }
    // The mask has a price text of its own, so a disabled item still shows its price, and this
    // copy has to be filled too.
    EXPECT_EQ(TextBelow(shop, "EarningItems", "ImgDisableMask/Image_Price/Text", 3), "300");

    // A tap on another boost while it runs buys nothing; once its 30 minutes are over all are offered again.
    Press(shop, "EarningItems", 1);
    EXPECT_EQ(SaveData.GetDiamondCount(), 70);
    // One second past the 30 minutes, so the check does not depend on how the exact end is
    // treated.
    Services.Harness.SetNow(engine::Clock::Now().AddMinutes(30).AddSeconds(1));
    // Leaving the tab and coming back is enough to have the boosts offered again; the shop need
    // not be closed.
    Press(shop, "BtnSelected");
    Press(shop, "BtnShop");
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Usable(shop, "EarningItems", i)) << i;
        EXPECT_FALSE(
            Field(shop, "EarningItems", i)->GetTransform()->Find("ImgDisableMask")->GetGameObject()->ActiveSelf());
    }
}

TEST_F(ShopFormTest, APurchaseTheDiamondsDoNotCoverToastsAndChangesNothing) {
    // One less than the cheapest price on offer, the 10 of the first small coin pack, so every
    // purchase in the table falls short.
    SaveData.SetDiamondCount(9);
    NewShopForm* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    Press(shop, "BtnShop");
    const struct {
        const char* Field;
        int Index;
        const char* Goods;
    } cases[] = {{"EarningItems", 0, "earning1"},
                 {"SuperBurgerItem", 0, "SuperBurger"},
                 {"VipCustomerItem", 0, "Vip"},
                 {"LessCoinItem", 0, "coinLow"},
                 {"MoreCoinItem", 0, "coinHigh"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Goods);
        // Cleared for each item, so the single try event expected below is this item's and not one
        // left from the item before.
        Host.ClearCalls();
        Press(shop, c.Field, c.Index);
        EXPECT_EQ(ToastText(), "Not enough diamonds");
        // The pieces join to, for example, {"goods":"Vip","level":2,"diamond":9}. A try is
        // reported even though the purchase fails, and a success is not.
        EXPECT_EQ(Analytics(MobileSDKComponent::kEvent_DiamondTry),
                  std::vector<std::string>{std::string(R"({"goods":")") + c.Goods + R"(","level":2,"diamond":9})"});
        EXPECT_TRUE(Analytics(MobileSDKComponent::kEvent_DiamondSuccess).empty());
    }
    EXPECT_EQ(SaveData.GetDiamondCount(), 9);
    EXPECT_EQ(SaveData.GetCoinCount(), BigInteger(1000));
    EXPECT_EQ(SaveData.GetEarningData(), nullptr);
    EXPECT_EQ(SaveData.GetSuperBurgerLevel(), 1);
    EXPECT_EQ(SaveData.GetVipLevel(), 1);
    EXPECT_EQ(SaveData.GetBuyCoinsTimes(false), 0);
    EXPECT_EQ(SaveData.GetBuyCoinsTimes(true), 0);
    // Looks at the whole list after all five attempts, so an event of any recorded kind from any
    // of them would fail here.
    EXPECT_TRUE(Fired.empty());
    EXPECT_TRUE(Usable(shop, "EarningItems", 0));
}

// The price shown belongs to the level to be reached, not to the current one. From 300 diamonds,
// level 2 costs 80 and leaves 220, and level 3 costs 180 and leaves 40.
TEST_F(ShopFormTest, ALevelCostsTheNextRowOfItsLadderUntilTheTop) {
    SaveData.SetDiamondCount(300);
    NewShopForm* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    Press(shop, "BtnShop");
    EXPECT_EQ(TextBelow(shop, "SuperBurgerItem", "Image_Price/TxtPrice"), "80");
    EXPECT_EQ(TextBelow(shop, "SuperBurgerItem", "TxtLower"), "Lv.1");
    EXPECT_EQ(TextBelow(shop, "SuperBurgerItem", "TxtHigher"), "Lv.2");

    Press(shop, "SuperBurgerItem");
    EXPECT_EQ(SaveData.GetSuperBurgerLevel(), 2);
    EXPECT_EQ(SaveData.GetDiamondCount(), 220);
    EXPECT_EQ(ToastText(), "Super burgers: 4 per round!");
    EXPECT_EQ(FiredCount(CommonEventType::SuperBurgerLevelUp), 1);
    // The event carries the level just reached, so it has to be sent after the level was raised.
    EXPECT_EQ(Analytics(MobileSDKComponent::kEvent_SuperBurger), std::vector<std::string>{R"({"lv":2,"level":2})"});
    EXPECT_EQ(TextBelow(shop, "SuperBurgerItem", "Image_Price/TxtPrice"), "180");

    Press(shop, "SuperBurgerItem");
    EXPECT_EQ(SaveData.GetSuperBurgerLevel(), 3);
    EXPECT_EQ(SaveData.GetDiamondCount(), 40);
    // The top of the ladder: only the current level, the MAX plate, and the tap buys nothing.
    const engine::Transform* item = Field(shop, "SuperBurgerItem")->GetTransform();
    EXPECT_FALSE(item->Find("ImgLower")->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(item->Find("ImgArrow")->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(item->Find("ImgMax")->GetGameObject()->ActiveSelf());
    EXPECT_EQ(TextBelow(shop, "SuperBurgerItem", "TxtHigher"), "Lv.3");
    EXPECT_FALSE(Usable(shop, "SuperBurgerItem"));
    // More than enough diamonds, so the tap that follows can only be refused because the ladder
    // has ended.
    SaveData.SetDiamondCount(5000);
    Press(shop, "SuperBurgerItem");
    EXPECT_EQ(SaveData.GetSuperBurgerLevel(), 3);
    // Two for the two purchases; the tap at the top added none.
    EXPECT_EQ(FiredCount(CommonEventType::SuperBurgerLevelUp), 2);

    // The VIP ladder is its own: level 2 is its top.
    Press(shop, "VipCustomerItem");
    EXPECT_EQ(SaveData.GetVipLevel(), 2);
    // 5000 - 80 = 4920: the VIP level is all that was paid for, so the tap on the finished ladder
    // cost nothing.
    EXPECT_EQ(SaveData.GetDiamondCount(), 4920);
    EXPECT_EQ(ToastText(), "VIPs order 3");
    EXPECT_EQ(FiredCount(CommonEventType::VipLevelUp), 1);
    EXPECT_FALSE(Usable(shop, "VipCustomerItem"));
}

TEST_F(ShopFormTest, ACoinPackFollowsThePlayerLevelAndCostsMoreWithEachPurchaseOfTheDay) {
    SaveData.SetDiamondCount(1000);
    NewShopForm* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    Press(shop, "BtnShop");
    // The expected text goes through the same number formatting as the game's amounts, so the test
    // is about the value and not about how it is abbreviated.
    EXPECT_EQ(TextBelow(shop, "LessCoinItem", "TxtCoin"), BigInteger(4860).CustomString());
    EXPECT_EQ(TextBelow(shop, "MoreCoinItem", "TxtCoin"), BigInteger(29200).CustomString());
    EXPECT_EQ(TextBelow(shop, "MoreCoinItem", "Image_Price/TxtPrice"), "40");

    std::vector<std::string> prices;
    for (int i = 0; i < 4; ++i) {
        // The price is read before the press, so each entry is what that purchase is about to
        // cost.
        prices.push_back(TextBelow(shop, "LessCoinItem", "Image_Price/TxtPrice"));
        Press(shop, "LessCoinItem");
    }
    // The price rises by 10 up to the third purchase and then stays at its last step. The four
    // together cost 10 + 20 + 30 + 30 = 90, which is the sum taken off the balance below.
    EXPECT_EQ(prices, (std::vector<std::string>{"10", "20", "30", "30"}));
    EXPECT_EQ(SaveData.GetDiamondCount(), 1000 - 90);
    EXPECT_EQ(SaveData.GetCoinCount(), BigInteger(1000 + 4 * 4860));
    // The flag chooses the counter: false for the small pack, true for the large one. They are
    // separate, so the large pack still costs 40 after four small ones.
    EXPECT_EQ(SaveData.GetBuyCoinsTimes(false), 4);
    EXPECT_EQ(SaveData.GetBuyCoinsTimes(true), 0);
    EXPECT_EQ(ToastText(), "<amount>");
    EXPECT_EQ(TextBelow(shop, "MoreCoinItem", "Image_Price/TxtPrice"), "40");

    // The next day the first price again.
    Services.Harness.SetNow(engine::Clock::Now().AddSeconds(86400));
    shop->Close();
    Step();
    shop = OpenShop();
    Press(shop, "BtnShop");
    EXPECT_EQ(TextBelow(shop, "LessCoinItem", "Image_Price/TxtPrice"), "10");
}

// Each bad value affects its own part of the shop and the rest goes on working. Without a coin row
// both packs are hidden, a VIP level of 6 on a ladder that ends at 2 hides that item, and the
// super burger stays.
TEST_F(ShopFormTest, DataThatDoesNotHoldHidesWhatItConcerns) {
    // No coin row for the player level, a saved boost whose row is gone, a saved level above the ladder.
    SaveData.SetPlayerLevel(7);
    SaveData.SetEarningData(9);
    SaveData.SetVipLevel(6);
    NewShopForm* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    Press(shop, "BtnShop");
    EXPECT_FALSE(Shown(shop, "LessCoinItem"));
    EXPECT_FALSE(Shown(shop, "MoreCoinItem"));
    EXPECT_FALSE(Shown(shop, "VipCustomerItem"));
    EXPECT_TRUE(Shown(shop, "SuperBurgerItem"));
    // A saved boost that has no row counts as no boost running, so it does not leave the four
    // items blocked.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Usable(shop, "EarningItems", i)) << i;
    // The missing coin row and the missing boost are also logged with the offending value, so the
    // hidden or ignored data can be traced.
    EXPECT_TRUE(Log().Contains("no row for player level 7"));
    EXPECT_TRUE(Log().Contains("boost 9 has no row"));
}

}  // namespace
}  // namespace Quillory::testing
