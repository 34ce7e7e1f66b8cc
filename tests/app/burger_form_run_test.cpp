// The burger dialog played end to end: the built executable taps the first station's board, presses the
// dialog's level-up button and closes it; the saved store and the report line tell what was paid.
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

// The first station's board, the dialog's level-up button and its close button, by the ends of their paths.
constexpr const char* kScript = "1 press Line1/Left/Board/Board_BG/Canvas/Button_OpenData\n"
                                "2 press Panel_Frame/Image_Button_Levelup/Button\n"
                                "2.5 press Panel_Frame/CloseButton\n";

class BurgerFormRunTest : public testing::Test {
protected:
    BurgerFormRunTest() : m_Dir(fs::path(testing::TempDir()) / ("quillory_burger_" + std::to_string(::getpid()))) {}
    ~BurgerFormRunTest() override { fs::remove_all(m_Dir); }

    fs::path Data() const { return m_Dir / "data"; }

    std::unique_ptr<store::SqlitePreferenceStore> OpenStore() {
        auto opened = store::SqlitePreferenceStore::Open((Data() / store::SqlitePreferenceStore::FileName).string());
        auto* saved = std::get_if<std::unique_ptr<store::SqlitePreferenceStore>>(&opened);
        return saved ? std::move(*saved) : nullptr;
    }

    // A fresh data folder with the first burger at that level and 10000 coins; plays the script for 3 s of
    // game time (no burger is paid that early, so the balance moves only by the level-up) and returns the
    // report line.
    nlohmann::json Play(int burgerLevel) {
        fs::remove_all(m_Dir);
        fs::create_directories(Data());
        {
            auto saved = OpenStore();
            EXPECT_NE(saved, nullptr);
            if (saved == nullptr) return {};
            saved->SetString("CoinCount", "10000");
            saved->SetInt("Burger101_Level", burgerLevel);
        }
        const fs::path file = m_Dir / "script.txt";
        std::ofstream(file) << kScript;
        const testsupport::Outcome outcome =
            testsupport::RunBinary("--headless --seconds 3 --seed 3 --input '" + file.string() + "'", Data());
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
        return outcome.out.empty() ? nlohmann::json() : nlohmann::json::parse(outcome.out);
    }

    std::string Analytics() const {
        std::ifstream file(Data() / "analytics.jsonl");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    fs::path m_Dir;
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
        const nlohmann::json report = Play(c.Level);
        EXPECT_EQ(report["coins"], c.Coins) << report.dump();
        EXPECT_EQ(report["forms"], nlohmann::json::array({"GameForm"})) << report.dump();
        auto saved = OpenStore();
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(saved->GetInt("Burger101_Level", 0), c.SavedLevel);
        EXPECT_EQ(Analytics().find("burger_levelup") != std::string::npos, c.Announced) << Analytics();
    }
}

}  // namespace
