// Parsing of input scripts: a table of good lines and what they give, a table of bad lines and the cause
// each is refused with, and the file reader's messages.
#include "app/input_script.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using app::AwayAction;
using app::BackAction;
using app::DragAction;
using app::OpenAction;
using app::ParseInputScript;
using app::PressAction;
using app::ScriptAction;
using app::ScriptError;
using app::ShotAction;
using app::TapAction;
using engine::Vector2;

// Feeds script text to the parser and checks either the actions it gives or the line and cause it
// refuses the script with. Parsed unwraps the result for the good cases: a refusal is recorded as
// a test failure with its line and message, and an empty list comes back, so callers check the
// size before they index. The bad scripts run as one parameterised test per table entry, matched
// by line number and by a part of the message. The last test goes through the file reader and uses
// one temporary file that it writes, rewrites and removes in that order.
std::vector<ScriptAction> Parsed(const std::string& text) {
    auto result = ParseInputScript(text);
    if (const ScriptError* error = std::get_if<ScriptError>(&result))
        ADD_FAILURE() << "line " << error->line << ": " << error->message;
    return std::get_if<std::vector<ScriptAction>>(&result) ? std::get<std::vector<ScriptAction>>(result)
                                                           : std::vector<ScriptAction>{};
}

TEST(InputScriptTest, EveryActionWithItsValues) {
    const std::vector<ScriptAction> actions = Parsed(
        "# the main screen\n"
        "\n"
        "0 tap 0 1920\n"
        "  1.5\ttap 540.5 960  \r\n"
        "1.5 press Panel_Level/Image_Button\n"
        "2 press Game Framework/Button Close\n"
        "3 drag 100 200 900 1700.25 0.5\n"
        "3 back\n"
        "4 away 7200\n"
        "5 shot out/main screen.png\n"
        "   # an indented comment\n"
        "6 drag 1 1 1 1 0\n"
        "7 open NewGiftForm");
    // 13 lines less two comments and one blank. It is an ASSERT because the indexing below needs
    // the elements.
    ASSERT_EQ(actions.size(), 10u);
    EXPECT_EQ(actions[0].line, 3);
    EXPECT_EQ(actions[0].time, 0);
    EXPECT_EQ(std::get<TapAction>(actions[0].action).point, Vector2(0, 1920));
    EXPECT_EQ(actions[1].time, 1.5);
    // 540.5 and 1700.25 are exact in binary, so plain equality holds.
    EXPECT_EQ(std::get<TapAction>(actions[1].action).point, Vector2(540.5f, 960));
    EXPECT_EQ(std::get<PressAction>(actions[2].action).path, "Panel_Level/Image_Button");
    // A path (and a file) is the rest of the line, so names with spaces work.
    EXPECT_EQ(std::get<PressAction>(actions[3].action).path, "Game Framework/Button Close");
    const DragAction& drag = std::get<DragAction>(actions[4].action);
    EXPECT_EQ(drag.from, Vector2(100, 200));
    EXPECT_EQ(drag.to, Vector2(900, 1700.25f));
    EXPECT_EQ(drag.seconds, 0.5);
    EXPECT_TRUE(std::holds_alternative<BackAction>(actions[5].action));
    EXPECT_EQ(actions[5].time, 3) << "equal times are in order";
    EXPECT_EQ(std::get<AwayAction>(actions[6].action).seconds, 7200);
    EXPECT_EQ(std::get<ShotAction>(actions[7].action).file, "out/main screen.png");
    EXPECT_EQ(actions[7].line, 10);
    // A drag that goes nowhere and takes no time is allowed; negative seconds are refused.
    EXPECT_EQ(std::get<DragAction>(actions[8].action).seconds, 0);
    EXPECT_EQ(std::get<OpenAction>(actions[9].action).form, "NewGiftForm");
    // An empty list alone could also mean a refusal, but Parsed records that as a failure.
    EXPECT_TRUE(Parsed("").empty());
    EXPECT_TRUE(Parsed("# nothing\n\n").empty());
}

struct BadLine {
    const char* text;
    int line;
    // A fragment looked for anywhere in the message, so the rest of the wording may change.
    const char* cause;
};

class InputScriptErrorTest : public testing::TestWithParam<BadLine> {};

TEST_P(InputScriptErrorTest, NamesTheLineAndTheCause) {
    const BadLine& bad = GetParam();
    auto result = ParseInputScript(bad.text);
    ASSERT_TRUE(std::holds_alternative<ScriptError>(result)) << bad.text;
    const ScriptError& error = std::get<ScriptError>(result);
    EXPECT_EQ(error.line, bad.line) << error.message;
    EXPECT_NE(error.message.find(bad.cause), std::string::npos) << error.message;
}

INSTANTIATE_TEST_SUITE_P(
    BadLines, InputScriptErrorTest,
    testing::Values(BadLine{"1 jump 3 4", 1, "unknown action 'jump'"},
                    BadLine{"# fine\n1 tap 1 1\n2 Tap 1 1", 3, "unknown action 'Tap'"},
                    BadLine{"tap 1 1", 1, "the time 'tap' is not a number"}, BadLine{"-1 tap 1 1", 1, "the time '-1'"},
                    BadLine{"1e3 back", 1, "the time '1e3'"}, BadLine{"nan back", 1, "the time 'nan'"},
                    BadLine{"2", 1, "no action after the time"},
                    BadLine{"5 back\n\n4 back", 3, "the time 4 comes before the time of line 1"},
                    BadLine{"1 tap 100", 1, "tap: needs y"}, BadLine{"1 tap x 100", 1, "tap: x 'x' is not a number"},
                    BadLine{"1 tap 10px 100", 1, "tap: x '10px' is not a number"},
                    BadLine{"1 tap 1081 100", 1, "x '1081' is outside the canvas (0 to 1080)"},
                    BadLine{"1 tap 10 -1", 1, "y '-1' is outside the canvas (0 to 1920)"},
                    BadLine{"1 tap 10 20 30", 1, "tap takes no more values, not '30'"},
                    BadLine{"1 press", 1, "press: needs the path"}, BadLine{"1 press   ", 1, "press: needs the path"},
                    BadLine{"1 press /Panel/Button", 1, "has an empty name"},
                    BadLine{"1 press Panel//Button", 1, "has an empty name"},
                    BadLine{"1 press Panel/", 1, "has an empty name"},
                    BadLine{"1 drag 1 2 3 4", 1, "drag: needs the seconds"},
                    BadLine{"1 drag 1 2 3 4 -0.5", 1, "the seconds '-0.5' is below 0"},
                    BadLine{"1 drag 1 2 3 2000 1", 1, "y2 '2000' is outside the canvas"},
                    BadLine{"1 back now", 1, "back takes no more values, not 'now'"},
                    BadLine{"1 away", 1, "away: needs the seconds"},
                    BadLine{"1 away soon", 1, "the seconds 'soon' is not a number"},
                    BadLine{"1 away 2147483648", 1, "at most 2147483647 seconds"},
                    BadLine{"1 shot", 1, "shot: needs a file"}, BadLine{"1 open", 1, "open: needs the form"}));

TEST(InputScriptTest, TheFileReaderNamesTheFileAndTheLine) {
    const std::filesystem::path file =
        std::filesystem::path(testing::TempDir()) / ("quillory_input_script_" + std::to_string(::getpid()) + ".txt");
    // The temporary stream closes at the end of the statement, so the text is written out before
    // the reader opens the file.
    std::ofstream(file) << "1 back\n2 wave\n";
    auto bad = app::LoadInputScript(file.string());
    ASSERT_TRUE(std::holds_alternative<std::string>(bad));
    EXPECT_EQ(
        std::get<std::string>(bad),
        "--input '" + file.string() + "' line 2: unknown action 'wave' (tap, press, drag, back, away, shot or open)");
    std::ofstream(file) << "1 back\n";
    auto good = app::LoadInputScript(file.string());
    ASSERT_TRUE(std::holds_alternative<std::vector<ScriptAction>>(good));
    EXPECT_EQ(std::get<std::vector<ScriptAction>>(good).size(), 1u);
    // Removed here, so the same path serves as the missing file.
    std::filesystem::remove(file);

    auto missing = app::LoadInputScript(file.string());
    ASSERT_TRUE(std::holds_alternative<std::string>(missing));
    EXPECT_EQ(std::get<std::string>(missing), "--input: cannot read '" + file.string() + "'");
    // On Linux a folder can be opened like a file and fails only on reading, so it has a message
    // of its own.
    auto folder = app::LoadInputScript(testing::TempDir());
    ASSERT_TRUE(std::holds_alternative<std::string>(folder));
    EXPECT_NE(std::get<std::string>(folder).find("is a folder, not a script"), std::string::npos);
}

}  // namespace
