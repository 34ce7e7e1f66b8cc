// The offline earnings played end to end: the built executable with an input script on a data folder, a
// level-1 player away for an hour; the report line, the saved store and the analytics file read back, and
// the expected amount from the economy calculator on the shipped tables in this process.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/game_session.h"
#include "backends/headless/stand_in_host.h"
#include "game/core/big_integer.h"
#include "game/data/burger_utility.h"
#include "store/sqlite_preference_store.h"
#include "tests/app/binary_run.h"
#include "tests/support/headless_harness.h"

namespace {

namespace fs = std::filesystem;

class OfflineDialogRunTest : public testing::Test {
protected:
    OfflineDialogRunTest() : m_Dir(fs::path(testing::TempDir()) / ("quillory_offline_" + std::to_string(::getpid()))) {
        fs::remove_all(m_Dir);
        for (const fs::path& data : {Data(), CalculatorData()}) {
            fs::create_directories(data);
            auto opened = store::SqlitePreferenceStore::Open((data / store::SqlitePreferenceStore::FileName).string());
            auto& saved = *std::get<std::unique_ptr<store::SqlitePreferenceStore>>(opened);
            saved.SetInt("Player_Level", 1);
            saved.SetString("CoinCount", "10000");
        }
    }
    ~OfflineDialogRunTest() override { fs::remove_all(m_Dir); }

    fs::path Data() const { return m_Dir / "data"; }
    fs::path CalculatorData() const { return m_Dir / "calculator"; }

    // The analytics events of that name the run sent, as their parameter objects.
    std::vector<nlohmann::json> Analytics(const std::string& eventName) const {
        std::vector<nlohmann::json> sent;
        std::ifstream file(Data() / backends::StandInHost::AnalyticsFileName);
        for (std::string line; std::getline(file, line);) {
            const nlohmann::json event = nlohmann::json::parse(line);
            if (event["event"] == eventName) sent.push_back(event["params"]);
        }
        return sent;
    }

    // The economy calculator's offline reward for that absence, for the same saved player in a game started
    // in this process on the shipped assets.
    std::string CalculatorReward(int interval) const {
        testsupport::HeadlessHarness harness;
        auto created = app::GameSession::Create(harness.App(), CalculatorData().string(), QUILLORY_SOURCE_ASSETS);
        auto* session = std::get_if<std::unique_ptr<app::GameSession>>(&created);
        if (session == nullptr) return "no session";
        harness.StepSeconds(5);
        if ((*session)->CurrentPhase() != "ProcedureMain") return "not started: " + (*session)->CurrentPhase();
        return Quillory::BurgerUtility::GetDeactiveRewardCoinCount(interval).ToString();
    }

    fs::path m_Dir;
};

TEST_F(OfflineDialogRunTest, AnHourAwayOpensTheDialogAndTakingPaysTheCalculatorsAmountOnce) {
    // The video asked for at 3 s answers after the take (the stand-in host's videos take 3 s); the second
    // take and the second video press come while the dialog closes.
    const fs::path script = m_Dir / "script.txt";
    std::ofstream(script) << "2 away 3600\n"
                             "3 press Frame/AdButton\n"
                             "3.5 press Frame/CloseButton\n"
                             "3.6 press Frame/CloseButton\n"
                             "3.6 press Frame/AdButton\n";
    const testsupport::Outcome outcome =
        testsupport::RunBinary("--headless --seconds 8 --seed 3 --input '" + script.string() + "'", Data());
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    const nlohmann::json report = nlohmann::json::parse(outcome.out);

    const std::vector<nlohmann::json> offline = Analytics("offline_reward");
    ASSERT_EQ(offline.size(), 1u) << "the absence reached the offline check once";
    EXPECT_EQ(offline[0]["time"], 3600);
    const std::string reward = CalculatorReward(offline[0]["time"].get<int>());
    ASSERT_GT(Quillory::BigInteger(reward), Quillory::BigInteger(0)) << reward;

    ASSERT_EQ(report["burgers_served"], 0) << "no checkout moved the balance: " << report.dump();
    EXPECT_EQ(report["coins"], (Quillory::BigInteger(10000) + Quillory::BigInteger(reward)).ToString())
        << "paid once, " << reward << " taken: " << report.dump();
    EXPECT_EQ(report["forms"], nlohmann::json::array({"GameForm"})) << report.dump();
    const std::vector<nlohmann::json> videos = Analytics("active_rewardvideo");
    ASSERT_EQ(videos.size(), 1u) << "the second video press did nothing";
    EXPECT_EQ(videos[0], nlohmann::json::parse(R"({"source":"offline","level":1})"));
}

}  // namespace
