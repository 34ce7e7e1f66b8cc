// The new-player gift played end to end: the built executable opens the dialog with an input script, the
// player buys, and the headless stand-in host answers after its delay. The gift's diamonds are paid once,
// whether the dialog was closed before the answer or was still open and closed on it.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "tests/app/scripted_run_test.h"

namespace {

class NewGiftRunTest : public testsupport::ScriptedRunTest {
protected:
    NewGiftRunTest() : ScriptedRunTest("new_gift") {}
};

TEST_F(NewGiftRunTest, TheGiftIsPaidOnceWhetherTheDialogClosedBeforeTheAnswerOrOnIt) {
    {
        auto saved = OpenStore();
        ASSERT_NE(saved, nullptr);
        saved->SetInt("Player_Level", 6);
        saved->SetInt("DiamondCount", 50);
    }
    // The full gift (the shipped tables: 300 diamonds); the dialog is closed before the host answers.
    nlohmann::json report = Play(
        "1 open NewGiftForm\n"
        "1.5 press BuyButton\n"
        "2 press CloseButton\n",
        8);
    EXPECT_EQ(report["diamonds"], 50 + 300) << report.dump();
    EXPECT_EQ(report["forms"].dump().find("NewGiftForm"), std::string::npos) << report.dump();
    {
        auto saved = OpenStore();
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(saved->GetInt("NoAdFlag", 0), 1);
        EXPECT_EQ(saved->GetInt("NewPlayerGiftFlag", 0), 1);
    }

    // Advertisements are off now, so the dialog offers the diamond-only gift (120); it stays open until the
    // answer, which closes it.
    report = Play(
        "1 open NewGiftForm\n"
        "1.5 press BuyButton\n",
        8);
    EXPECT_EQ(report["diamonds"], 50 + 300 + 120) << report.dump();
    EXPECT_EQ(report["forms"].dump().find("NewGiftForm"), std::string::npos) << "closed on the answer";

    EXPECT_EQ(Analytics("IAP_try"),
              (std::vector<nlohmann::json>{{{"goods", "newGift"}}, {{"goods", "newDiamondGift"}}}));
    EXPECT_EQ(Analytics("IAP_success"),
              (std::vector<nlohmann::json>{{{"goods", "newGift"}}, {{"goods", "newDiamondGift"}}}));
    EXPECT_EQ(Analytics("Newgift").size(), 2u);
}

}  // namespace
