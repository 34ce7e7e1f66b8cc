// The built `quillory` binary on a copy of the shipped assets with one file broken: start-up that cannot
// load its content ends the headless run with exit code 1 and the load that failed on standard error,
// instead of waiting in the preload phase for ever; a byte order mark on a table is no such failure.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "tests/app/binary_run.h"

namespace {

namespace fs = std::filesystem;

// Each case gets its own copy of the assets, damaged by a callback, and the executable then runs
// on it as a child process. The tests see only what that process leaves behind: its exit code, its
// standard error and the JSON line on standard output. The small file helpers work on raw bytes,
// so an edit changes nothing but the bytes it means to. The damage has to be complete before the
// child starts, which is why Run calls the callback between copying and launching.
std::string ReadFile(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

// The temporary stream is flushed and closed at the end of the statement, so the new content is in
// the file before the child process reads it.
void WriteFile(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// Changes the first occurrence only. A missing `from` fails the test, but ASSERT_NE returns from
// this function alone, so the run still goes ahead on the unedited copy.
void Replace(const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = ReadFile(file);
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " in " << file;
    WriteFile(file, text.replace(at, from.size(), to));
}

class BrokenContentRunTest : public testing::Test {
protected:
    // The process id keeps test processes running at the same time out of each other's folder.
    BrokenContentRunTest() : m_Dir(fs::path(testing::TempDir()) / ("quillory_broken_" + std::to_string(::getpid()))) {}
    ~BrokenContentRunTest() override { fs::remove_all(m_Dir); }

    // A fresh copy of the shipped assets, broken by `mutate` (given its Game folder), and a headless run on it.
    testsupport::Outcome Run(const std::function<void(const fs::path&)>& mutate) {
        // This also drops the previous case's data folder, so no saved progress carries over.
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
        fs::copy(QUILLORY_SOURCE_ASSETS, m_Dir / "assets", fs::copy_options::recursive);
        mutate(m_Dir / "assets" / "Game");
        // RunBinary puts these arguments into a shell command unchanged, so the path needs its own
        // quotes.
        return testsupport::RunBinary("--headless --seconds 5 --seed 3 --assets '" + (m_Dir / "assets").string() + "'",
                                      m_Dir / "data");
    }

    const fs::path m_Dir;
};

TEST_F(BrokenContentRunTest, StartUpThatCannotLoadItsContentExitsNamingTheFailedLoad) {
    const struct {
        const char* what;
        std::function<void(const fs::path&)> mutate;
        // Searched for as a substring of standard error; several stop just before a line number or
        // byte offset.
        const char* message;
    } cases[] = {
        {"a table cut in half",
         [](const fs::path& game) {
             const fs::path file = game / "DataTables" / "Burger.txt";
             const std::string text = ReadFile(file);
             // Cuts 10 bytes before the first line end past the middle, leaving that row
             // incomplete: with 1000 bytes and a line end at 520, 510 bytes stay.
             WriteFile(file, text.substr(0, text.find('\n', text.size() / 2) - 10));
         },
         "quillory: start-up failed: Can not load data table 'Burger' from 'Assets/Game/DataTables/Burger.txt' with "
         "error message 'Data table 'Assets/Game/DataTables/Burger.txt' line "},
        {"an empty config", [](const fs::path& game) { WriteFile(game / "Configs" / "DefaultConfig.txt", ""); },
         "quillory: start-up failed: Config 'DefaultConfig' from 'Assets/Game/Configs/DefaultConfig.txt' has no "
         "'Scene.Main'.\n"},
        {"no assets at all", [](const fs::path& game) { fs::remove_all(game); },
         "quillory: start-up failed: Start-up needs the sprite atlas 'Action': "},
        {"a negative starting balance",
         [](const fs::path& game) {
             // Both items are negative, and the expected message names the first.
             Replace(game / "DataTables" / "Param.txt", "Defalut_Resource\t500,20", "Defalut_Resource\t-1000000,-5");
         },
         "line 3: column 3 'Value', cell \"-1000000,-5\": item 1: below 0'.\n"},
        {"a dictionary without the language",
         [](const fs::path& game) {
             Replace(game / "Localization" / "English" / "Dictionaries" / "Default.xml", "Language=\"English\"",
                     "Language=\"Klingon\"");
         },
         "quillory: start-up failed: Can not load dictionary 'Default' from "
         "'Assets/Game/Localization/English/Dictionaries/Default.xml'"},
        {"a number too large in a scene",
         [](const fs::path& game) { Replace(game / "Scenes" / "Splash.scene", "[0, 0, -10]", "[0, 0, 1e999]"); },
         "quillory: start-up failed: Load scene 'Assets/Game/Scenes/Splash.scene' failure, error message "
         "'Assets/Game/Scenes/Splash.scene: invalid JSON at byte "},
    };
    for (const auto& c : cases) {
        const testsupport::Outcome outcome = Run(c.mutate);
        EXPECT_EQ(outcome.exitCode, 1) << c.what << "\n" << outcome.err;
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << c.what << "\n" << outcome.err;
        // The run ends as soon as start-up has failed; the report line still comes.
        ASSERT_FALSE(outcome.out.empty()) << c.what;
        // Parsing empty text would throw, hence the ASSERT before it, which ends the whole test,
        // remaining cases included.
        EXPECT_NE(nlohmann::json::parse(outcome.out)["phase"], "ProcedureMain") << c.what;
        // The balance is a JSON string, so its first character shows the sign: "-1000000" would
        // fail here.
        EXPECT_NE(nlohmann::json::parse(outcome.out)["coins"].get<std::string>().front(), '-')
            << c.what << ": no negative balance from bad content";
    }
}

TEST_F(BrokenContentRunTest, ATableWithAByteOrderMarkLoads) {
    const testsupport::Outcome outcome = Run([](const fs::path& game) {
        const fs::path file = game / "DataTables" / "Param.txt";
        // ReadFile returns the whole text before WriteFile truncates the same file.
        WriteFile(file, "\xEF\xBB\xBF" + ReadFile(file));
    });
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    ASSERT_FALSE(outcome.out.empty());
    EXPECT_EQ(nlohmann::json::parse(outcome.out)["phase"], "ProcedureMain");
    // Reaching the main phase is not enough: the mark must not cause a table warning either.
    EXPECT_EQ(outcome.err.find("WARNING Data table"), std::string::npos) << outcome.err;
}

}  // namespace
