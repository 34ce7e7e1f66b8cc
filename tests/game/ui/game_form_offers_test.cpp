// The main screen's ad offer and boosts on the real services, opened by the main phase from the shipped
// template: a bought boost multiplying the checkout until its countdown ends, across a scene show; the boost
// panel's factor, bar and countdown for bought and video boosts; the manager badges and the lobby factor;
// the offer's level and scene conditions, its delay, drain, half-time colour and slide-out, and the reward
// of a watched video.
#include "game/ui/game_form.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/date_time.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "engine/ui_slider.h"
#include "engine/ui_text.h"
#include "game/core/game_events.h"
#include "game/data/ad_earning_event.h"
#include "game/data/burger_utility.h"
#include "game/data/dr_burger.h"
#include "game/data/table_lookup.h"
#include "game/ui/game_form_paths.h"
#include "tests/game/phases/main_phase_fixture.h"

namespace Quillory {
namespace {

namespace Tweens = GameFormPaths::Tween;
using engine::GameObject;

// The restaurant scene's show as far as the coins go: it reports BackgroundReady and starts the coins at
// the plain multiplier, as the real scene does.
class CoinResettingScene : public testing::SceneStandIn {
public:
    void OnShow(const std::any& userData) override {
        SceneStandIn::OnShow(userData);
        BurgerUtility::SetCoinTimes(1);
    }
};

class GameFormOffersTest : public testing::MainPhaseTest {
protected:
    static constexpr int BoostId = 1;

    GameFormOffersTest() {
        engine::RegisterComponent<CoinResettingScene>(std::string(EntityExtension::GameBackgroundLogic));
        LoadTable("PlayerLevel", {"1\t100\t0\t0\t10", "5\t100\t0\t0\t10"});
        LoadTable("Materail", {"100\t0\tBottom\tM\t0\t0"});
        LoadTable("Burger", {"101\t0\t1\tBurger\t100\t10\t1\t1\t10\t10\t0"});
        // 3 times the coins for 30 minutes.
        LoadTable("Earning", {std::to_string(BoostId) + "\t3\t30\t30\tI"});
        m_Fields = testsupport::TemplateFields("Game/UI/UIForms/GameForm.prefab", GameForm::TypeName);
        Services.Event.Subscribe(CommonEvent::EventId(), {this, &GameFormOffersTest::OnCommonEvent});
    }

    ~GameFormOffersTest() override {
        Services.Event.Unsubscribe(CommonEvent::EventId(), {this, &GameFormOffersTest::OnCommonEvent});
        BurgerUtility::SetCoinTimes(0);
        BurgerUtility::SetLobbyFactor(1);
        BurgerUtility::SetAdEarning(1);
    }

    // The parameters (a table loads once): offers above level 3 after `interval` seconds ("a,b"), drawn by
    // the weights "A,B", 4 s visible; a lobby manager factor of 3.
    void LoadParams(const std::string& interval, const std::string& weights = "10,10") {
        LoadTable("Param", {"1\tAdvertisement_level\t3", "2\tAdvertisement_Time_Interval\t" + interval,
                            "3\tAdvertisement_Type\t" + weights, "4\tAdvertisement_Time_Disppear\t4",
                            "5\tShop_Manager_Lobby_Multiple\t3", "6\tDefalut_Price_Multiple\t1"});
        m_ParamsLoaded = true;
    }

    // Opens the screen through the main phase; without parameters loaded, offers come after 100 s.
    GameForm& Open(int playerLevel) {
        if (!m_ParamsLoaded) LoadParams("100,100");
        SaveData.SetPlayerLevel(playerLevel);
        m_Form = EnterMainPhase().GetGameForm();
        EXPECT_NE(m_Form, nullptr);
        Step(10);  // the fade ends
        return *m_Form;
    }

    GameObject* Field(const std::string& name) const { return FieldObject(*m_Form, m_Fields, name); }
    bool Shown(const std::string& field) const { return Field(field)->ActiveSelf(); }
    std::string Text(const std::string& field) const { return Field(field)->GetComponent<engine::Text>()->GetText(); }
    float SliderValue(const std::string& field) const { return Field(field)->GetComponent<engine::Slider>()->Value(); }
    bool AdEarningEntryShown() const {
        return Field("AdEarningButton")->GetTransform()->Parent()->GetGameObject()->ActiveSelf();
    }
    float OfferFill() const { return Field("RightAdProgress")->GetComponent<engine::Image>()->FillAmount(); }
    engine::Tween* TweenOn(const std::string& field, std::string_view id) const {
        return engine::Tween::Get(*Field(field), id);
    }

    // The bought boost as the shop saves it, bought that many seconds ago.
    void BuyBoost(double secondsAgo) {
        SaveData.SetEarningData(BoostId);
        SaveData.SetStringValue(
            "EarningSetTime",
            engine::Clock::Now().AddSeconds(-secondsAgo).Format(PersistentDataComponent::kDateFormat));
    }
    // The video boost of that many seconds, set that many seconds ago (no bought boost).
    void SetAdBoost(int seconds, double secondsAgo) {
        SaveData.SetIntValue("EarningId", 0);
        SaveData.SetIntValue("AdEarningDuration", seconds);
        SaveData.SetStringValue(
            "AdEarningSetTime",
            engine::Clock::Now().AddSeconds(-secondsAgo).Format(PersistentDataComponent::kDateFormat));
    }

    // The coins one checkout of the burger of price 10 pays, as text.
    std::string CheckOut() {
        const BigInteger before = SaveData.GetCoinCount();
        auto* checkOut = framework::ReferencePool::Acquire<BurgerCheckOutEvent>();
        checkOut->Burger = Table<DRBurger>()->GetDataRow(101);
        checkOut->IsGolden = false;
        Services.Event.Fire(nullptr, checkOut);
        Step();
        return (SaveData.GetCoinCount() - before).ToString();
    }

    // The CommonEvent types the screen fired since the last call.
    std::vector<CommonEventType> FormEvents() { return std::exchange(m_FormEvents, {}); }
    int RewardAnalytics(const std::string& source) const {
        int count = 0;
        for (const auto& call : Host.Calls())
            count += call.Method == "SendCustomEvent" && call.Arguments.at(0) == "active_rewardvideo" &&
                     call.Arguments.at(1).find("\"" + source + "\"") != std::string::npos;
        return count;
    }

    void OnCommonEvent(void* sender, const framework::GameEventArgs& e) {
        if (sender == m_Form) m_FormEvents.push_back(static_cast<const CommonEvent&>(e).EventType);
    }

    // Shows offers until one of the kind asked for comes.
    void ShowOffer(bool vip) {
        for (int i = 0; i < 100; ++i) {
            m_Form->ShowRightAdButton();
            if (Shown("ImgVipBonus") == vip) return;
        }
        ADD_FAILURE() << "no " << (vip ? "VIP" : "super-burger") << " offer in 100";
    }

    GameForm* m_Form = nullptr;
    bool m_ParamsLoaded = false;
    nlohmann::json m_Fields;
    std::vector<CommonEventType> m_FormEvents;
};

TEST_F(GameFormOffersTest, ABoughtBoostMultipliesTheCheckoutAcrossASceneShowUntilItsCountdownEnds) {
    Open(1);
    EXPECT_EQ(CheckOut(), "10");
    EXPECT_FALSE(Shown("ImgEarningCont"));

    // The shop saves the boost and tells the controller, which refreshes the panel.
    SaveData.SetEarningData(BoostId);
    Fire(CommonEventType::TmpEarningBought, this);
    EXPECT_TRUE(Shown("ImgEarningCont"));
    EXPECT_EQ(CheckOut(), "30");

    // A scene switch shows the scene again, which starts the coins at 1: the boost still counts.
    SaveData.SetLevelLockState(2, false);
    Fire(CommonEventType::SwitchScene, this, 2);
    Step(4);
    ASSERT_EQ(ShownScenes().size(), 1u);
    EXPECT_EQ(SaveData.GetCurrentLevel(), 2);
    EXPECT_EQ(CheckOut(), "30");

    // Half an hour later the countdown's next pass ends it.
    Services.Harness.SetNow(engine::Clock::Now().AddMinutes(30).AddSeconds(1));
    Services.Harness.StepSeconds(2.1);
    EXPECT_EQ(Text("EarningText"), "0:0:0");
    EXPECT_FLOAT_EQ(SliderValue("EarningSlider"), 0.0f);
    EXPECT_TRUE(AdEarningEntryShown());
    EXPECT_EQ(CheckOut(), "10");

    // The ended boost stays ended after the next show.
    Fire(CommonEventType::SwitchScene, this, 1);
    Step(4);
    EXPECT_FALSE(Shown("ImgEarningCont"));
    EXPECT_EQ(CheckOut(), "10");
}

TEST_F(GameFormOffersTest, ThePanelShowsTheBoostsFactorShareOfTimeLeftAndCountdown) {
    GameForm& form = Open(1);
    const struct {
        const char* Name;
        bool Bought;
        int Seconds;  // of the video boost
        double SecondsAgo;
        bool Active;
        const char* Factor;
        float Share;
        const char* Clock;
        int CoinTimes, AdEarning;
    } cases[] = {
        {"bought 10 of 30 minutes ago", true, 0, 600, true, "x3", 2.0f / 3.0f, "00:20:00", 3, 1},
        {"bought boost ran out", true, 0, 31 * 60, false, "", 0, "", 1, 1},
        {"video boost of 2 h set 60 s ago", false, 7200, 60, true, "x2", 1.0f - 60.0f / 7200.0f, "01:59:00", 1, 2},
        {"video boost of 25 h wraps", false, 25 * 3600, 0, true, "x2", 1.0f, "01:00:00", 1, 2},
        {"video boost ran out", false, 60, 61, false, "", 0, "", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Services.Harness.SetNow(engine::DateTime(2025, 1, 5, 13, 0, 0));  // saved moments keep whole seconds
        BurgerUtility::SetCoinTimes(1);
        BurgerUtility::SetAdEarning(1);
        if (c.Bought) {
            BuyBoost(c.SecondsAgo);
        } else {
            SetAdBoost(c.Seconds, c.SecondsAgo);
        }
        form.UpdateEarningPanel();
        EXPECT_EQ(Shown("ImgEarningCont"), c.Active);
        // A bought boost hides the ad-earning entry while it runs.
        EXPECT_EQ(AdEarningEntryShown(), !(c.Bought && c.Active));
        EXPECT_EQ(BurgerUtility::CoinTimes(), c.CoinTimes);
        EXPECT_EQ(BurgerUtility::AdEarning(), c.AdEarning);
        if (!c.Active) continue;
        EXPECT_EQ(Text("EarningFacText"), c.Factor);
        EXPECT_NEAR(SliderValue("EarningSlider"), c.Share, 1e-5f);
        EXPECT_EQ(Text("EarningText"), c.Clock);
    }
}

TEST_F(GameFormOffersTest, AVideoBoostFromTheAdEarningDialogCountsDownAndBothMultipliersEndWithIt) {
    Open(1);
    Services.Harness.SetNow(engine::DateTime(2025, 1, 5, 13, 0, 0));
    SaveData.SetAdEarning(3, 7200);
    Services.Event.Fire(this, framework::ReferencePool::Acquire<AdEarningEvent>());
    Step();  // a frame after the boost was set: 2.97 s left
    EXPECT_TRUE(Shown("ImgEarningCont"));
    EXPECT_EQ(Text("EarningFacText"), "x2");
    EXPECT_EQ(Text("EarningText"), "00:00:02");
    EXPECT_EQ(CheckOut(), "20");

    // Each second the clock shows what the pass before computed; the pass after the time left turned
    // negative ends the boost.
    Services.Harness.StepSeconds(2.1);
    EXPECT_EQ(Text("EarningText"), "00:00:01");
    EXPECT_NEAR(SliderValue("EarningSlider"), 1.0f - 2.03f / 3.0f, 0.02f);
    Services.Harness.StepSeconds(1);
    EXPECT_EQ(Text("EarningText"), "00:00:00");
    EXPECT_EQ(BurgerUtility::AdEarning(), 2);
    Services.Harness.StepSeconds(1);
    EXPECT_EQ(Text("EarningText"), "0:0:0");
    EXPECT_FLOAT_EQ(SliderValue("EarningSlider"), 0.0f);
    EXPECT_EQ(BurgerUtility::AdEarning(), 1);
    EXPECT_EQ(BurgerUtility::CoinTimes(), 1);
    EXPECT_TRUE(TweenOn("ImgEarningCont", Tweens::EarningOut)->IsPlaying());
    EXPECT_EQ(CheckOut(), "10");
}

TEST_F(GameFormOffersTest, ManagerBadgesShowWhenBoughtAndTheLobbyManagerMultipliesTheCoins) {
    Open(1);
    EXPECT_FALSE(Shown("ImgLobbyManager"));
    EXPECT_FALSE(Shown("ImgDutyManager"));
    EXPECT_EQ(BurgerUtility::LobbyFactor(), 1);

    SaveData.SetLobbyFlag(true);
    Fire(CommonEventType::LobbyManagerBought, this);
    EXPECT_TRUE(Shown("ImgLobbyManager"));
    EXPECT_EQ(BurgerUtility::LobbyFactor(), 3);
    EXPECT_EQ(CheckOut(), "30");

    SaveData.SetDutyFlag(true);
    Fire(CommonEventType::DutyManagerBought, this);
    EXPECT_TRUE(Shown("ImgDutyManager"));
    EXPECT_EQ(BurgerUtility::LobbyFactor(), 3);
}

TEST_F(GameFormOffersTest, AnOfferIsScheduledAboveTheOfferLevelInTheHighestSceneAndShowsAfterItsDelay) {
    LoadParams("2,2");
    GameForm& form = Open(3);  // equal to the offer level
    Services.Harness.StepSeconds(3);
    EXPECT_FALSE(Shown("RightAdCont"));

    // Above it, but in a lower scene than the highest unlocked one.
    SaveData.SetPlayerLevel(4);
    SaveData.SetLevelLockState(2, false);
    Services.Harness.StepSeconds(3);
    EXPECT_FALSE(Shown("RightAdCont"));

    // In the highest scene: the delay of 2 s starts with the next frame.
    SaveData.SetLevelLockState(2, true);
    Services.Harness.StepSeconds(1.8);
    EXPECT_FALSE(Shown("RightAdCont"));
    Services.Harness.StepSeconds(0.4);
    ASSERT_TRUE(Shown("RightAdCont"));
    EXPECT_TRUE(Field("RightAdButton")->GetComponent<engine::Button>()->Interactable());
    EXPECT_NE(Shown("ImgVipBonus"), Shown("ImgBurgerBonus"));

    // A scene switch cancels a counting offer.
    Services.Harness.StepSeconds(5);  // the offer has gone; the next one counts
    ASSERT_FALSE(Shown("RightAdCont"));
    SaveData.SetLevelLockState(2, false);
    form.Clear();
    Services.Harness.StepSeconds(2.5);
    EXPECT_FALSE(Shown("RightAdCont"));
}

TEST_F(GameFormOffersTest, TheOfferDrainsOverItsVisibleTimeChangesColourOnceAtHalfTimeAndSlidesOut) {
    Open(4);
    ShowOffer(true);
    ASSERT_TRUE(Shown("ImgVipBonus"));
    EXPECT_FALSE(Shown("ImgBurgerBonus"));
    EXPECT_FLOAT_EQ(OfferFill(), 1.0f);
    engine::Tween* colour = TweenOn("ImgVipBonus", Tweens::ColorChange);

    Services.Harness.StepSeconds(1.9);
    EXPECT_GT(OfferFill(), 0.5f);
    EXPECT_FALSE(colour->IsPlaying());
    Services.Harness.StepSeconds(0.2);
    EXPECT_LE(OfferFill(), 0.5f);
    EXPECT_TRUE(colour->IsPlaying());
    EXPECT_FALSE(TweenOn("ImgBurgerBonus", Tweens::ColorChange)->IsPlaying());

    Services.Harness.StepSeconds(2);
    EXPECT_FLOAT_EQ(OfferFill(), 0.0f);
    EXPECT_FALSE(Field("RightAdButton")->GetComponent<engine::Button>()->Interactable());
    EXPECT_TRUE(TweenOn("RightAdCont", Tweens::BonusAdOut)->IsPlaying());
    Services.Harness.StepSeconds(0.5);
    EXPECT_FALSE(Shown("RightAdCont"));

    // The next offer starts afresh: full ring, colour rewound, and its colour change plays once again.
    ShowOffer(true);
    EXPECT_FLOAT_EQ(OfferFill(), 1.0f);
    EXPECT_FALSE(colour->IsPlaying());
    Services.Harness.StepSeconds(2.2);
    EXPECT_TRUE(colour->IsPlaying());
}

TEST_F(GameFormOffersTest, TheOfferKindIsDrawnFromZeroToTheSumOfTheWeightsAndZeroToTheFirstIsTheVipOffer) {
    LoadParams("100,100", "0,1");
    GameForm& form = Open(4);
    int vip = 0;
    for (int i = 0; i < 1000; ++i) {
        form.ShowRightAdButton();
        vip += Shown("ImgVipBonus") ? 1 : 0;
        EXPECT_NE(Shown("ImgVipBonus"), Shown("ImgBurgerBonus"));
    }
    EXPECT_NEAR(vip, 500, 60);  // 0 of {0, 1}
}

TEST_F(GameFormOffersTest, AWatchedVideoSendsTheOffersRewardAndOneNotWatchedPaysNothing) {
    GameForm& form = Open(4);
    const struct {
        bool Vip, Watched;
        std::vector<CommonEventType> Fired;
        int VipCount, BurgerCount;
    } cases[] = {{true, true, {CommonEventType::ShowVipCustomer}, 1, 0},
                 {true, false, {}, 1, 0},
                 {false, false, {}, 1, 0},
                 {false, true, {CommonEventType::ShowAdvBurger}, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Vip ? "VIP" : "super burger") + (c.Watched ? " watched" : " not watched"));
        ShowOffer(c.Vip);
        Host.SetVideoAnswer(c.Watched ? backends::StandInHost::VideoAnswer::Complete
                                      : backends::StandInHost::VideoAnswer::Fail);
        const int requests = HostCallCount("ShowRewardVideo");
        FormEvents();

        Field("RightAdButton")->GetComponent<engine::Button>()->OnPointerClick();
        EXPECT_FALSE(Shown("RightAdCont"));
        EXPECT_EQ(HostCallCount("ShowRewardVideo"), requests + 1);
        Services.Harness.StepSeconds(backends::StandInHost::DefaultVideoSeconds + 0.5);
        EXPECT_EQ(FormEvents(), c.Fired);
        EXPECT_EQ(SaveData.GetVipShownCount(), c.VipCount);
        EXPECT_EQ(SaveData.GetSuperBurgerShownCnt(), c.BurgerCount);
    }
    EXPECT_EQ(RewardAnalytics("vip"), 1);
    EXPECT_EQ(RewardAnalytics("superBurger"), 1);

    // An answer to another requester's video is not for the offer.
    form.AdEvent(true, AdType::LevelUp);
    Step();
    EXPECT_TRUE(FormEvents().empty());
}

}  // namespace
}  // namespace Quillory
