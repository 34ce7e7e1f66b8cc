// The burger dialog played end to end: the built executable taps the first station's board, presses the
// dialog's level-up button and closes it; the saved store and the report line tell what was paid.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/app/scripted_run_test.h"

namespace {

// The first station's board, the dialog's level-up button and its close button, by the ends of their paths.
constexpr const char* kScript =
    "1 press Line1/Left/Board/Board_BG/Canvas/Button_OpenData\n"
    "2 press Panel_Frame/Image_Button_Levelup/Button\n"
    "2.5 press Panel_Frame/CloseButton\n";

class BurgerFormRunTest : public testsupport::ScriptedRunTest {
protected:
    BurgerFormRunTest() : ScriptedRunTest("burger") {}

    // A fresh data folder with the first burger at that level and 10000 coins; plays the script for 3 s of
    // game time (no burger is paid that early, so the balance moves only by the level-up) and returns the
    // report line.
    nlohmann::json PlayAtLevel(int burgerLevel) {
        ResetData();
        {
            auto saved = OpenStore();
            EXPECT_NE(saved, nullptr);
            if (saved == nullptr) return {};
            saved->SetString("CoinCount", "10000");
            saved->SetInt("Burger101_Level", burgerLevel);
        }
        return Play(kScript, 3);
    }
};

TEST_F(BurgerFormRunTest, TheLevelUpButtonPaysTheNextLevelAndTakesNothingAtTheTopLevel) {
    // The first burger's first level costs 60 coins; its top level is 100.
    const struct {
        int Level;
        int SavedLevel;
        const char* Coins;
        bool Announced;
    } cases[] = {{1, 2, "9940", true}, {100, 100, "10000", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Level);
        const nlohmann::json report = PlayAtLevel(c.Level);
        EXPECT_EQ(report["coins"], c.Coins) << report.dump();
        EXPECT_EQ(report["forms"], nlohmann::json::array({"GameForm"})) << report.dump();
        auto saved = OpenStore();
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(saved->GetInt("Burger101_Level", 0), c.SavedLevel);
        EXPECT_EQ(Analytics("burger_levelup").size(), c.Announced ? 1u : 0u);
    }
}

}  // namespace
