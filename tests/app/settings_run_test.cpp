// The settings dialog played end to end: a language chosen from its list is saved and is the game's language
// in the next run.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/app/scripted_run_test.h"

namespace {

class SettingsRunTest : public testsupport::ScriptedRunTest {
protected:
    SettingsRunTest() : ScriptedRunTest("settings") {}
};

TEST_F(SettingsRunTest, ALanguageChosenFromTheListIsSavedAndKeptAfterARestart) {
    // The list's second item, Simplified Chinese, under the language button's list.
    const nlohmann::json report = Play(
        "1 press SettingButton\n"
        "2 press LanguageButton\n"
        "3 tap 540 870\n",
        6);
    EXPECT_EQ(report["forms"], nlohmann::json::array({"GameForm", "SettingForm"})) << report.dump();
    {
        auto saved = OpenStore();
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(saved->GetString("Setting.Language"), "ChineseSimplified");
    }
    Play("", 2);
    EXPECT_TRUE(Logged("current language is 'ChineseSimplified'")) << m_Log;
}

}  // namespace
