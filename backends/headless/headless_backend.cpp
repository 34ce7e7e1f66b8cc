// Headless frame stepping, simulated or paced.
#include "backends/headless/headless_backend.h"

#include <chrono>
#include <thread>

#include "engine/camera.h"
#include "engine/date_time.h"

namespace backends {

HeadlessBackend::HeadlessBackend(engine::Application& application, bool realtime, engine::IInputSource* input)
    : m_Application(application), m_Realtime(realtime)
{
    engine::Screen::SetSize(engine::Screen::kDesignWidth, engine::Screen::kDesignHeight);
    engine::Input::SetSource(input);
    m_InputHook = m_Application.AddHook(engine::FrameStep::PreFrame, [] { engine::Input::BeginFrame(); });
    if (m_Realtime)
        engine::Clock::UseSystem();
    else
        engine::Clock::SetFixed(engine::Clock::SystemNow());
}

HeadlessBackend::~HeadlessBackend()
{
    m_Application.RemoveHook(m_InputHook);
    engine::Input::SetSource(nullptr);
    engine::Clock::UseSystem();
}

double HeadlessBackend::FrameSeconds() const
{
    return 1.0 / m_Application.TargetFrameRate();
}

void HeadlessBackend::Step()
{
    const double delta = FrameSeconds();
    if (!m_Realtime)
        engine::Clock::Advance(engine::TimeSpan::FromSeconds(delta));
    m_Application.RunFrame(delta);
    ++m_Frames;
    m_Seconds += delta;
}

void HeadlessBackend::Run(std::optional<double> seconds, const std::function<bool()>& stop)
{
    using SteadyClock = std::chrono::steady_clock;
    SteadyClock::time_point deadline = SteadyClock::now();
    while (!m_Application.QuitRequested() && !(stop && stop())) {
        const double delta = FrameSeconds();
        // Stop at the frame that lands nearest to the requested time.
        if (seconds && m_Seconds + delta / 2 > *seconds)
            break;
        if (m_Realtime) {
            deadline += std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(delta));
            const SteadyClock::time_point now = SteadyClock::now();
            if (deadline > now)
                std::this_thread::sleep_until(deadline);
            else
                deadline = now;  // behind: carry on from now instead of rushing to catch up
        }
        Step();
    }
}

}  // namespace backends
