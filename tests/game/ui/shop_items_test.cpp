// The shop's items on the shipped template: the free-diamond cooldown and daily limit, and what the level
// and earning items show in their end states.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/sprite.h"
#include "engine/ui_image.h"
#include "engine/ui_slider.h"
#include "engine/ui_text.h"
#include "game/ui/shop_free_diamond_item.h"
#include "tests/game/ui/shop_form_fixture.h"

namespace Quillory::testing {
namespace {

class ShopItemsTest : public ShopFormTest {
protected:
    // Saves a reward as the shop does after a played video, `secondsAgo` before now.
    void RewardedAgo(double secondsAgo, int timesToday) {
        const engine::DateTime now = engine::Clock::Now();
        Services.Harness.SetNow(now.AddSeconds(-secondsAgo));
        SaveData.SetFreeDiamondTime();
        Services.Harness.SetNow(now);
        SaveData.SetGotFreeDiamondTimes(timesToday);
    }
    std::string Clock(const UGuiForm* shop) const {
        return TextBelow(shop, "FreeDiamondItem", "PanelGet/ProgressBar/TxtProgress");
    }
    float Bar(const UGuiForm* shop) const {
        return Field(shop, "FreeDiamondItem")
            ->GetTransform()
            ->Find("PanelGet/ProgressBar")
            ->GetGameObject()
            ->GetComponent<engine::Slider>()
            ->Value();
    }
    bool BarShown(const UGuiForm* shop) const {
        return Field(shop, "FreeDiamondItem")
            ->GetTransform()
            ->Find("PanelGet/ProgressBar")
            ->GetGameObject()
            ->ActiveSelf();
    }
};

TEST_F(ShopItemsTest, AFirstTimePlayerCanWatchAtOnce) {
    NewShopForm* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(Usable(shop, "FreeDiamondItem"));
    EXPECT_FALSE(BarShown(shop));
    EXPECT_TRUE(Shown(shop, "FreeDiamondItem") &&
                Field(shop, "FreeDiamondItem")->GetTransform()->Find("PanelGet")->GetGameObject()->ActiveSelf());
    EXPECT_EQ(TextBelow(shop, "FreeDiamondItem", "TxtDiamonds"), "50");
}

TEST_F(ShopItemsTest, TheCooldownRunsFromTheLastRewardAndEndsASecondEarly) {
    NewShopForm* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    Press(shop, "FreeDiamondItem");
    for (int frame = 0; frame < 200 && SaveData.GotFreeDiamondTimes() == 0; ++frame) Step();
    // Right after the reward: a full cooldown.
    EXPECT_EQ(Clock(shop), "10:00");
    EXPECT_FLOAT_EQ(Bar(shop), 0.0f);
    EXPECT_FALSE(Usable(shop, "FreeDiamondItem"));

    // Closing and opening derive it from the saved moment: 4 minutes later 6 are left.
    shop->Close();
    Step();
    Services.Harness.SetNow(SaveData.GetFreeDiamondTime().AddSeconds(240));
    shop = OpenShop();
    EXPECT_EQ(Clock(shop), "06:00");
    EXPECT_NEAR(Bar(shop), 0.4f, 0.01f);

    // At 598 s it still runs; the first check after 599 s enables the button (a check every 16th frame).
    Services.Harness.SetNow(SaveData.GetFreeDiamondTime().AddSeconds(598));
    Step(17);
    EXPECT_FALSE(Usable(shop, "FreeDiamondItem"));
    Services.Harness.SetNow(SaveData.GetFreeDiamondTime().AddSeconds(599));
    Step(17);
    EXPECT_TRUE(Usable(shop, "FreeDiamondItem"));
    EXPECT_FALSE(BarShown(shop));
}

TEST_F(ShopItemsTest, TheFifthRewardOfADayEndsTheOffersUntilTheNextDay) {
    RewardedAgo(3600, 4);
    NewShopForm* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    Press(shop, "FreeDiamondItem");
    Services.Harness.StepSeconds(backends::StandInHost::DefaultVideoSeconds + 0.5);
    EXPECT_EQ(SaveData.GotFreeDiamondTimes(), 5);
    const engine::Transform* item = Field(shop, "FreeDiamondItem")->GetTransform();
    EXPECT_FALSE(item->Find("PanelGet")->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(item->Find("TxtMore")->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Usable(shop, "FreeDiamondItem"));

    // The same on the next opening that day, even once the cooldown is over; the next day offers again.
    shop->Close();
    Step();
    Services.Harness.SetNow(engine::Clock::Now().AddSeconds(900));
    shop = OpenShop();
    EXPECT_TRUE(item->Find("TxtMore")->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Usable(shop, "FreeDiamondItem"));
    const int videos = VideoRequests();
    Press(shop, "FreeDiamondItem");
    EXPECT_EQ(VideoRequests(), videos);
    shop->Close();
    Step();
    Services.Harness.SetNow(engine::Clock::Now().AddSeconds(86400));
    shop = OpenShop();
    EXPECT_FALSE(item->Find("TxtMore")->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Usable(shop, "FreeDiamondItem"));
}

TEST_F(ShopItemsTest, ALevelItemAtTheTopShowsTheCurrentLevelWithItsPicture) {
    SaveData.SetVipLevel(2);
    NewShopForm* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    Press(shop, "BtnShop");
    Step(2);
    const auto* higher = Field(shop, "VipCustomerItem")
                             ->GetTransform()
                             ->Find("ImgHigher")
                             ->GetGameObject()
                             ->GetComponent<engine::Image>();
    ASSERT_NE(higher->GetSprite(), nullptr);
    EXPECT_EQ(higher->GetSprite()->Name(), "U_Vip_Level_2");
    EXPECT_EQ(TextBelow(shop, "VipCustomerItem", "TxtHigher"), "Lv.2");
    EXPECT_FALSE(Field(shop, "VipCustomerItem")->GetTransform()->Find("ImgLower")->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace Quillory::testing
