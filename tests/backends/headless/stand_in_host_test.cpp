// The stand-in host: callbacks wait for a receiver and their delay, analytics land as JSON lines in the
// data folder, an absence is reported in whole seconds from its start, across runs through the data folder,
// going away makes the store durable, and a file it cannot use is logged without stopping anything.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "backends/headless/stand_in_host.h"
#include "framework/log.h"
#include "tests/support/headless_harness.h"

namespace backends {
namespace {

namespace fs = std::filesystem;

// Keeps the calls in order of arrival, so a test can compare names, arguments and sequence in one
// go.
struct Received : framework::IHostReceiver {
    std::vector<std::pair<std::string, std::string>> Messages;
    void OnHostMessage(const std::string& method, const std::string& argument) override {
        Messages.emplace_back(method, argument);
    }
};

class StandInHostTest : public ::testing::Test {
protected:
    // The process id keeps test processes running at the same time out of each other's folder.
    // Tests within one process share the name, so the folder is wiped before each of them as well
    // as after.
    StandInHostTest() : m_Dir(fs::path(::testing::TempDir()) / ("quillory_host_" + std::to_string(::getpid()))) {
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
        // A known start time lets the tests work out absences exactly; they move the clock on by
        // hand with SetNow.
        Harness.SetNow(engine::DateTime(2024, 5, 1, 12, 0, 0));
    }
    ~StandInHostTest() override { fs::remove_all(m_Dir); }

    const fs::path m_Dir;
    // The hosts are locals of the test bodies, so they are destroyed before the harness and the
    // receiver they refer to.
    testsupport::HeadlessHarness Harness;
    Received Receiver;
};

TEST_F(StandInHostTest, CallbacksWaitForAReceiverAndTheirDelay) {
    StandInHost host(Harness.App(), m_Dir);
    EXPECT_EQ(framework::HostPlayerClass::Installed(), &host);
    // Queues the video's answer, which has a delay of its own, ahead of a plain message without
    // one.
    host.CallMethod("ShowRewardVideo", {""});
    host.Send("OnVideoReady", "now");
    Harness.Step(3);
    EXPECT_EQ(host.PendingCount(), 2u) << "nothing is delivered without a receiver";

    host.SetReceiver(&Receiver);
    // One frame with a receiver delivers only the undelayed message, although it was queued
    // second; the video's answer is still waiting.
    Harness.Step();
    EXPECT_EQ(Receiver.Messages, (std::vector<std::pair<std::string, std::string>>{{"OnVideoReady", "now"}}));
    Harness.StepSeconds(StandInHost::DefaultVideoSeconds);
    ASSERT_EQ(Receiver.Messages.size(), 2u);
    EXPECT_EQ(Receiver.Messages[1].first, "OnRewardVideoCompleted");
}

TEST_F(StandInHostTest, AnalyticsEventsAreAppendedAsJsonLines) {
    StandInHost host(Harness.App(), m_Dir);
    // The second argument is JSON text, and it has to land as a nested object under "params", not
    // as a quoted string.
    host.CallMethod("SendCustomEvent", {"playtime", R"({"coin":"1.23m"})"});
    host.CallMethod("SendCustomEvent", {"guide", R"({"status":3})"});

    // The host is still alive here, so each event must have reached the file by the time its call
    // returns.
    std::ifstream file(m_Dir / StandInHost::AnalyticsFileName);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{R"({"event":"playtime","params":{"coin":"1.23m"}})",
                                               R"({"event":"guide","params":{"status":3}})"}));
}

TEST_F(StandInHostTest, AnAbsenceIsReportedInWholeSecondsWithPauseAndResumeAround) {
    {
        StandInHost host(Harness.App(), m_Dir);
        host.SetReceiver(&Receiver);
        host.GoToBackground();
        Harness.Step();
        Harness.SetNow(engine::DateTime(2024, 5, 1, 12, 10, 0));
        host.ComeBack();
        Harness.Step();
        // The clock has to move before the block closes: the host's destruction marks the end of
        // the run, and the next absence counts from that moment, 13:00:00.
        Harness.SetNow(engine::DateTime(2024, 5, 1, 13, 0, 0));
    }
    // The 600 seconds run from 12:00:00 to 12:10:00, and the bonus comes after the resume, once
    // the game is running again.
    EXPECT_EQ(Receiver.Messages, (std::vector<std::pair<std::string, std::string>>{
                                     {"PauseGame", ""}, {"ResumeGame", ""}, {"BackgroundBonus", "600"}}));

    // The next run starts 90 seconds after the last one ended.
    Receiver.Messages.clear();
    Harness.SetNow(engine::DateTime(2024, 5, 1, 13, 1, 30));
    StandInHost next(Harness.App(), m_Dir);
    next.SetReceiver(&Receiver);
    // Launch reads the moment the previous host left in the data folder, which is why both hosts
    // are given the same one.
    next.Launch();
    Harness.Step();
    EXPECT_EQ(Receiver.Messages, (std::vector<std::pair<std::string, std::string>>{{"BackgroundBonus", "90"}}));
    EXPECT_FALSE(fs::exists(m_Dir / StandInHost::AwaySinceFileName)) << "an absence is reported once";
}

// The start, 12:00, must survive both a second call at 12:05 and the end of the run at 12:30. The
// next run at 13:00 then reports 3600 seconds; restarting the count would give 3300 or 1800.
TEST_F(StandInHostTest, AnAbsenceCountsFromItsStartEvenWhenItOutlastsTheRun) {
    {
        StandInHost host(Harness.App(), m_Dir);
        host.SetReceiver(&Receiver);
        host.GoToBackground();
        Harness.SetNow(engine::DateTime(2024, 5, 1, 12, 5, 0));
        host.GoToBackground();
        Harness.Step();
        Harness.SetNow(engine::DateTime(2024, 5, 1, 12, 30, 0));
    }
    // The second call during the same absence sends no second pause, and without a return there is
    // no resume or bonus.
    EXPECT_EQ(Receiver.Messages, (std::vector<std::pair<std::string, std::string>>{{"PauseGame", ""}}));

    Receiver.Messages.clear();
    Harness.SetNow(engine::DateTime(2024, 5, 1, 13, 0, 0));
    StandInHost next(Harness.App(), m_Dir);
    next.SetReceiver(&Receiver);
    next.Launch();
    Harness.Step();
    EXPECT_EQ(Receiver.Messages, (std::vector<std::pair<std::string, std::string>>{{"BackgroundBonus", "3600"}}));
}

// A store that counts the times it is made durable, and can refuse.
struct CountingStore : framework::IPreferenceStore {
    int Saves = 0;
    bool Refuse = false;
    // Reads answer as an empty store would and writes are dropped, since the test looks only at
    // Save.
    bool HasKey(const std::string&) const override { return false; }
    int GetInt(const std::string&, int defaultValue) const override { return defaultValue; }
    void SetInt(const std::string&, int) override {}
    float GetFloat(const std::string&, float defaultValue) const override { return defaultValue; }
    void SetFloat(const std::string&, float) override {}
    std::optional<std::string> GetString(const std::string&) const override { return std::nullopt; }
    void SetString(const std::string&, const std::string&) override {}
    void DeleteKey(const std::string&) override {}
    void DeleteAll() override {}
    void Save() override {
        // Counted before the throw, so a refused attempt shows up in the count too.
        ++Saves;
        if (Refuse) throw std::runtime_error("disk full");
    }
};

TEST_F(StandInHostTest, GoingAwayMakesTheStoreDurableAndARefusalIsLogged) {
    CountingStore store;
    StandInHost host(Harness.App(), m_Dir);
    host.SetPreferenceStore(&store);
    host.GoToBackground();
    host.GoToBackground();
    EXPECT_EQ(store.Saves, 1) << "once per absence";
    // Coming back ends the first absence; without it the next call would belong to the same one
    // and not save again.
    host.ComeBack();
    store.Refuse = true;
    framework::LogCapture log;
    // The store's exception must stop inside the host, with its text ending up at the end of the
    // logged line.
    host.GoToBackground();
    EXPECT_EQ(store.Saves, 2);
    EXPECT_TRUE(log.Contains("ERROR Stand-in host: the saved data is not flushed on going away: disk full"));
}

// A folder (with a file in it) where the host keeps the moment it went away: every step logs and goes on.
TEST_F(StandInHostTest, AFolderInPlaceOfTheAbsenceFileIsLoggedAndTheRunGoesOn) {
    const fs::path awaySince = m_Dir / StandInHost::AwaySinceFileName;
    fs::create_directories(awaySince);
    // The file inside shows that the folder's contents survive, and it keeps the folder from being
    // empty, which a plain remove would delete.
    std::ofstream(awaySince / "kept.txt") << "x";
    framework::LogCapture log;
    {
        StandInHost host(Harness.App(), m_Dir);
        host.SetReceiver(&Receiver);
        // With nothing readable there is no earlier absence to report, so Launch adds no message
        // to the three counted below.
        EXPECT_NO_THROW(host.Launch());
        EXPECT_TRUE(log.Contains("WARNING Stand-in host: '" + awaySince.string() + "' is not a readable file"));
        EXPECT_NO_THROW(host.GoToBackground());
        EXPECT_TRUE(log.Contains("WARNING Stand-in host: cannot write '" + awaySince.string() + "'"));
        // The start could not be written to disk, yet the return still yields a bonus message, so
        // an absence within one run does not depend on the file.
        EXPECT_NO_THROW(host.ComeBack());
        EXPECT_TRUE(log.Contains("WARNING Stand-in host: cannot remove '" + awaySince.string() + "': it is a folder"));
        Harness.Step();
    }
    // Checked after the block, so the host has also been destroyed with the folder still in its
    // way.
    EXPECT_EQ(Receiver.Messages.size(), 3u) << "pause, resume and the bonus of the absence in this run";
    EXPECT_TRUE(fs::exists(awaySince / "kept.txt")) << "the folder is not the host's to remove";
}

}  // namespace
}  // namespace backends
