// app::Main in-process (exit codes, messages, the report line, the stand-in host) and the built `quillory`
// binary end to end, input scripts included.
#include "app/run.h"
#include "backends/headless/stand_in_host.h"
#include "engine/date_time.h"
#include "framework/log.h"
#include "store/sqlite_preference_store.h"
#include "tests/app/binary_run.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <nlohmann/json.hpp>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

using testsupport::Outcome;
using testsupport::RunBinary;

// Runs the whole program in two ways, through app::Main in this process and as the built binary in
// a process of its own, and checks the exit code, both output streams and what is left in the data
// folder. Both ways give an Outcome, so the checks read alike. Runs given the same data folder
// continue from one another, which is how the tests on saving work: run, read or change the store,
// run again. SavedCoins reads the store from outside a running game, and AreaDiffers compares two
// screenshots. Everything is kept under m_Dir, which the destructor removes.
class RunTest : public testing::Test {
protected:
    RunTest() : m_Dir(fs::path(testing::TempDir()) / ("quillory_run_" + std::to_string(::getpid()))) {}
    ~RunTest() override { fs::remove_all(m_Dir); }

    // Calls the program's entry in this process, with string streams in place of the standard
    // ones. The arguments are views, so the text behind them has to stay alive until the call
    // returns.
    Outcome Main(std::vector<std::string_view> args) {
        std::ostringstream out;
        std::ostringstream err;
        // m_Dir stands in for the user's data home, so a run without --data-dir still stays inside
        // the test's folder.
        const app::OptionEnvironment environment{m_Dir.string(), "", "", QUILLORY_SOURCE_ASSETS};
        const int code = app::Main(args, environment, out, err);
        return {code, out.str(), err.str()};
    }

    fs::path m_Dir;
};

TEST_F(RunTest, HeadlessRunReportsItsFramesAndCreatesTheDataFolder) {
    // Neither level exists yet, so the run has to create both.
    const fs::path data = m_Dir / "nested" / "data";
    const std::string dataArg = data.string();
    // 2 seconds give the 60 frames expected below: 30 frames a second.
    const Outcome outcome = Main({"--headless", "--seconds", "2", "--seed", "5", "--data-dir", dataArg});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_TRUE(fs::is_directory(data));
    // A new player starts with the shipped "Defalut_Resource" balances.
    EXPECT_EQ(outcome.out, R"({"game_seconds":2.0,"frames":60,"phase":"ProcedureMain","coins":"500","score":"0",)"
                           R"("diamonds":20,"player_level":0,"burgers_served":0,"forms":["GameForm"]})"
                           "\n");
}

TEST_F(RunTest, ASecondRunReadsBackWhatIsSaved) {
    const std::string dataArg = (m_Dir / "data").string();
    ASSERT_EQ(Main({"--headless", "--seconds", "1", "--data-dir", dataArg}).exitCode, 0);
    {
        // The inner block closes this store before the second run opens the same file.
        auto opened =
            store::SqlitePreferenceStore::Open((m_Dir / "data" / store::SqlitePreferenceStore::FileName).string());
        ASSERT_TRUE(std::holds_alternative<std::unique_ptr<store::SqlitePreferenceStore>>(opened));
        auto& saved = *std::get<std::unique_ptr<store::SqlitePreferenceStore>>(opened);
        // 30 digits do not fit a 64-bit integer, so a coin count that passed through one would
        // come back changed.
        saved.SetString("CoinCount", "123456789012345678901234567890");
        saved.SetInt("DiamondCount", 77);
    }
    const Outcome second = Main({"--headless", "--seconds", "1", "--data-dir", dataArg});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const nlohmann::json report = nlohmann::json::parse(second.out);
    EXPECT_EQ(report["coins"], "123456789012345678901234567890");
    EXPECT_EQ(report["diamonds"], 77);
}

// The saved coin text of a store file; empty when none is saved. Read-only, so it never takes a lock that
// could get in the way of a running game's writes.
std::string SavedCoins(const fs::path& data) {
    sqlite3* db = nullptr;
    std::string coins;
    const std::string path = (data / store::SqlitePreferenceStore::FileName).string();
    // Without the create flag, a store the game has not made yet fails to open and the result
    // stays empty, which the polling test relies on.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        // Fails while the table does not exist yet; the && then skips the step on a null
        // statement.
        if (sqlite3_prepare_v2(db, "SELECT value FROM preferences WHERE key = 'CoinCount'", -1, &select, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(select) == SQLITE_ROW)
            coins = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        // The text was copied into coins first, as finalizing frees the column's memory.
        // Finalizing null does nothing.
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
    return coins;
}

TEST_F(RunTest, TenMinutesOfPlayServeBurgersAndTheNextRunContinuesFromTheSavedAmounts) {
    const std::string dataArg = (m_Dir / "data").string();
    const Outcome first = Main({"--headless", "--seconds", "600", "--seed", "3", "--data-dir", dataArg});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const nlohmann::json played = nlohmann::json::parse(first.out);
    EXPECT_GT(played["burgers_served"].get<int>(), 10) << first.out;
    const std::string coins = played["coins"];
    // Length stands for size here: 500 has three digits, so four mean at least 1000.
    EXPECT_GT(coins.size(), 3u) << "more than the 500 coins of a new player: " << first.out;
    EXPECT_NE(played["score"], "0");

    const Outcome second = Main({"--headless", "--seconds", "1", "--seed", "3", "--data-dir", dataArg});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const nlohmann::json resumed = nlohmann::json::parse(second.out);
    // No burger is paid within the first second, so the score must be exactly the saved one.
    EXPECT_EQ(resumed["score"], played["score"]);
    EXPECT_GE(resumed["coins"].get<std::string>().size(), coins.size());
}

TEST_F(RunTest, AKilledRunKeepsEveryCoinItHadSaved) {
    const std::string binary = std::string(QUILLORY_BINARY_DIR) + "/app/quillory";
    const fs::path data = m_Dir / "data";
    fs::create_directories(data);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child becomes the game. If that fails it leaves through _exit, which skips the fixture's
    // destructor; running it would delete the folder the parent is using.
    if (child == 0) {
        const std::string dataArg = data.string();
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        ::execl(binary.c_str(), binary.c_str(), "--headless", "--seconds", "100000", "--seed", "4", "--data-dir",
                dataArg.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Wait until checkouts have been saved (a new player starts with the three digits of 500), read what is
    // committed while the game keeps playing, then kill it without warning. The wait is long (up to two
    // minutes) for a machine busy with other tests; it ends as soon as the balance has four digits.
    std::string beforeKill;
    // 2400 waits of 50 ms are 120 s. SavedCoins is empty until the store exists, so an early read
    // just loops again.
    for (int i = 0; i < 2400 && beforeKill.size() < 4; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        beforeKill = SavedCoins(data);
    }
    ::kill(child, SIGKILL);
    // The wait returns only when the child is gone, so the game no longer writes to the store
    // during the second read.
    int status = 0;
    ::waitpid(child, &status, 0);
    // Not true if the child ended by itself, for example with 127 after a failed exec, so this
    // shows that the kill hit a running game.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_GE(beforeKill.size(), 4u) << "no checkout was saved before the kill";

    // Amounts are compared as text below, by length first: by text alone 999 would rank above
    // 1000. With equal lengths the digits decide.
    const std::string afterKill = SavedCoins(data);
    ASSERT_FALSE(afterKill.empty());
    // Coins only grow while nobody spends them: the kept balance is at least what was read before the kill.
    EXPECT_TRUE(afterKill.size() > beforeKill.size() ||
                (afterKill.size() == beforeKill.size() && afterKill >= beforeKill))
        << beforeKill << " then " << afterKill;
    const Outcome next = Main({"--headless", "--seconds", "1", "--data-dir", data.string()});
    ASSERT_EQ(next.exitCode, 0) << next.err;
    EXPECT_GE(nlohmann::json::parse(next.out)["coins"].get<std::string>().size(), afterKill.size());
}

TEST_F(RunTest, AHeadlessRunTalksToTheStandInHostWhichReportsTheAbsenceSinceTheLastRun) {
    const fs::path data = m_Dir / "data";
    const fs::path awaySince = data / backends::StandInHost::AwaySinceFileName;
    const std::string dataArg = data.string();
    fs::create_directories(data);
    {
        auto opened = store::SqlitePreferenceStore::Open((data / store::SqlitePreferenceStore::FileName).string());
        ASSERT_TRUE(std::holds_alternative<std::unique_ptr<store::SqlitePreferenceStore>>(opened));
        std::get<std::unique_ptr<store::SqlitePreferenceStore>>(opened)->SetInt("Player_Level", 1);
    }
    // The moment is written year first with fixed widths, so the text comparison at the end is
    // also a comparison of times.
    const std::string twoHoursAgo = engine::Clock::SystemNow().AddSeconds(-7200).Format("yyyy-MM-dd HH:mm:ss");
    std::ofstream(awaySince) << twoHoursAgo << '\n';

    framework::LogCapture log;
    const Outcome outcome = Main({"--headless", "--seconds", "3", "--data-dir", dataArg});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_TRUE(log.Contains("INFO Stand-in host: push texts 'Push_FreeGems||")) << "greeted before the dictionary";
    // The bonus arrives in the main phase, where the offline check opens the offline dialog.
    EXPECT_EQ(nlohmann::json::parse(outcome.out)["forms"], nlohmann::json::array({"GameForm", "OfflineEarning"}))
        << outcome.out;
    // The end of the run is the start of the next absence.
    std::ifstream file(awaySince);
    std::string moment;
    ASSERT_TRUE(std::getline(file, moment));
    EXPECT_GT(moment, twoHoursAgo);
}

TEST_F(RunTest, BadArgumentsExitWithTwoAndAMessage) {
    // A plain file where the data folder should go, so the folder cannot be created.
    const fs::path file = m_Dir / "file";
    fs::create_directories(m_Dir);
    std::FILE* handle = std::fopen(file.c_str(), "w");
    ASSERT_NE(handle, nullptr);
    std::fclose(handle);
    const std::string fileArg = file.string();

    struct Case {
        std::vector<std::string_view> args;
        const char* message;
    };
    for (const Case& c : {Case{{"--frobnicate"}, "unknown option '--frobnicate'"},
                          Case{{"--headless", "--seconds", "x"}, "--seconds needs a number"},
                          Case{{"--headless", "--seconds", "1", "--data-dir", fileArg}, "cannot use"}}) {
        const Outcome outcome = Main(c.args);
        EXPECT_EQ(outcome.exitCode, 2) << c.message;
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
        EXPECT_EQ(outcome.out, "");
    }
}

TEST_F(RunTest, HelpGoesToStandardOutput) {
    const Outcome outcome = Main({"--help"});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_NE(outcome.out.find("--headless"), std::string::npos);
    EXPECT_EQ(outcome.err, "");
}

TEST_F(RunTest, BinaryRunsTenSecondsHeadlessAndPrintsOneJsonLine) {
    const Outcome outcome = RunBinary("--headless --seconds 10 --seed 1", m_Dir / "data");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    const std::string& out = outcome.out;
    // Without this an empty output would pass the next check: find gives npos, and size() - 1
    // wraps round to the same value.
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.find('\n'), out.size() - 1) << out;
    const nlohmann::json report = nlohmann::json::parse(out);
    ASSERT_TRUE(report["game_seconds"].is_number()) << out;
    EXPECT_NEAR(report["game_seconds"].get<double>(), 10.0, 1e-6);
    ASSERT_TRUE(report["frames"].is_number_integer()) << out;
    EXPECT_EQ(report["frames"].get<int>(), 300);
    EXPECT_TRUE(report["phase"].is_string()) << out;
}

// The golden run: ten minutes of a new player's game with a fixed seed. Any change to the game's rules or
// timing shows here as a changed line; update the expectation only when the change is meant.
TEST_F(RunTest, SeededTenMinuteRunPrintsTheExpectedReport) {
    // 600 seconds at 30 frames each give 18000 frames, and the 1512 coins are the starting 500
    // plus 1012, the same amount as the score.
    const Outcome outcome = RunBinary("--headless --seconds 600 --seed 3", m_Dir / "golden");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(outcome.out,
              R"({"game_seconds":600.0,"frames":18000,"phase":"ProcedureMain","coins":"1512","score":"1012",)"
              R"("diamonds":20,"player_level":0,"burgers_served":40,"forms":["GameForm"]})"
              "\n");
}

// The pixels of a picture's square around a canvas point (y from the top) differ from another's.
bool AreaDiffers(const fs::path& before, const fs::path& after, int x, int y, int half) {
    SDL_Surface* a = IMG_Load(before.c_str());
    SDL_Surface* b = IMG_Load(after.c_str());
    bool differs = false;
    // Pixels are compared as raw bytes, which only makes sense for the same format and size.
    if (a != nullptr && b != nullptr && a->format->format == b->format->format && a->w == b->w && a->h == b->h) {
        const int bytes = a->format->BytesPerPixel;
        // For y 1700 and half 60 the rows run from 1640 to 1759; the limits are cut to the
        // picture, so a point near an edge is allowed.
        for (int row = std::max(0, y - half); row < std::min(a->h, y + half) && !differs; ++row)
            for (int column = std::max(0, x - half); column < std::min(a->w, x + half) && !differs; ++column) {
                // A row starts every pitch bytes, which may be more than the width times the pixel
                // size.
                const auto* pa = static_cast<const Uint8*>(a->pixels) + row * a->pitch + column * bytes;
                const auto* pb = static_cast<const Uint8*>(b->pixels) + row * b->pitch + column * bytes;
                differs = std::memcmp(pa, pb, static_cast<std::size_t>(bytes)) != 0;
            }
    } else {
        // The false result alone would satisfy a check for no difference, so an unreadable picture
        // fails the test here.
        ADD_FAILURE() << "cannot compare " << before << " with " << after << ": " << IMG_GetError();
    }
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    return differs;
}

TEST_F(RunTest, BinaryPlaysAnInputScriptAndTheRunGoesOnToItsEnd) {
    const fs::path data = m_Dir / "data";
    const fs::path script = m_Dir / "script.txt";
    const fs::path before = m_Dir / "before tap.png";
    const fs::path after = m_Dir / "after tap.png";
    fs::create_directories(m_Dir);
    std::ofstream(script) << "# the floor below the stations, before and after a tap on it\n"
                             "2.9 shot "
                          << before.string()
                          << "\n"
                             "3 tap 270 1700\n"
                             "3.2 shot "
                          << after.string()
                          << "\n"
                             "\n"
                             "4 press Panel_Nowhere/Button_Nothing\n"
                             "5 away 3600\n";
    const Outcome outcome = RunBinary("--headless --seconds 6 --seed 2 --input '" + script.string() + "'", data);
    // A press that finds nothing is reported but does not change the exit code.
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_NE(outcome.err.find("quillory: --input line 6 at 4 s: press 'Panel_Nowhere/Button_Nothing': "),
              std::string::npos)
        << outcome.err;
    const nlohmann::json report = nlohmann::json::parse(outcome.out);
    // 6 seconds at 30 frames each, although the last action is at 5.
    EXPECT_EQ(report["frames"], 180) << "the script does not end the run";

    // The tap lands where the canvas point is, y counted from the top: its touch effect shows there.
    ASSERT_TRUE(fs::exists(before));
    ASSERT_TRUE(fs::exists(after));
    EXPECT_TRUE(AreaDiffers(before, after, 270, 1700, 60));
    // 810 is 540 to the right of the tap, so the two 120-wide squares do not touch.
    EXPECT_FALSE(AreaDiffers(before, after, 810, 1700, 60)) << "the floor away from the tap stays as it was";

    // The hour away reaches the offline check, which reports the time away to the analytics.
    std::ifstream analytics(data / backends::StandInHost::AnalyticsFileName);
    std::string line;
    bool offline = false;
    while (std::getline(analytics, line))
        offline = offline || line == R"({"event":"offline_reward","params":{"time":3600,"level":0}})";
    EXPECT_TRUE(offline) << "no offline_reward event of 3600 s in " << data / backends::StandInHost::AnalyticsFileName;
}

TEST_F(RunTest, BinaryRefusesABadInputScriptBeforeItRuns) {
    const fs::path data = m_Dir / "data";
    const fs::path script = m_Dir / "bad.txt";
    fs::create_directories(m_Dir);
    // 0.5 after 1 goes back in time, which makes the second line the faulty one.
    std::ofstream(script) << "1 tap 10 10\n0.5 back\n";
    const Outcome outcome = RunBinary("--headless --seconds 1 --input '" + script.string() + "'", data);
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "quillory: --input '" + script.string() +
                               "' line 2: the time 0.5 comes before the time of line 1: times must not go backwards\n");
    // The missing folder shows that the script is checked before the run sets up its data.
    EXPECT_FALSE(fs::exists(data)) << "nothing ran";
}

}  // namespace
