// Command-line parsing of `quillory`: accepted forms, defaults and the messages for bad arguments.
#include "app/options.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using app::HelpRequested;
using app::OptionEnvironment;
using app::OptionError;
using app::Options;
using app::ParseOptions;
using app::ParseResult;

// Runs the command-line parser on argument lists and a made-up environment, and checks which of
// three results comes back: the options, a request for help or an error with its message. Parse
// supplies this environment unless a test passes its own, so the defaults do not come from the
// variables of the process. Its values are, in order, the XDG data home, the home folder, the
// executable's folder (none here) and the source tree's assets. Bad arguments run as one
// parameterised test per table entry, matched by a part of the message.
const OptionEnvironment kEnvironment{"/xdg", "/home/cook", "", "/src/assets"};

ParseResult Parse(const std::vector<std::string_view>& args, const OptionEnvironment& environment = kEnvironment) {
    return ParseOptions(args, environment);
}

TEST(OptionsTest, EveryOptionInBothForms) {
    // 18446744073709551615 is the largest unsigned 64-bit number. --assets names /tmp because a
    // folder that does not exist is refused.
    for (const auto& args :
         {std::vector<std::string_view>{"--headless", "--seconds", "12.5", "--realtime", "--data-dir", "/tmp/d",
                                        "--assets", "/tmp", "--seed", "18446744073709551615", "--input", "play.txt"},
          std::vector<std::string_view>{"--headless", "--seconds=12.5", "--realtime", "--data-dir=/tmp/d",
                                        "--assets=/tmp", "--seed=18446744073709551615", "--input=play.txt"}}) {
        const ParseResult result = Parse(args);
        ASSERT_TRUE(std::holds_alternative<Options>(result));
        const Options& options = std::get<Options>(result);
        EXPECT_TRUE(options.headless);
        EXPECT_EQ(options.seconds, 12.5);
        EXPECT_TRUE(options.realtime);
        EXPECT_EQ(options.dataDir, "/tmp/d");
        EXPECT_EQ(options.assetsDir, "/tmp");
        EXPECT_EQ(options.seed, 18446744073709551615ull);
        EXPECT_EQ(options.input, "play.txt");
    }
}

TEST(OptionsTest, DefaultsFollowXdgThenHome) {
    const Options xdg = std::get<Options>(Parse({}));
    EXPECT_FALSE(xdg.headless);
    // An empty optional keeps "not given" apart from a given 0.
    EXPECT_FALSE(xdg.seconds.has_value());
    EXPECT_FALSE(xdg.seed.has_value());
    EXPECT_EQ(xdg.dataDir, "/xdg/quillory");
    EXPECT_EQ(xdg.assetsDir, "/src/assets");

    // A relative XDG_DATA_HOME is ignored, as the XDG rules say.
    const Options relative = std::get<Options>(Parse({}, {"relative/dir", "/home/cook", "", "/src/assets"}));
    EXPECT_EQ(relative.dataDir, "/home/cook/.local/share/quillory");

    // With neither variable there is no default, and the message names the option that settles it;
    // given that option, the next parse succeeds.
    const OptionError none = std::get<OptionError>(Parse({}, {"", "", "", "/src/assets"}));
    EXPECT_NE(none.message.find("--data-dir"), std::string::npos);
    EXPECT_TRUE(std::holds_alternative<Options>(Parse({"--data-dir", "/d"}, {"", "", "", "/src/assets"})));
}

TEST(OptionsTest, AssetsBesideTheExecutableWinOverTheSourceTree) {
    const std::filesystem::path dir =
        std::filesystem::path(testing::TempDir()) / ("quillory_options_exe_" + std::to_string(::getpid()));
    // The folder only has to exist; an empty one already wins over /src/assets.
    std::filesystem::create_directories(dir / "assets");
    const Options options = std::get<Options>(Parse({}, {"/xdg", "", dir.string(), "/src/assets"}));
    EXPECT_EQ(options.assetsDir, (dir / "assets").string());
    std::filesystem::remove_all(dir);
}

TEST(OptionsTest, HelpEndsParsingAndIgnoresWhatFollows) {
    EXPECT_TRUE(std::holds_alternative<HelpRequested>(Parse({"--help"})));
    // --bogus alone is an error, but parsing has stopped at --help before it gets there.
    EXPECT_TRUE(std::holds_alternative<HelpRequested>(Parse({"--headless", "--help", "--bogus"})));
}

struct BadCase {
    // Views of string literals, which live as long as the program, so the cases can be copied
    // freely.
    std::vector<std::string_view> args;
    const char* messagePart;
};

class OptionsErrorTest : public testing::TestWithParam<BadCase> {};

TEST_P(OptionsErrorTest, NamesTheOptionAndTheCause) {
    const BadCase& c = GetParam();
    const ParseResult result = Parse(c.args);
    ASSERT_TRUE(std::holds_alternative<OptionError>(result));
    EXPECT_NE(std::get<OptionError>(result).message.find(c.messagePart), std::string::npos)
        << std::get<OptionError>(result).message;
}

// An option name is not taken as a value: --seconds --headless lacks one, while -1 is taken and
// then refused as a number. 18446744073709551616 is one more than an unsigned 64-bit number holds.
// The two spellings of an option count as the same one, so --seed 1 with --seed=2 is a repeat.
INSTANTIATE_TEST_SUITE_P(
    BadArguments, OptionsErrorTest,
    testing::Values(BadCase{{"--bogus"}, "unknown option '--bogus'"},
                    BadCase{{"headless"}, "unknown option 'headless'"},
                    BadCase{{"--screenshot", "a.png"}, "--screenshot needs --seconds N"},
                    BadCase{{"--seconds"}, "'--seconds' needs a value"},
                    BadCase{{"--seconds", "--headless"}, "'--seconds' needs a value"},
                    BadCase{{"--seconds", "ten"}, "not 'ten'"}, BadCase{{"--seconds", "-1"}, "not '-1'"},
                    BadCase{{"--seconds", "nan"}, "not 'nan'"}, BadCase{{"--seconds", "inf"}, "not 'inf'"},
                    BadCase{{"--seconds=5s"}, "not '5s'"}, BadCase{{"--seed", "-3"}, "not '-3'"},
                    BadCase{{"--seed", "18446744073709551616"}, "not '18446744073709551616'"},
                    BadCase{{"--seed="}, "not ''"}, BadCase{{"--data-dir="}, "--data-dir needs a folder"},
                    BadCase{{"--input="}, "--input needs a file"},
                    BadCase{{"--assets", "/nonexistent/quillory-assets"}, "no folder '/nonexistent/quillory-assets'"},
                    BadCase{{"--headless=yes"}, "'--headless' takes no value"},
                    BadCase{{"--headless", "--headless"}, "'--headless' given more than once"},
                    BadCase{{"--seed", "1", "--seed=2"}, "'--seed' given more than once"}));

}  // namespace
