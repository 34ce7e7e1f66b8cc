// Playing an input script: due actions at each poll, drags along their lines, absences, shots.
#include "app/input_script_player.h"

#include <optional>

#include "engine/camera.h"
#include "engine/text_quote.h"
#include "engine/ui_selectable_finder.h"

namespace app {

namespace {

// Frame times are sums of frame lengths; a line is due once the frame reaches its time up to this.
constexpr double kTimeTolerance = 1e-6;

// Canvas pixels of the design (y from the top) to the engine's screen pixels (y from the bottom).
engine::Vector2 ToScreen(engine::Vector2 canvas) {
    // The cast makes this a floating-point division, so a screen smaller than the design does not
    // scale to 0.
    const float scaleX = static_cast<float>(engine::Screen::Width()) / engine::Screen::kDesignWidth;
    const float scaleY = static_cast<float>(engine::Screen::Height()) / engine::Screen::kDesignHeight;
    // On a 540 x 960 screen both scales are 0.5, so the canvas point (270, 480) becomes (135,
    // 720): y is first flipped within the design height, then scaled.
    return {canvas.x * scaleX, (engine::Screen::kDesignHeight - canvas.y) * scaleY};
}

}  // namespace

// m_Actions is not changed after this, which is what lets m_Away and m_Shots keep pointers to its
// elements.
InputScriptPlayer::InputScriptPlayer(engine::Application& application, std::vector<ScriptAction> actions,
                                     backends::StandInHost& host, Services services, std::ostream& err)
    : m_Application(application),
      m_Actions(std::move(actions)),
      m_Host(host),
      m_Services(std::move(services)),
      m_Err(err),
      m_RenderHook(application.AddHook(engine::FrameStep::Render, [this] { WriteShots(); })) {}

InputScriptPlayer::~InputScriptPlayer() {
    // The hook captures this player and must not outlive it. The comparison uses only the address,
    // so an application that is no longer current is not touched.
    if (engine::Application::Current() == &m_Application) m_Application.RemoveHook(m_RenderHook);
    // The shift stays zero when there was no absence or the clock is simulated; the clock source
    // is then left alone.
    if (m_ClockShift.TotalSeconds() != 0) engine::Clock::UseSystem();
}

engine::InputFrame InputScriptPlayer::Poll() {
    const double now = m_Services.seconds();
    // An absence begun in an earlier poll ends here. The clock moves on before ComeBack, so the
    // time away has already passed when the game resumes.
    if (m_Away != nullptr) {
        PassClock(m_Away->seconds);
        m_Host.ComeBack();
        m_Away = nullptr;
    }
    // Running drags move before new ones start, so a drag begun in this poll stays at its first
    // point until the next one.
    MoveDrags(now);
    // An away action ends the loop at once, so lines after it wait for a later poll even when they
    // have the same time. m_Next moves on before the action runs, so each is started once.
    while (m_Away == nullptr && m_Next < m_Actions.size() && m_Actions[m_Next].time <= now + kTimeTolerance)
        Start(m_Actions[m_Next++], now);
    return m_Input.Poll();
}

void InputScriptPlayer::Start(const ScriptAction& action, double now) {
    if (const auto* tap = std::get_if<TapAction>(&action.action)) {
        m_Input.Tap(ToScreen(tap->point));
    } else if (const auto* press = std::get_if<PressAction>(&action.action)) {
        // The control is looked up when the action is due, so it may be one that appeared during
        // the run.
        const engine::Selectable* control = engine::FindSelectable(m_Application.GetWorld(), press->path);
        const std::optional<engine::Vector2> centre =
            control != nullptr ? engine::ScreenCentre(*control) : std::nullopt;
        if (centre)
            m_Input.Tap(*centre);
        else
            ErrorLine(action, now) << "press " << engine::Quote(press->path) << ": "
                                   << (control != nullptr ? "the control is in world space and no camera shows it"
                                                          : "no active, interactable control's path ends with it")
                                   << "\n";
    } else if (const auto* drag = std::get_if<DragAction>(&action.action)) {
        const engine::Vector2 from = ToScreen(drag->from);
        // Timing starts at this frame and not at the line's own time, so a drag started late still
        // takes its full seconds. Both ends are converted once, with the screen size of this
        // moment.
        m_Drags.push_back({m_Input.BeginHold(from), from, ToScreen(drag->to), now, drag->seconds});
    } else if (std::holds_alternative<BackAction>(action.action)) {
        m_Input.PressBackKey();
    } else if (const auto* away = std::get_if<AwayAction>(&action.action)) {
        m_Host.GoToBackground();
        m_Away = away;
    } else if (std::holds_alternative<ShotAction>(action.action)) {
        // Only queued here; the render hook writes it. Other actions started in this poll, even
        // later lines, therefore come before the picture.
        m_Shots.emplace_back(&action, now);
    } else if (const auto* open = std::get_if<OpenAction>(&action.action)) {
        std::string problem;
        if (!m_Services.openForm || !m_Services.openForm(open->form, problem))
            ErrorLine(action, now) << "open " << engine::Quote(open->form) << ": " << problem << "\n";
    }
}

void InputScriptPlayer::MoveDrags(double now) {
    std::erase_if(m_Drags, [&](const Drag& drag) {
        // A drag begun at 2 s that takes 0.5 s is at 0.5, halfway, at 2.25 s. One of 0 seconds
        // counts as done at once, which also avoids a division by zero.
        const double done = drag.seconds > 0 ? (now - drag.start) / drag.seconds : 1.0;
        if (done + kTimeTolerance >= 1.0) {
            // The touch is lifted exactly at the end point, however far past its end the frame
            // falls. Ending it inside the predicate works because erase_if applies the predicate
            // once to each element.
            m_Input.EndHold(drag.hold, drag.to);
            return true;
        }
        m_Input.MoveHold(drag.hold, engine::Vector2::Lerp(drag.from, drag.to, static_cast<float>(done)));
        return false;
    });
}

void InputScriptPlayer::PassClock(double seconds) {
    const engine::TimeSpan span = engine::TimeSpan::FromSeconds(seconds);
    if (m_Services.simulatedClock) {
        // The simulated clock is moved directly and m_ClockShift stays zero, which the destructor
        // relies on.
        engine::Clock::Advance(span);
        return;
    }
    // Absences add up: after 60 and then 30 seconds the shift is 90. The new source adds this
    // total to the unshifted system time, so nothing is counted twice, and it holds a copy of the
    // shift rather than a reference to the player.
    m_ClockShift = m_ClockShift + span;
    engine::Clock::SetSource([shift = m_ClockShift] { return engine::Clock::SystemNow() + shift; });
}

// Runs in each render step and does nothing when no shot is queued. A failed shot is remembered
// for ShotFailed and does not keep the others from being written.
void InputScriptPlayer::WriteShots() {
    for (const auto& [action, now] : m_Shots) {
        const std::string& file = std::get<ShotAction>(action->action).file;
        std::string problem;
        if (!m_Services.writeShot(file, problem)) {
            ErrorLine(*action, now) << problem << "\n";
            m_ShotFailed = true;
        }
    }
    // Failed shots are cleared too, so each one is tried once.
    m_Shots.clear();
}

// Writes only the start of the line; the caller adds the cause and the line break.
std::ostream& InputScriptPlayer::ErrorLine(const ScriptAction& action, double now) {
    return m_Err << "quillory: --input line " << action.line << " at " << now << " s: ";
}

}  // namespace app
