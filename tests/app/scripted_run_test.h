// The fixture of the end-to-end runs: a data folder of the test's own, its saved store, a headless run of the
// built executable with an input script, read back from its report line, its log and the analytics it sent.
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "backends/headless/stand_in_host.h"
#include "store/sqlite_preference_store.h"
#include "tests/app/binary_run.h"

namespace testsupport {

class ScriptedRunTest : public testing::Test {
protected:
    // NAME tells the test's folder from the others'; it carries the process id too.
    explicit ScriptedRunTest(const std::string& name)
        : m_Dir(std::filesystem::path(testing::TempDir()) / ("quillory_" + name + "_" + std::to_string(::getpid()))) {
        ResetData();
    }
    ~ScriptedRunTest() override { std::filesystem::remove_all(m_Dir); }

    std::filesystem::path Data() const { return m_Dir / "data"; }

    // An empty data folder, as a fresh install finds it.
    void ResetData() const {
        std::filesystem::remove_all(m_Dir);
        std::filesystem::create_directories(Data());
    }

    // The run's store (or that of another data folder), to seed it before a run and read it after.
    std::unique_ptr<store::SqlitePreferenceStore> OpenStore() const { return OpenStore(Data()); }
    static std::unique_ptr<store::SqlitePreferenceStore> OpenStore(const std::filesystem::path& data) {
        auto opened = store::SqlitePreferenceStore::Open((data / store::SqlitePreferenceStore::FileName).string());
        auto* saved = std::get_if<std::unique_ptr<store::SqlitePreferenceStore>>(&opened);
        return saved ? std::move(*saved) : nullptr;
    }

    // Runs SECONDS of game time with the script's lines on the seeded restaurant; returns the report line and
    // keeps the log.
    nlohmann::json Play(const std::string& script, double seconds) {
        const std::filesystem::path file = m_Dir / "script.txt";
        std::ofstream(file) << script;
        const Outcome outcome = RunBinary(
            "--headless --seconds " + std::to_string(seconds) + " --seed 3 --input '" + file.string() + "'", Data());
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
        m_Log = outcome.err;
        return outcome.out.empty() ? nlohmann::json() : nlohmann::json::parse(outcome.out);
    }

    bool Logged(const std::string& part) const { return m_Log.find(part) != std::string::npos; }

    // The analytics events of that name the runs sent, as their parameter objects.
    std::vector<nlohmann::json> Analytics(const std::string& eventName) const {
        std::vector<nlohmann::json> sent;
        std::ifstream file(Data() / backends::StandInHost::AnalyticsFileName);
        for (std::string line; std::getline(file, line);) {
            const nlohmann::json event = nlohmann::json::parse(line);
            if (event["event"] == eventName) sent.push_back(event["params"]);
        }
        return sent;
    }

    const std::filesystem::path m_Dir;
    std::string m_Log;
};

}  // namespace testsupport
