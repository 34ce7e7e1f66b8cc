// The offline earnings played end to end: the built executable with an input script on a data folder, a
// level-1 player away for an hour; the report line, the saved store and the analytics file read back, and
// the expected amount from the economy calculator on the shipped tables in this process.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/game_session.h"
#include "game/core/big_integer.h"
#include "game/data/burger_utility.h"
#include "tests/app/scripted_run_test.h"
#include "tests/support/headless_harness.h"

namespace {

class OfflineDialogRunTest : public testsupport::ScriptedRunTest {
protected:
    OfflineDialogRunTest() : ScriptedRunTest("offline") {
        for (const std::filesystem::path& data : {Data(), CalculatorData()}) {
            std::filesystem::create_directories(data);
            auto saved = OpenStore(data);
            saved->SetInt("Player_Level", 1);
            saved->SetString("CoinCount", "10000");
        }
    }

    std::filesystem::path CalculatorData() const { return m_Dir / "calculator"; }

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
};

TEST_F(OfflineDialogRunTest, AnHourAwayOpensTheDialogAndTakingPaysTheCalculatorsAmountOnce) {
    // The video asked for at 3 s answers after the take (the stand-in host's videos take 3 s); the second
    // take and the second video press come while the dialog closes.
    const nlohmann::json report = Play(
        "2 away 3600\n"
        "3 press Frame/AdButton\n"
        "3.5 press Frame/CloseButton\n"
        "3.6 press Frame/CloseButton\n"
        "3.6 press Frame/AdButton\n",
        8);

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
