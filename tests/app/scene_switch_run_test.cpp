// The scene-switching dialog played end to end: the built executable opens it from the main screen with an
// input script on a seeded data folder, unlocks the second restaurant with coins, switches to it, and is read
// back from its report line, its saved store and its analytics.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <variant>

#include "store/sqlite_preference_store.h"
#include "tests/app/binary_run.h"

namespace {

namespace fs = std::filesystem;

class SceneSwitchRunTest : public testing::Test {
protected:
    SceneSwitchRunTest() : m_Dir(fs::path(testing::TempDir()) / ("quillory_scenes_" + std::to_string(::getpid()))) {
        fs::remove_all(m_Dir);
        fs::create_directories(Data());
    }
    ~SceneSwitchRunTest() override { fs::remove_all(m_Dir); }

    fs::path Data() const { return m_Dir / "data"; }

    std::unique_ptr<store::SqlitePreferenceStore> OpenStore() {
        auto opened = store::SqlitePreferenceStore::Open((Data() / store::SqlitePreferenceStore::FileName).string());
        auto* saved = std::get_if<std::unique_ptr<store::SqlitePreferenceStore>>(&opened);
        return saved ? std::move(*saved) : nullptr;
    }

    nlohmann::json Play(const std::string& script, int seconds) {
        const fs::path file = m_Dir / "script.txt";
        std::ofstream(file) << script;
        const testsupport::Outcome outcome = testsupport::RunBinary(
            "--headless --seconds " + std::to_string(seconds) + " --seed 3 --input '" + file.string() + "'", Data());
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
        return outcome.out.empty() ? nlohmann::json() : nlohmann::json::parse(outcome.out);
    }

    // The analytics events of that name the run sent.
    int AnalyticsCount(const std::string& eventName) const {
        std::ifstream file(Data() / "analytics.jsonl");
        int count = 0;
        for (std::string line; std::getline(file, line);) count += line.find('"' + eventName + '"') != std::string::npos;
        return count;
    }

    fs::path m_Dir;
};

TEST_F(SceneSwitchRunTest, ThePlayerUnlocksTheSecondRestaurantWithCoinsOnceAndSwitchesToIt) {
    {
        auto saved = OpenStore();
        ASSERT_NE(saved, nullptr);
        // The second restaurant is sold for 277000 coins from player level 25.
        saved->SetInt("Player_Level", 25);
        saved->SetString("CoinCount", "300000");
    }
    // The coin button is tapped twice; then the second card (its picture, second in the list) is tapped. No
    // burger is paid in these seconds, so the balance moves only by the unlock.
    const nlohmann::json report = Play("2 press SwitchSceneButton\n"
                                       "3.5 press CoinUnlockCont/Button\n"
                                       "3.6 press CoinUnlockCont/Button\n"
                                       "5 tap 316 923\n",
                                       7);
    EXPECT_EQ(report["coins"], "23000") << report.dump();
    EXPECT_EQ(report["burgers_served"], 0) << report.dump();
    EXPECT_EQ(report["forms"], nlohmann::json::array({"GameForm"})) << report.dump();
    auto saved = OpenStore();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->GetInt("CurrentLevel", 0), 2);
    EXPECT_EQ(saved->GetInt("Level_2", 1), 0);
    EXPECT_EQ(saved->GetString("CoinCount"), "23000");
    EXPECT_EQ(AnalyticsCount("scene_unlock"), 1);
}

}  // namespace
