// The main screen played end to end: the built executable with an input script on a data folder, read back
// from its report line and its saved store.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <variant>

#include "store/sqlite_preference_store.h"
#include "tests/app/binary_run.h"

namespace {

namespace fs = std::filesystem;

class MainScreenRunTest : public testing::Test {
protected:
    MainScreenRunTest() : m_Dir(fs::path(testing::TempDir()) / ("quillory_screen_" + std::to_string(::getpid()))) {
        fs::remove_all(m_Dir);
        fs::create_directories(Data());
    }
    ~MainScreenRunTest() override { fs::remove_all(m_Dir); }

    fs::path Data() const { return m_Dir / "data"; }

    std::unique_ptr<store::SqlitePreferenceStore> OpenStore() {
        auto opened = store::SqlitePreferenceStore::Open((Data() / store::SqlitePreferenceStore::FileName).string());
        auto* saved = std::get_if<std::unique_ptr<store::SqlitePreferenceStore>>(&opened);
        return saved ? std::move(*saved) : nullptr;
    }

    // Runs SECONDS of game time with the script's lines; returns the report line.
    nlohmann::json Play(const std::string& script, int seconds) {
        const fs::path file = m_Dir / "script.txt";
        std::ofstream(file) << script;
        const testsupport::Outcome outcome = testsupport::RunBinary(
            "--headless --seconds " + std::to_string(seconds) + " --seed 3 --input '" + file.string() + "'", Data());
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
        return outcome.out.empty() ? nlohmann::json() : nlohmann::json::parse(outcome.out);
    }

    fs::path m_Dir;
};

TEST_F(MainScreenRunTest, ANewPlayerPressesTheLevelUpButtonOnceTheFirstTargetIsReached) {
    // The first level needs a score of 60; the seeded restaurant has served that well before 110 s. Pressing
    // earlier finds no button (it shows only once the target is reached), which is only an error line.
    const nlohmann::json report = Play("20 press Panel_Level/Image_Button\n"
                                       "110 press Panel_Level/Image_Button\n",
                                       120);
    EXPECT_EQ(report["player_level"], 1) << report.dump();
    EXPECT_EQ(report["forms"][0], "GameForm") << report.dump();
}

TEST_F(MainScreenRunTest, BuyingAPriceUpgradeSavesItsLevelAndSpendsItsCost) {
    {
        auto saved = OpenStore();
        ASSERT_NE(saved, nullptr);
        saved->SetInt("Player_Level", 1);
        saved->SetString("CoinCount", "10000");
    }
    // No burger is paid in the first three seconds, so the balance moves only by the purchase (row 1 of the
    // first scene's price line costs 800).
    const nlohmann::json report = Play("1 press PriceUpgradeButton\n", 3);
    EXPECT_EQ(report["coins"], "9200") << report.dump();
    auto saved = OpenStore();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->GetInt("UpgradePriceLevel_1", 0), 1);
}

}  // namespace
