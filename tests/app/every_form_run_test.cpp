// Every form of the UI form table played end to end: a scripted run reaches it the way a player does (or,
// for a dialog no control opens, by the script's "open"), the report lists it among the open forms, and the
// back key closes it again. A run that presses every button of the main screen once opens no missing form.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <ostream>
#include <string>

#include "tests/app/scripted_run_test.h"

namespace {

// A player past every entry's level with coins, the first scene's first bosses beaten and the next
// challenge due.
void SeedAdvancedPlayer(store::SqlitePreferenceStore& saved, int bossesBeaten) {
    saved.SetInt("Player_Level", 6);
    saved.SetString("CoinCount", "50000");
    saved.SetString("BossTime", "2020-01-01 00:00:00");
    saved.SetInt("Scene_1_Boss", bossesBeaten);
}

struct FormCase {
    const char* Form;
    // The lines that bring it up, and the time of the back key after them.
    const char* Script;
    double BackAt;
    int BossesBeaten = 1;
    // The final boss's introduction ends with its clip and ignores the back key.
    bool BackCloses = true;
};

void PrintTo(const FormCase& c, std::ostream* os) { *os << c.Form; }

class EveryFormRunTest : public testsupport::ScriptedRunTest, public testing::WithParamInterface<FormCase> {
protected:
    EveryFormRunTest() : ScriptedRunTest(std::string("form_") + GetParam().Form) {}

    void Seed() {
        ResetData();
        auto saved = OpenStore();
        ASSERT_NE(saved, nullptr);
        SeedAdvancedPlayer(*saved, GetParam().BossesBeaten);
    }
};

TEST_P(EveryFormRunTest, OpensFromAScriptedRunAndTheBackKeyClosesIt) {
    const FormCase& c = GetParam();
    const double seconds = c.BackAt + 1.5;
    Seed();
    const nlohmann::json opened = Play(c.Script, seconds);
    EXPECT_FALSE(Logged("Open UI form failure")) << m_Log;
    ASSERT_TRUE(opened["forms"].is_array()) << opened.dump();
    EXPECT_NE(std::find(opened["forms"].begin(), opened["forms"].end(), c.Form), opened["forms"].end())
        << opened.dump();

    Seed();
    const nlohmann::json closed = Play(std::string(c.Script) + std::to_string(c.BackAt) + " back\n", seconds);
    ASSERT_TRUE(closed["forms"].is_array()) << closed.dump();
    EXPECT_EQ(std::find(closed["forms"].begin(), closed["forms"].end(), c.Form) == closed["forms"].end(), c.BackCloses)
        << closed.dump();
}

INSTANTIATE_TEST_SUITE_P(
    Forms, EveryFormRunTest,
    testing::Values(
        FormCase{"BurgerForm", "1 press Line1/Left/Board/Board_BG/Canvas/Button_OpenData\n", 2},
        FormCase{"LevelUpForm", "1 open LevelUpForm\n", 2},
        FormCase{"TipMessageForm",
                 "1 press ShopButton\n1.5 press BtnShop\n2 drag 540 1500 540 900 0.4\n4 press LessCoinItem\n", 4.5},
        FormCase{"OfflineEarning", "1 away 3600\n", 2.5}, FormCase{"SwitchScene", "1 press SwitchSceneButton\n", 2.5},
        FormCase{"ShopForm", "1 press ShopButton\n", 2}, FormCase{"SettingForm", "1 press SettingButton\n", 2},
        FormCase{"ReviewForm", "1 open ReviewForm\n", 2}, FormCase{"TaskForm", "1 press TaskButton\n", 2},
        FormCase{"AdEarningForm", "1 press AdEarningButton\n", 2}, FormCase{"LoadingForm", "1 open LoadingForm\n", 2},
        FormCase{"NewGiftForm", "1 open NewGiftForm\n", 2},
        FormCase{"AchievementForm", "1 press AchievementButton\n", 2},
        FormCase{"BossForm", "3.5 press BossButton\n", 5},
        FormCase{"PauseForm", "3.5 press BossButton\n5 press StartImage\n10 press PauseButton\n", 11},
        FormCase{"BossShowForm", "3.5 press BossButton\n5 press StartImage\n", 7, 3, false},
        FormCase{"CollectionForm", "3 press Button_Collection\n", 4}),
    [](const testing::TestParamInfo<FormCase>& param) { return std::string(param.param.Form); });

class MainScreenButtonsRunTest : public testsupport::ScriptedRunTest {
protected:
    MainScreenButtonsRunTest() : ScriptedRunTest("buttons") {
        auto saved = OpenStore();
        SeedAdvancedPlayer(*saved, 1);
    }
};

TEST_F(MainScreenButtonsRunTest, EveryButtonOpensItsDialogAndTheBackKeyClosesEach) {
    std::string script;
    double at = 3;
    for (const char* button :
         {"Line1/Left/Board/Board_BG/Canvas/Button_OpenData", "SettingButton", "BossButton", "TaskButton",
          "AdEarningButton", "SwitchSceneButton", "ShopButton", "AchievementButton", "Button_Collection"}) {
        script += std::to_string(at) + " press " + button + "\n" + std::to_string(at + 1.5) + " back\n";
        at += 3;
    }
    const nlohmann::json report = Play(script, at);
    EXPECT_FALSE(Logged("Open UI form failure")) << m_Log;
    EXPECT_FALSE(Logged("no active, interactable control")) << m_Log;
    EXPECT_EQ(report["forms"], nlohmann::json::array({"GameForm"})) << report.dump();
}

}  // namespace
