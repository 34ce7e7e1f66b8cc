// Headless frame stepping, simulated or paced.
#include "backends/headless/headless_backend.h"

#include <chrono>
#include <thread>

#include "engine/camera.h"
#include "engine/date_time.h"

namespace backends {

HeadlessBackend::HeadlessBackend(engine::Application& application, bool realtime, engine::IInputSource* input)
    : m_Application(application), m_Realtime(realtime) {
    engine::Screen::SetSize(engine::Screen::kDesignWidth, engine::Screen::kDesignHeight);
    engine::Input::SetSource(input);
    m_InputHook = m_Application.AddHook(engine::FrameStep::PreFrame, [] { engine::Input::BeginFrame(); });
    if (m_Realtime)
        engine::Clock::UseSystem();
    else
        engine::Clock::SetFixed(engine::Clock::SystemNow());
}

HeadlessBackend::~HeadlessBackend() {
    m_Application.RemoveHook(m_InputHook);
    engine::Input::SetSource(nullptr);
    engine::Clock::UseSystem();
}

double HeadlessBackend::Seconds() const {
    return m_Rate > 0 ? m_SecondsBeforeRate + static_cast<double>(m_FramesAtRate) / m_Rate : m_SecondsBeforeRate;
}

void HeadlessBackend::Step() {
    const int rate = m_Application.TargetFrameRate();
    if (rate != m_Rate) {
        m_SecondsBeforeRate = Seconds();
        m_Rate = rate;
        m_FramesAtRate = 0;
    }
    const double before = Seconds();
    ++m_Frames;
    ++m_FramesAtRate;
    // Moves by the rounded total rather than the rounded step, so 1/30 s frames never drift.
    if (!m_Realtime)
        engine::Clock::Advance(engine::TimeSpan::FromSeconds(Seconds()) - engine::TimeSpan::FromSeconds(before));
    m_Application.RunFrame(1.0 / rate);
}

void HeadlessBackend::Run(std::optional<double> seconds, const std::function<bool()>& stop) {
    using SteadyClock = std::chrono::steady_clock;
    SteadyClock::time_point deadline = SteadyClock::now();
    while (!m_Application.QuitRequested() && !(stop && stop())) {
        const double delta = 1.0 / m_Application.TargetFrameRate();
        // Stop at the frame that lands nearest to the requested time.
        if (seconds && Seconds() + delta / 2 > *seconds) break;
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
