// The input script of `quillory --input FILE`: one action a line, "<game seconds> <action>", in rising time
// order. Actions: "tap X Y" (canvas pixels of the 1080 x 1920 design, y from the top), "press PATH" (the
// centre of the first active, interactable control whose path of names ends with PATH), "drag X1 Y1 X2 Y2
// SECONDS", "back" (the back key for one frame), "away SECONDS" (time away from the game), "shot FILE"
// (the frame shown, as a PNG) and "open FORM" (opens the form of that asset name in the UI form table, for the
// dialogs no control opens, such as "NewGiftForm"). PATH, FILE and FORM are the rest of the line. Lines starting
// with # and blank lines are skipped. Parsing is pure; the whole script is checked before the run starts.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math.h"

namespace app {

struct TapAction {
    engine::Vector2 point;  // canvas pixels, y from the top
};
struct PressAction {
    std::string path;
};
struct DragAction {
    engine::Vector2 from;
    engine::Vector2 to;
    double seconds = 0;
};
struct BackAction {};
struct AwayAction {
    double seconds = 0;
};
struct ShotAction {
    std::string file;
};
struct OpenAction {
    std::string form;  // the form's asset name
};

struct ScriptAction {
    int line = 0;     // in the file, from 1
    double time = 0;  // game seconds
    std::variant<TapAction, PressAction, DragAction, BackAction, AwayAction, ShotAction, OpenAction> action;
};

struct ScriptError {
    int line = 0;
    std::string message;
};

// The actions in file order, or the first bad line.
std::variant<std::vector<ScriptAction>, ScriptError> ParseInputScript(std::string_view text);

// Reads and parses the file; the error names the file (and the line).
std::variant<std::vector<ScriptAction>, std::string> LoadInputScript(const std::string& file);

}  // namespace app
