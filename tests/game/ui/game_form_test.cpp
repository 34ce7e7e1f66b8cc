// The main screen on the real services, opened by the main phase from the shipped template: the navigation
// entries by player level, the level-up button and the level slider, the upgrade lines (level-0 texts, a
// purchase, too few coins, the last row and the reset after a scene switch), the boss time of the first
// open, the coin count-up, the tip badges, the gift's diamonds and the dialogs the buttons open.
#include "game/ui/game_form.h"

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/date_time.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui_button.h"
#include "engine/ui_slider.h"
#include "engine/ui_text.h"
#include "game/core/game_events.h"
#include "game/data/achievement_instance.h"
#include "game/ui/game_form_paths.h"
#include "tests/game/phases/main_phase_fixture.h"

namespace Quillory {
namespace {

namespace Paths = GameFormPaths;
using engine::GameObject;

class GameFormTest : public testing::MainPhaseTest {
protected:
    GameFormTest() {
        for (const auto& [key, text] : {std::pair{"Level_Level", "Level {[Int]}"},
                                        {"Level_LV", "Lv.{[Int]}"},
                                        {"Upgrade_Golden", "Golden {[Int]}%"},
                                        {"Upgrade_Spacing", "Spacing {[Int]}"},
                                        {"Upgrade_Customer_Min", "{[Decimal]} guests/min"},
                                        {"Upgrade_Seat", "{[Int]} seats"}})
            Services.Localization.AddRawString(key, text);
        LoadTable("Param", {"2\tDefalut_Price_Multiple\t1", "3\tDefalut_Price_GoldenRatio\t0.53",
                            "4\tDefalut_Speed_Conveyer\t1.25", "5\tDefalut_Speed_Spacing\t10",
                            "6\tDefalut_Customer_Frequency\t4.5", "7\tDefalut_Customer_Number\t3",
                            "25\tGift_NewPlayer_Diamonds\t300", "26\tGift_Diamonds_Only\t120"});
        // Scene 1: two levels per line, the second the last (UpgradePercentage 1). Scene 2: one level.
        LoadTable("PriceUpgrade",
                  {"1\t1\t1\t800\t1.05\t0.1\t0.5", "2\t1\t2\t1500\t1.3\t0.2\t1", "3\t2\t1\t5000\t1.1\t0.1\t0.5"});
        LoadTable("SpeedUpgrade",
                  {"1\t1\t1\t800\t1.07\t12\t0.5", "2\t1\t2\t1500\t2.5\t20\t1", "3\t2\t1\t5000\t1.1\t11\t0.5"});
        LoadTable("CustomerUpgrade",
                  {"1\t1\t1\t1000\t4.6\t3\t0.5", "2\t1\t2\t2000\t12.75\t5\t1", "3\t2\t1\t5000\t5\t4\t0.5"});
        m_Fields = testsupport::TemplateFields("Game/UI/UIForms/GameForm.prefab", GameForm::TypeName);
    }

    // The player levels' targets, "Id\tTarget" each (loaded once per test).
    void LoadLevels(const std::vector<std::string>& rows) {
        std::vector<std::string> full;
        for (const std::string& row : rows) full.push_back(row + "\t0\t0\t10");
        LoadTable("PlayerLevel", full);
        m_LevelsLoaded = true;
    }

    // Opens the screen through the main phase at the player level (and coins, score) given.
    GameForm& Open(int playerLevel = 1, const BigInteger& coins = 0, const BigInteger& score = 0) {
        if (!m_LevelsLoaded) LoadLevels({"1\t100", "2\t300", "3\t600", "4\t900", "5\t1200", "6\t1500"});
        SaveData.SetPlayerLevel(playerLevel);
        SaveData.SetCoinCount(coins);
        SaveData.SetScore(score);
        GameForm* form = EnterMainPhase().GetGameForm();
        EXPECT_NE(form, nullptr);
        m_Form = form;
        Step(10);  // the fade and the first count-ups end
        return *form;
    }

    // The object a template field of the screen refers to.
    GameObject* Field(const std::string& name) const { return FieldObject(*m_Form, m_Fields, name); }
    std::string Text(const std::string& field) const { return Field(field)->GetComponent<engine::Text>()->GetText(); }
    float SliderValue(const std::string& field) const { return Field(field)->GetComponent<engine::Slider>()->Value(); }
    engine::Button* Button(const std::string& field) const { return Field(field)->GetComponent<engine::Button>(); }
    bool Shown(const std::string& field) const { return Field(field)->ActiveSelf(); }
    GameObject* UnderLine(const std::string& container, std::string_view path) const {
        engine::Transform* t = Field(container)->GetTransform()->Parent()->Find(path);
        return t ? t->GetGameObject() : nullptr;
    }
    GameObject* LevelUpButton() const {
        return Field("levelSlider")->GetTransform()->Parent()->Find(Paths::LevelUpButton)->GetGameObject();
    }
    bool Logged(const std::string& part) const {
        for (const std::string& line : Log().Lines())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    GameForm* m_Form = nullptr;
    nlohmann::json m_Fields;
    bool m_LevelsLoaded = false;
};

TEST_F(GameFormTest, NavigationEntriesShowByPlayerLevelAndTheUpgradePanelOpensAtLevelOne) {
    GameForm& form = Open(0);
    const struct {
        int Level;
        bool Boss, Task, Income, SceneShopAchievement;
    } cases[] = {{0, false, false, false, false}, {1, false, false, false, false}, {2, true, false, false, false},
                 {3, true, true, false, false},   {4, true, true, true, false},    {5, true, true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.Level));
        SaveData.SetPlayerLevel(c.Level);
        form.GuideRefreshUI();
        EXPECT_EQ(Field("BossButton")->GetTransform()->Parent()->GetGameObject()->ActiveSelf(), c.Boss);
        EXPECT_EQ(Shown("TopButtonTask"), c.Task);
        EXPECT_EQ(Shown("TopButtonIncome"), c.Income);
        for (const char* entry : {"TopButtonScene", "TopButtonShop", "TopButtonAchievement"})
            EXPECT_EQ(Shown(entry), c.SceneShopAchievement) << entry;
        for (const char* container : {"PriceButtonCont", "SpeedButtonCont", "CustomerButtonCont"}) {
            EXPECT_EQ(Shown(container), c.Level > 0) << container;
            GameObject* lock = UnderLine(container, Paths::LockText);
            EXPECT_EQ(lock->GetTransform()->Parent()->Parent()->GetGameObject()->ActiveSelf(), c.Level == 0);
            if (c.Level == 0) {
                EXPECT_EQ(lock->GetComponent<engine::Text>()->GetText(), "Lv.1");
            }
        }
    }
    // A language change keeps the lock's label for level 1 and relabels the level in the new language.
    SaveData.SetPlayerLevel(0);
    Services.Localization.RemoveRawString("Level_Level");
    Services.Localization.AddRawString("Level_Level", "Niveau {[Int]}");
    form.ChangeLanguage();
    EXPECT_EQ(UnderLine("PriceButtonCont", Paths::LockText)->GetComponent<engine::Text>()->GetText(), "Lv.1");
    EXPECT_EQ(Text("levelText"), "Niveau 0");
}

TEST_F(GameFormTest, TheLevelUpButtonShowsAtTheTargetAndRaisesTheLevelAndReachingLevelTwoRestartsTheBossTime) {
    Open(1, 0, 299);
    EXPECT_TRUE(Shown("levelSlider"));
    EXPECT_FALSE(LevelUpButton()->ActiveSelf());

    SaveData.SetScore(300);  // exactly the target of level 2
    m_Form->UpdateScoreAndCoins();
    EXPECT_FALSE(Shown("levelSlider"));
    ASSERT_TRUE(LevelUpButton()->ActiveSelf());

    Services.Harness.SetNow(engine::DateTime(2025, 1, 5, 12, 30, 0));
    LevelUpButton()->GetComponent<engine::Button>()->OnPointerClick();
    EXPECT_EQ(SaveData.GetPlayerLevel(), 2);
    EXPECT_EQ(SaveData.GetScore(), BigInteger::Zero);
    EXPECT_FALSE(LevelUpButton()->ActiveSelf());
    EXPECT_TRUE(Shown("levelSlider"));
    EXPECT_EQ(Text("levelText"), "Level 2");
    Step(8);
    EXPECT_FLOAT_EQ(SliderValue("levelSlider"), 0.0f);
    // The screen handles its own PlayerLevelUpgrade: the boss entry shows and its cooldown starts now.
    EXPECT_TRUE(Field("BossButton")->GetTransform()->Parent()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(SaveData.GetPrevBossTime(), engine::DateTime(2025, 1, 5, 12, 30, 0));
}

TEST_F(GameFormTest, TheButtonAtTheLastLevelOnlyTaps) {
    LoadLevels({"200\t100", "201\t100"});
    Open(GameForm::MaxPlayerLevel, 0, 100);
    ASSERT_TRUE(LevelUpButton()->ActiveSelf());
    LevelUpButton()->GetComponent<engine::Button>()->OnPointerClick();
    EXPECT_EQ(SaveData.GetPlayerLevel(), GameForm::MaxPlayerLevel);
    EXPECT_TRUE(LevelUpButton()->ActiveSelf());
}

TEST_F(GameFormTest, TheLevelSliderShowsTheScoreAgainstTheNextTarget) {
    // From 27 digits of target on, the leading digits count: a score four digits shorter is nothing, one three
    // digits shorter its first two digits over the target's first five.
    const std::string longTarget = "123456789012345678901234567890";
    LoadLevels({"2\t100", "3\t" + longTarget, "4\t" + longTarget});
    GameForm& form = Open(1);
    const struct {
        int Level;
        const char* Score;
        float Value;
    } cases[] = {{1, "50", 0.5f},
                 {2, "98765432109876543210987654", 0.0f},
                 {3, "987654321098765432109876543", 98.0f / 12345.0f},
                 {1, "0", 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Score);
        SaveData.SetPlayerLevel(c.Level);
        SaveData.SetScore(BigInteger(c.Score));
        form.UpdateScoreCoinsUI();
        Step(8);
        EXPECT_NEAR(SliderValue("levelSlider"), c.Value, 1e-6f);
    }
    // A score of 0 sets the slider at once.
    SaveData.SetScore(80);
    form.UpdateScoreCoinsUI();
    Step(8);
    SaveData.SetScore(0);
    form.UpdateScoreCoinsUI();
    EXPECT_FLOAT_EQ(SliderValue("levelSlider"), 0.0f);
}

TEST_F(GameFormTest, LevelZeroLinesShowTheParametersAndTheFirstRowsCost) {
    Open(1);
    EXPECT_EQ(Text("BurgerPriceFactorText"), "x1.0");
    // 0.53 x 100 in single precision is 52.99...: the chance shows 52.
    EXPECT_EQ(Text("GoldenBurgerFactorText"), "Golden 52%");
    EXPECT_EQ(Text("SpeedFactorText"), "x1.3");  // 1.25: halves away from zero
    EXPECT_EQ(Text("SpacingFactorText"), "Spacing 10");
    EXPECT_EQ(Text("CustomerFrequencyText"), "4.5 guests/min");
    EXPECT_EQ(Text("MaxCustomerText"), "3 seats");
    EXPECT_EQ(Text("PriceUpgradePriceText"), "800");
    EXPECT_EQ(Text("CustomerUpgradePrice"), "1.00k");
    for (const char* level : {"PriceLevelText", "SpeedLevelText", "CustomerLevelText"}) EXPECT_EQ(Text(level), "0");
    for (const char* slider : {"GoldenFactorSlider", "SpacingSlider", "CustomerUpgradeSlider"})
        EXPECT_FLOAT_EQ(SliderValue(slider), 0.0f);
    // No coins: every buy button looks disabled from the opening on.
    for (const char* button : {"PriceUpgradeButton", "SpeedUpgradeButton", "CustomerButton"})
        EXPECT_FALSE(Button(button)->Interactable()) << button;
}

TEST_F(GameFormTest, ABuyWithEnoughCoinsSavesTheLevelAndSpendsTheCoinsAndTooFewOnlyDisablesTheButton) {
    Open(1, 1000);
    for (const char* button : {"PriceUpgradeButton", "SpeedUpgradeButton", "CustomerButton"})
        EXPECT_TRUE(Button(button)->Interactable()) << button;

    Button("PriceUpgradeButton")->OnPointerClick();
    EXPECT_EQ(SaveData.GetBurgerPriceLevel(0), 1);
    EXPECT_EQ(SaveData.GetCoinCount(), BigInteger(200));
    EXPECT_EQ(Text("PriceLevelText"), "1");
    EXPECT_EQ(Text("PriceUpgradePriceText"), "1.50k");
    EXPECT_EQ(Text("BurgerPriceFactorText"), "x1.1");
    EXPECT_EQ(Text("GoldenBurgerFactorText"), "Golden 10%");
    EXPECT_FLOAT_EQ(SliderValue("GoldenFactorSlider"), 0.5f);
    // What is left covers no next level.
    for (const char* button : {"PriceUpgradeButton", "SpeedUpgradeButton", "CustomerButton"})
        EXPECT_FALSE(Button(button)->Interactable()) << button;
    Step(20);
    EXPECT_EQ(Text("coinCntText"), "200");

    // Too few coins: nothing is paid or saved.
    Button("SpeedUpgradeButton")->SetInteractable(true);
    Button("SpeedUpgradeButton")->OnPointerClick();
    EXPECT_EQ(SaveData.GetSpeedLevel(0), 0);
    EXPECT_EQ(SaveData.GetCoinCount(), BigInteger(200));
    EXPECT_FALSE(Button("SpeedUpgradeButton")->Interactable());

    // A delivered burger's refresh enables what the coins cover again.
    SaveData.SetCoinCount(900);
    m_Form->UpdateScoreAndCoins();
    EXPECT_TRUE(Button("SpeedUpgradeButton")->Interactable());
    EXPECT_FALSE(Button("PriceUpgradeButton")->Interactable());
}

TEST_F(GameFormTest, TheLastRowShowsTheMaximumAndTheSceneAchievementUntilASceneSwitchClearsIt) {
    Open(1, 100000);
    SaveData.SetBurgerPriceLevel(2, 0);
    SaveData.SetCustomerUpgradeLevel(2, 0);
    SaveData.SetSpeedLevel(1, 0);
    m_Form->UpdateBurgerButton(false);
    m_Form->UpdateCustomerButton(false);
    const AchievementType sceneOne = AchievementInstance::_SceneFunctionLevelTypes[1];
    const BigInteger before = AchievementInstance::Instance().GetAchievement(sceneOne)->Count();

    Button("SpeedUpgradeButton")->OnPointerClick();  // the purchase that completes the last line
    EXPECT_EQ(SaveData.GetSpeedLevel(0), 2);
    for (const char* container : {"PriceButtonCont", "SpeedButtonCont", "CustomerButtonCont"})
        EXPECT_TRUE(UnderLine(container, Paths::MaxPanel)->ActiveSelf()) << container;
    for (const char* cost : {"PriceUpgradePriceText", "SpeedUpgradePriceText", "CustomerUpgradePrice"})
        EXPECT_FALSE(Shown(cost)) << cost;
    EXPECT_FLOAT_EQ(SliderValue("SpacingSlider"), 1.0f);
    EXPECT_EQ(Text("SpeedFactorText"), "x2.5");
    EXPECT_EQ(AchievementInstance::Instance().GetAchievement(sceneOne)->Count(), before + BigInteger::One);
    Button("SpeedUpgradeButton")->OnPointerClick();  // at the maximum: nothing more
    EXPECT_EQ(SaveData.GetSpeedLevel(0), 2);

    // The controller clears the screen after saving the new scene: its lines are not at their maximum.
    Fire(CommonEventType::SwitchScene, this, 2);
    for (const char* container : {"PriceButtonCont", "SpeedButtonCont", "CustomerButtonCont"})
        EXPECT_FALSE(UnderLine(container, Paths::MaxPanel)->ActiveSelf()) << container;
    for (const char* cost : {"PriceUpgradePriceText", "SpeedUpgradePriceText", "CustomerUpgradePrice"})
        EXPECT_TRUE(Shown(cost)) << cost;
    EXPECT_EQ(Text("PriceUpgradePriceText"), "5.00k");
    EXPECT_EQ(Text("PriceLevelText"), "0");
}

TEST_F(GameFormTest, TheFirstOpenStoresTheBossTimeAndTheEntryShowsTheWholeCooldown) {
    Open(1);
    EXPECT_TRUE(SaveData.HasBossTime());
    EXPECT_EQ(SaveData.GetPrevBossTime(), engine::DateTime(2025, 1, 5, 12, 0, 0));
    EXPECT_EQ(Text("TxtBossCD"), "05:00");
}

TEST_F(GameFormTest, ALaterOpenKeepsTheSavedBossTime) {
    Services.Harness.SetNow(engine::DateTime(2025, 1, 4, 8, 0, 0));
    SaveData.SetPrevBossTime();
    Services.Harness.SetNow(engine::DateTime(2025, 1, 5, 12, 0, 0));
    Open(1);
    EXPECT_EQ(SaveData.GetPrevBossTime(), engine::DateTime(2025, 1, 4, 8, 0, 0));
}

TEST_F(GameFormTest, TheCoinLabelCountsInWholePercentsAndASecondGainStartsFromTheBalanceTheFirstLeft) {
    GameForm& form = Open(1, 1000);
    SaveData.SetCoinCount(1500);
    form.UpdateCoinText();
    EXPECT_EQ(Text("coinCntText"), "1.03k");  // 1000 + 6 % of 500 after the first frame's 1/30 s
    SaveData.SetCoinCount(1800);
    form.UpdateCoinText();
    EXPECT_EQ(Text("coinCntText"), "1.52k");  // 1500 + 6 % of 300, not from the 1030 shown
    Step(20);
    EXPECT_EQ(Text("coinCntText"), "1.80k");
}

TEST_F(GameFormTest, TipBadgesAndTheGiftsDiamonds) {
    GameForm& form = Open(5);
    GameObject* switchTip = Field("SwitchSceneButton")->GetTransform()->Find(Paths::SwitchTipImage)->GetGameObject();
    form.ShowSwitchTipImage();
    EXPECT_TRUE(switchTip->ActiveSelf());
    form.HideSwitchTipImage();
    EXPECT_FALSE(switchTip->ActiveSelf());
    form.SwitchTaskTip(true);
    EXPECT_TRUE(form.TaskTipShown());
    form.SwitchTaskTip(false);
    EXPECT_FALSE(form.TaskTipShown());

    const int diamonds = SaveData.GetDiamondCount();
    auto* gift = framework::ReferencePool::Acquire<GiftBoughtEvent>();
    gift->OnlyDiamond = true;
    Services.Event.Fire(this, gift);
    Step(20);
    EXPECT_EQ(SaveData.GetDiamondCount(), diamonds + 120);
    EXPECT_EQ(Text("diamondText"), std::to_string(diamonds + 120));
}

TEST_F(GameFormTest, EveryNavigationButtonOpensItsDialogThroughTheFormTable) {
    Open(5);
    const struct {
        const char* Button;
        const char* Asset;
    } cases[] = {{"SwitchSceneButton", "SwitchScene"}, {"ShopButton", "ShopForm"},
                 {"SettingButton", "SettingForm"},     {"TaskButton", "TaskForm"},
                 {"AdEarningButton", "AdEarningForm"}, {"AchievementButton", "AchievementForm"},
                 {"BossButton", "BossForm"},           {"PauseButton", "PauseForm"}};
    // The boss entry needs a boss left to beat, the pause button a challenge: shown here by hand.
    Field("BossButton")->SetActive(true);
    Field("PanelBoss")->SetActive(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Button);
        Button(c.Button)->OnPointerClick();
        Step(2);
        EXPECT_TRUE(Logged(std::string("UIForms/") + c.Asset + ".prefab"));
    }
}

}  // namespace
}  // namespace Quillory
