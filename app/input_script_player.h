// InputScriptPlayer: plays an input script (app/input_script.h) into the running game. It is an input source:
// the backend polls it in each frame's pre-frame step, where it first starts, in file order, the actions due
// by the run's seconds of that frame, then hands out the scripted input (touches on a touch device).
//   - tap: a tap at the canvas point in the engine's screen pixels (origin bottom-left, scaled to the screen);
//   - press: a tap at the centre of the control found by engine::FindSelectable in the live object tree;
//     none there: an error line naming the line, the time and the path, and the run goes on;
//   - drag: a touch that begins at the first point, moves along the line every frame and lifts at the second
//     once its seconds have passed;
//   - back: the back key for one frame;
//   - away: the stand-in host sends the game to the background (pause), the local clock moves on by the
//     seconds, and in the next frame the host brings it back (resume and the background bonus), as when the
//     window is hidden; the lines after it wait for the return. No frames run during the absence, as a
//     phone's game is suspended while away, so the game seconds of the run do not include it;
//   - shot: the frame shown is written as a PNG in that frame's render step; a failure writes an error line
//     and the run goes on;
//   - open: the game opens the form; when it can not (not in the main phase yet), an error line, and the run
//     goes on.
#pragma once

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/input_script.h"
#include "backends/headless/stand_in_host.h"
#include "engine/application.h"
#include "engine/date_time.h"
#include "engine/input.h"

namespace app {

class InputScriptPlayer : public engine::IInputSource {
public:
    struct Services {
        // The run's seconds at the frame being run (what --seconds counts).
        std::function<double()> seconds;
        // Writes the world as it stands to the PNG file; false with the cause.
        std::function<bool(const std::string& file, std::string& error)> writeShot;
        // Opens the form of that asset name; false with the cause.
        std::function<bool(const std::string& form, std::string& error)> openForm;
        // The local clock is the headless simulated one, else the machine's (shifted after an absence).
        bool simulatedClock = false;
    };

    // Error lines go to err; the host plays the absences.
    InputScriptPlayer(engine::Application& application, std::vector<ScriptAction> actions, backends::StandInHost& host,
                      Services services, std::ostream& err);
    // Gives the machine's clock back unshifted.
    ~InputScriptPlayer() override;
    InputScriptPlayer(const InputScriptPlayer&) = delete;
    InputScriptPlayer& operator=(const InputScriptPlayer&) = delete;

    bool TouchSupported() const override { return true; }
    engine::InputFrame Poll() override;

    // Some shot could not be written.
    bool ShotFailed() const { return m_ShotFailed; }

private:
    struct Drag {
        int hold = 0;
        engine::Vector2 from;
        engine::Vector2 to;
        double start = 0;
        double seconds = 0;
    };

    void Start(const ScriptAction& action, double now);
    void MoveDrags(double now);
    void PassClock(double seconds);
    void WriteShots();
    // "quillory: --input line N at T s: " for an error line.
    std::ostream& ErrorLine(const ScriptAction& action, double now);

    engine::Application& m_Application;
    std::vector<ScriptAction> m_Actions;
    backends::StandInHost& m_Host;
    Services m_Services;
    std::ostream& m_Err;
    engine::ScriptedInput m_Input{/*touchSupported=*/true};
    engine::Application::HookId m_RenderHook = 0;
    std::size_t m_Next = 0;
    std::vector<Drag> m_Drags;
    // The absence under way, to end in the next frame.
    const AwayAction* m_Away = nullptr;
    // Shots due in this frame (with the frame's seconds).
    std::vector<std::pair<const ScriptAction*, double>> m_Shots;
    engine::TimeSpan m_ClockShift;
    bool m_ShotFailed = false;
};

}  // namespace app
