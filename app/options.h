// The command line of `quillory`: the options, their defaults and the checks on their values. Parsing is
// pure (the environment it reads comes in as a value) so that it can be tested without a process.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace app {

struct Options {
    bool headless = false;
    // Game seconds to run; none: until interrupted.
    std::optional<double> seconds;
    bool realtime = false;
    std::string dataDir;
    std::string assetsDir;
    std::optional<std::uint64_t> seed;
    // PNG file for the frame after --seconds of game time (stepped as headless); empty: none.
    std::string screenshot;
    // Input script file (app/input_script.h); empty: none.
    std::string input;
};

// What the defaults are derived from.
struct OptionEnvironment {
    // $XDG_DATA_HOME and $HOME; empty when unset.
    std::string xdgDataHome;
    std::string home;
    // The folder holding the executable; empty when unknown.
    std::string executableDir;
    // The source tree's assets, used when no "assets" folder lies beside the executable.
    std::string sourceAssets;
};

struct HelpRequested {};

struct OptionError {
    std::string message;
};

using ParseResult = std::variant<Options, HelpRequested, OptionError>;

// args excludes the program name. Accepts "--name value" and "--name=value"; an option given twice, an
// unknown option, a missing or malformed value, and an --assets folder that does not exist are errors.
ParseResult ParseOptions(std::span<const std::string_view> args, const OptionEnvironment& environment);

std::string UsageText();

// Exit code for bad arguments.
inline constexpr int kExitUsage = 2;

}  // namespace app
