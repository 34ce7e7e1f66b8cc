// Parsing of input scripts: lines, numbers, actions and their checks.
#include "app/input_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "engine/camera.h"
#include "engine/text_quote.h"

namespace app {

namespace {

using engine::Quote;

// The host reports an absence in whole seconds of a 32-bit integer.
constexpr double kMostSecondsAway = 2147483647;

// The carriage return is included because the script is read in binary mode: a line ending in
// "\r\n" still carries its '\r' after the split at '\n'.
constexpr std::string_view kBlanks = " \t\r";

// The result is a view into the same characters, not a copy. For " 5 tap\r" the first kept index
// is 1 and the last is 5, so 5 characters remain: "5 tap".
std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Takes the next word off the front of text.
std::string_view NextWord(std::string_view& text) {
    text = Trim(text);
    // When the last word has no blank after it, the search gives npos, which min turns into the
    // text's length. From "tap 540 960" the word is "tap" and " 540 960" stays behind; its leading
    // blank goes in the next call. Text with no word left gives an empty word.
    const std::size_t end = std::min(text.find_first_of(kBlanks), text.size());
    const std::string_view word = text.substr(0, end);
    text = text.substr(end);
    return word;
}

// Accepts plain decimal notation only, independent of the locale. "-5" passes here and is left for
// the callers to refuse.
std::optional<double> ParseNumber(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    // The whole word must be used up: "1e3" stops at the 'e' in fixed format and is refused, as is
    // "5s". The finite check is needed because from_chars also reads "inf" and "nan".
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The checks of one line; the first failure is kept.
class LineReader {
public:
    explicit LineReader(std::string_view rest) : m_Rest(rest) {}

    // The reading methods do not stop at a failure; they return a harmless value and go on. The
    // parser therefore has to look here before it keeps the action.
    const std::optional<std::string>& Error() const { return m_Error; }

    // A failed read gives 0, which never reaches a finished script because the line is rejected.
    // m_Word still holds the word Number took, for the message.
    double Seconds(std::string_view what) {
        const std::optional<double> value = Number(what);
        if (value && *value < 0) Fail(std::string(what) + " " + Quote(m_Word) + " is below 0");
        return value.value_or(0);
    }

    // Both ends belong to the range: with a limit of 1080, 0 and 1080 pass and 1080.5 fails.
    float Coordinate(std::string_view what, int limit) {
        const std::optional<double> value = Number(what);
        if (value && (*value < 0 || *value > limit))
            Fail(std::string(what) + " " + Quote(m_Word) + " is outside the canvas (0 to " + std::to_string(limit) +
                 ")");
        return static_cast<float>(value.value_or(0));
    }

    engine::Vector2 Point(std::string_view x, std::string_view y) {
        // Both calls take a word off the same remaining text, so x has to be read before y.
        const float left = Coordinate(x, engine::Screen::kDesignWidth);
        return {left, Coordinate(y, engine::Screen::kDesignHeight)};
    }

    // The rest of the line, for a path or a file name (which may hold spaces).
    std::string Rest(std::string_view what) {
        // Blanks inside the text are kept and only those at its ends go. Nothing is left
        // afterwards, so End is not needed after this call.
        const std::string_view rest = Trim(m_Rest);
        m_Rest = {};
        if (rest.empty()) Fail("needs " + std::string(what));
        return std::string(rest);
    }

    // Must come after the action's last value, since whatever word is left at that point counts as
    // surplus.
    void End(std::string_view action) {
        const std::string_view extra = NextWord(m_Rest);
        if (!extra.empty()) Fail(std::string(action) + " takes no more values, not " + Quote(extra));
    }

    void Fail(std::string message) {
        // Later failures on a line are often consequences of the first, so only the first is
        // reported.
        if (!m_Error) m_Error = std::move(message);
    }

private:
    // An empty result means that an error is already recorded, either by this call or by an
    // earlier one, so callers add a message only when they have a value.
    std::optional<double> Number(std::string_view what) {
        m_Word = NextWord(m_Rest);
        if (m_Error) return std::nullopt;
        // Checked before parsing, so that a missing value is reported as missing and not as a bad
        // number.
        if (m_Word.empty()) {
            Fail("needs " + std::string(what));
            return std::nullopt;
        }
        const std::optional<double> value = ParseNumber(m_Word);
        if (!value) Fail(std::string(what) + " " + Quote(m_Word) + " is not a number");
        return value;
    }

    std::string_view m_Rest;
    std::string_view m_Word;
    std::optional<std::string> m_Error;
};

// The path must not be empty, because front and back need a character; the caller checks that
// first. "/Play", "Play/" and "Menu//Play" each contain an empty name.
bool HasEmptyName(std::string_view path) {
    return path.front() == '/' || path.back() == '/' || path.find("//") != std::string_view::npos;
}

}  // namespace

// Goes line by line and returns at the first bad one, so a caller never gets part of a script.
// Paths, file names and form names are copied into strings, so the actions do not depend on text
// afterwards.
std::variant<std::vector<ScriptAction>, ScriptError> ParseInputScript(std::string_view text) {
    std::vector<ScriptAction> actions;
    int number = 0;
    while (!text.empty()) {
        const std::size_t newline = std::min(text.find('\n'), text.size());
        const std::string_view line = Trim(text.substr(0, newline));
        // The min covers a last line without a newline. For "5 back" newline is 6 and newline + 1
        // would be 7, past the end, where substr throws; 6 gives an empty rest and ends the loop.
        text = text.substr(std::min(newline + 1, text.size()));
        // Counted before blank lines and comments are skipped, so the numbers match those in an
        // editor.
        ++number;
        if (line.empty() || line.front() == '#') continue;

        std::string_view rest = line;
        const std::string_view timeWord = NextWord(rest);
        const std::optional<double> time = ParseNumber(timeWord);
        if (!time || *time < 0)
            return ScriptError{number,
                               "the time " + Quote(timeWord) + " is not a number of game seconds of at least 0"};
        const std::string_view name = NextWord(rest);
        if (name.empty()) return ScriptError{number, "no action after the time"};
        // Equal times are allowed and keep their file order. The player relies on rising times: it
        // stops at the first action that is not due yet.
        if (!actions.empty() && *time < actions.back().time)
            return ScriptError{number, "the time " + std::string(timeWord) + " comes before the time of line " +
                                           std::to_string(actions.back().line) + ": times must not go backwards"};

        ScriptAction action;
        action.line = number;
        action.time = *time;
        LineReader reader(rest);
        if (name == "tap") {
            action.action = TapAction{reader.Point("x", "y")};
            reader.End("tap");
        } else if (name == "press") {
            const std::string path = reader.Rest("the path of a control (names joined by '/')");
            // After a missing path the string is empty and the error is already recorded; the
            // first test keeps HasEmptyName from being called with it.
            if (!path.empty() && HasEmptyName(path))
                reader.Fail("the path " + Quote(path) + " has an empty name (a '/' at an end or two together)");
            action.action = PressAction{path};
        } else if (name == "drag") {
            DragAction drag;
            drag.from = reader.Point("x1", "y1");
            drag.to = reader.Point("x2", "y2");
            drag.seconds = reader.Seconds("the seconds");
            reader.End("drag");
            action.action = drag;
        } else if (name == "back") {
            action.action = BackAction{};
            reader.End("back");
        } else if (name == "away") {
            const double seconds = reader.Seconds("the seconds");
            // The limit is written out in the message, so it has to be changed together with
            // kMostSecondsAway.
            if (seconds > kMostSecondsAway) reader.Fail("away takes at most 2147483647 seconds");
            reader.End("away");
            action.action = AwayAction{seconds};
        } else if (name == "shot") {
            action.action = ShotAction{reader.Rest("a file for the PNG")};
        } else if (name == "open") {
            action.action = OpenAction{reader.Rest("the form")};
        } else {
            // A new action needs its own branch above and its name in this list.
            return ScriptError{number,
                               "unknown action " + Quote(name) + " (tap, press, drag, back, away, shot or open)"};
        }
        // The one place where the reader's checks take effect; an action filled with fallback
        // values is dropped here.
        if (reader.Error()) return ScriptError{number, std::string(name) + ": " + *reader.Error()};
        actions.push_back(std::move(action));
    }
    return actions;
}

std::variant<std::vector<ScriptAction>, std::string> LoadInputScript(const std::string& file) {
    std::error_code folderError;
    // The folder check comes first because opening a folder as a stream can succeed on some
    // systems. With the error code it does not throw, and a missing file gives false and is
    // reported by the read below.
    if (std::filesystem::is_directory(file, folderError))
        return "--input: " + Quote(file) + " is a folder, not a script";
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    // An empty file sets the fail state on text and not on in, so it is no read error and gives a
    // script without actions.
    if (in) text << in.rdbuf();
    if (!in || in.bad()) return "--input: cannot read " + Quote(file);
    auto parsed = ParseInputScript(text.str());
    if (const ScriptError* error = std::get_if<ScriptError>(&parsed))
        return "--input " + Quote(file) + " line " + std::to_string(error->line) + ": " + error->message;
    return std::get<std::vector<ScriptAction>>(std::move(parsed));
}

}  // namespace app
