// Option parsing for `quillory`.
#include "app/options.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <set>
#include <system_error>

#include "engine/text_quote.h"

namespace app {

namespace {

using engine::Quote;

// Turns the argument list into an Options value, a help request or the first error met.
// ParseOptions walks the arguments once, splits names from values, hands number texts to the two
// parsers and checks folder and file texts in place. Rules that involve several options, and
// defaults for what was not given, wait until the loop is over, so the order of options does not
// matter to them. The parsers report bad text as nullopt and leave the wording of the message to
// the caller.
std::optional<double> ParseSeconds(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    // Fixed format stops at an exponent, so "1e3" leaves ptr at the 'e' and is refused, as is
    // "5s". The words "inf" and "nan" do parse, which is why isfinite is asked as well.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (ec != std::errc() || ptr != end || !std::isfinite(value) || value < 0) return std::nullopt;
    return value;
}

// An unsigned from_chars accepts no minus sign and reports an overflow instead of wrapping, so
// "-1" and 18446744073709551616 are both refused. Text left after the digits, as in "12x", is
// refused too.
std::optional<std::uint64_t> ParseSeed(std::string_view text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// XDG: $XDG_DATA_HOME when it is an absolute path, else $HOME/.local/share.
std::optional<std::string> DefaultDataDir(const OptionEnvironment& environment) {
    if (!environment.xdgDataHome.empty() && std::filesystem::path(environment.xdgDataHome).is_absolute())
        return (std::filesystem::path(environment.xdgDataHome) / "quillory").string();
    if (!environment.home.empty())
        return (std::filesystem::path(environment.home) / ".local" / "share" / "quillory").string();
    // There is no fallback to the working directory: ParseOptions turns this into an error, but
    // only when --data-dir was not given.
    return std::nullopt;
}

std::string DefaultAssetsDir(const OptionEnvironment& environment) {
    if (!environment.executableDir.empty()) {
        const std::filesystem::path beside = std::filesystem::path(environment.executableDir) / "assets";
        std::error_code error;
        // The error_code overload answers false for a missing or unreadable path instead of
        // throwing; the source tree's folder is then returned, without a check that it exists.
        if (std::filesystem::is_directory(beside, error)) return beside.string();
    }
    return environment.sourceAssets;
}

}  // namespace

ParseResult ParseOptions(std::span<const std::string_view> args, const OptionEnvironment& environment) {
    Options options;
    bool dataDirGiven = false;
    bool assetsGiven = false;
    std::set<std::string, std::less<>> seen;

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view name = args[i];
        std::optional<std::string_view> inlineValue;
        // The split is at the first '=', so "--data-dir=a=b" gives the value "a=b". An argument
        // without leading dashes keeps its '=' and is refused below as unknown.
        if (const std::size_t equals = name.find('='); name.starts_with("--") && equals != std::string_view::npos) {
            inlineValue = name.substr(equals + 1);
            name = name.substr(0, equals);
        }

        const bool takesValue = name == "--seconds" || name == "--data-dir" || name == "--assets" || name == "--seed" ||
                                name == "--screenshot" || name == "--input";
        const bool isFlag = name == "--headless" || name == "--realtime" || name == "--help";
        if (!takesValue && !isFlag) return OptionError{"unknown option " + Quote(args[i])};
        // Help ends the parse at once: mistakes further right go unseen, while an error further
        // left has already been returned. It also comes before the check for flag values, so
        // "--help=x" shows the help.
        if (name == "--help") return HelpRequested{};
        // Names are stored without their value, so "--seed 1 --seed=2" counts as a repeat.
        if (!seen.insert(std::string(name)).second)
            return OptionError{"option " + Quote(name) + " given more than once"};
        if (isFlag && inlineValue) return OptionError{"option " + Quote(name) + " takes no value"};

        std::string_view value;
        if (takesValue) {
            // The next argument is taken unless it begins with two dashes: "--seed --headless"
            // lacks a value, while "--seconds -5" passes "-5" on to be refused by ParseSeconds. A
            // folder whose name begins with two dashes has to be given as "--data-dir=--name".
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
                value = args[++i];
            } else {
                return OptionError{"option " + Quote(name) + " needs a value"};
            }
        }

        if (name == "--headless") {
            options.headless = true;
        } else if (name == "--realtime") {
            options.realtime = true;
        } else if (name == "--seconds") {
            options.seconds = ParseSeconds(value);
            if (!options.seconds)
                return OptionError{"--seconds needs a number of seconds of at least 0, not " + Quote(value)};
        } else if (name == "--seed") {
            options.seed = ParseSeed(value);
            if (!options.seed)
                return OptionError{"--seed needs a whole number from 0 to 18446744073709551615, not " + Quote(value)};
        } else if (name == "--data-dir") {
            if (value.empty()) return OptionError{"--data-dir needs a folder, not an empty text"};
            options.dataDir = std::string(value);
            dataDirGiven = true;
        } else if (name == "--screenshot") {
            if (value.empty()) return OptionError{"--screenshot needs a file, not an empty text"};
            options.screenshot = std::string(value);
        } else if (name == "--input") {
            if (value.empty()) return OptionError{"--input needs a file, not an empty text"};
            options.input = std::string(value);
        } else if (name == "--assets") {
            if (value.empty()) return OptionError{"--assets needs a folder, not an empty text"};
            std::error_code error;
            if (!std::filesystem::is_directory(std::filesystem::path(value), error))
                return OptionError{"--assets: no folder " + Quote(value)};
            options.assetsDir = std::string(value);
            assetsGiven = true;
        }
    }

    // Checked after the loop so that --seconds may follow --screenshot; "--seconds 0" satisfies
    // it, since the optional then holds 0.
    if (!options.screenshot.empty() && !options.seconds)
        return OptionError{"--screenshot needs --seconds N: the game seconds to run before the picture"};
    if (!dataDirGiven) {
        std::optional<std::string> dataDir = DefaultDataDir(environment);
        if (!dataDir) return OptionError{"no data folder: neither XDG_DATA_HOME nor HOME is set; give --data-dir DIR"};
        options.dataDir = std::move(*dataDir);
    }
    if (!assetsGiven) options.assetsDir = DefaultAssetsDir(environment);
    return options;
}

std::string UsageText() {
    return "Usage: quillory [options]\n"
           "\n"
           "Options:\n"
           "  --headless       run without a window and without sound (default: in a window, in real time)\n"
           "  --seconds N      run N seconds of game time, then exit (default: until interrupted)\n"
           "  --realtime       pace the headless run at 30 frames per second instead of running flat out\n"
           "  --data-dir DIR   folder of the saved game (default: $XDG_DATA_HOME/quillory or\n"
           "                   ~/.local/share/quillory; created when missing)\n"
           "  --assets DIR     folder holding Game/ (default: \"assets\" beside the executable, else the\n"
           "                   source tree's assets)\n"
           "  --screenshot F   run --seconds N of game time without a window, then write the frame shown\n"
           "                   as the PNG file F and exit\n"
           "  --input F        play the input script F: one action a line, \"<game seconds> <action>\":\n"
           "                   tap X Y | press PATH | drag X1 Y1 X2 Y2 SECONDS | back | away SECONDS |\n"
           "                   shot FILE (canvas pixels of 1080 x 1920, y from the top; see the README)\n"
           "  --seed S         seed of the random generator, a whole number (default: chosen at start)\n"
           "  --help           show this text\n"
           "\n"
           "At exit one JSON line describing the run is written to standard output.\n";
}

}  // namespace app
