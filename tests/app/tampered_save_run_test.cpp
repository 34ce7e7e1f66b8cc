// Runs of the built game on a tampered save: amounts beyond the big integer's capacity, values of another type
// than the game reads, a balance at the capacity that a checkout would pass, and a folder in place of the host's
// time-away file. Every run goes on to its end; the value is logged with its key and stays saved until the game
// writes it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "game/core/big_integer.h"
#include "tests/app/scripted_run_test.h"

namespace {

class TamperedSaveRunTest : public testsupport::ScriptedRunTest {
protected:
    TamperedSaveRunTest() : ScriptedRunTest("tampered_save") {}
};

TEST_F(TamperedSaveRunTest, UnreadableSavedValuesAreLoggedReadAsAbsentAndKept) {
    const std::string nines(7000, '9');
    struct Case {
        const char* name;
        std::function<void(store::SqlitePreferenceStore&)> tamper;
        const char* logged;
        std::function<bool(store::SqlitePreferenceStore&)> kept;
    };
    const Case cases[] = {
        {"coins beyond the capacity", [&](auto& s) { s.SetString("CoinCount", nines); },
         "of key 'CoinCount' can not be read (BigInteger exceeds its capacity",
         [&](auto& s) { return s.GetString("CoinCount") == nines; }},
        {"score beyond the capacity", [&](auto& s) { s.SetString("TotalScore", nines); },
         "of key 'TotalScore' can not be read (BigInteger exceeds its capacity",
         [&](auto& s) { return s.GetString("TotalScore") == nines; }},
        {"coins as an integer", [](auto& s) { s.SetInt("CoinCount", 1512); },
         "ERROR Saved value 1512 of key 'CoinCount' can not be read (stored as int, read as string)",
         [](auto& s) { return s.GetInt("CoinCount", 0) == 1512; }},
        {"an int setting as text", [](auto& s) { s.SetString("Setting.QualityLevel", "6"); },
         "ERROR Saved value '6' of key 'Setting.QualityLevel' can not be read (stored as string, read as int)",
         [](auto& s) { return s.GetString("Setting.QualityLevel") == "6"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetData();
        c.tamper(*OpenStore());
        const nlohmann::json report = Play("", 2);
        EXPECT_EQ(report["phase"], "ProcedureMain");
        EXPECT_EQ(report["coins"], "500") << "a new player's balance";
        EXPECT_EQ(report["score"], "0");
        EXPECT_TRUE(Logged(c.logged)) << m_Log;
        EXPECT_TRUE(c.kept(*OpenStore())) << "kept until a setter writes it";
    }
}

// A balance at the capacity: the checkouts' coins are refused with an error and the game plays on with the last
// good balance, which the next run reads back.
TEST_F(TamperedSaveRunTest, ABalanceAtTheCapacityKeepsItsLastGoodValue) {
    Quillory::BigInteger half = Quillory::BigInteger::One;  // 2^20479, by doubling
    for (int i = 0; i < 20479; ++i) half += half;
    const std::string largest = (half - Quillory::BigInteger::One + half).ToString();
    OpenStore()->SetString("CoinCount", largest);

    const nlohmann::json report = Play("", 90);
    EXPECT_GT(report["burgers_served"].get<int>(), 0) << report;
    EXPECT_EQ(report["coins"], largest);
    EXPECT_NE(report["score"], "0") << "the score still counts the checkouts";
    EXPECT_TRUE(Logged("ERROR 'CoinCount' of 6166 digits plus ")) << m_Log;
    EXPECT_EQ(Play("", 1)["coins"], largest);
}

TEST_F(TamperedSaveRunTest, AFolderInPlaceOfTheTimeAwayFileIsLoggedAndTheRunGoesOn) {
    const std::filesystem::path awaySince = Data() / backends::StandInHost::AwaySinceFileName;
    std::filesystem::create_directories(awaySince);
    std::ofstream(awaySince / "note.txt") << "not the host's";
    const nlohmann::json report = Play("2 away 120\n", 4);
    EXPECT_EQ(report["phase"], "ProcedureMain");
    EXPECT_TRUE(Logged("WARNING Stand-in host: '" + awaySince.string() + "' is not a readable file")) << m_Log;
    EXPECT_TRUE(Logged("WARNING Stand-in host: cannot remove '" + awaySince.string() + "': it is a folder")) << m_Log;
    EXPECT_TRUE(std::filesystem::exists(awaySince / "note.txt"));
}

}  // namespace
