// Application: the frame loop in the step order listed in application.h, the frame hooks and the
// current instance.
#include "engine/application.h"

#include <algorithm>

namespace engine {

namespace {
Application* g_current = nullptr;
}

Application::Application()
    : m_routines(std::make_unique<RoutineScheduler>(m_time)), m_world(std::make_unique<World>(*m_routines)) {
    m_previous = g_current;
    g_current = this;
    Time::s_current = &m_time;
}

Application::~Application() {
    m_world.reset();  // hooks of dying objects still see this Application as current
    m_routines.reset();
    if (g_current == this) {
        g_current = m_previous;
        Time::s_current = g_current != nullptr ? &g_current->m_time : nullptr;
    }
}

Application* Application::Current() { return g_current; }

void Application::SetErrorHandler(std::function<void(std::exception_ptr)> handler) {
    m_world->SetErrorHandler(handler);
    m_routines->SetErrorHandler(std::move(handler));
}

Application::HookId Application::AddHook(FrameStep step, std::function<void()> hook) {
    const HookId id = m_nextHookId++;
    m_hooks.push_back(std::make_shared<Hook>(Hook{id, step, std::move(hook), false}));
    return id;
}

void Application::RemoveHook(HookId id) {
    auto it = std::find_if(m_hooks.begin(), m_hooks.end(), [id](const auto& h) { return h->id == id; });
    if (it == m_hooks.end()) return;
    (*it)->removed = true;  // a running snapshot skips it
    m_hooks.erase(it);
}

void Application::SetFrameworkUpdate(std::function<void(float, float)> update) {
    m_frameworkUpdate = std::move(update);
}

void Application::RunHooks(FrameStep step) {
    // The step's hooks as they are now: hooks may add or remove hooks. A nested call finds the scratch
    // list taken and makes its own.
    std::vector<std::shared_ptr<Hook>> snapshot = std::move(m_hookScratch);
    snapshot.clear();
    for (const auto& h : m_hooks)
        if (h->step == step) snapshot.push_back(h);
    for (const auto& h : snapshot)
        if (!h->removed) m_world->Guard([&h] { h->fn(); });
    snapshot.clear();
    m_hookScratch = std::move(snapshot);
}

void Application::RunFrame(double realDeltaSeconds) {
    TimeState& t = m_time;
    const double real = realDeltaSeconds > 0.0 ? realDeltaSeconds : 0.0;
    const double scaled = std::min(real, static_cast<double>(t.maximumDeltaTime)) * t.timeScale;
    ++t.frameCount;
    t.unscaledDeltaTime = static_cast<float>(real);
    t.unscaledTime += real;
    t.deltaTime = static_cast<float>(scaled);
    t.time += scaled;

    RunHooks(FrameStep::PreFrame);  // 1

    // 2. Fixed ticks; the accumulator's tolerance keeps 0.1 s = 5 x 0.02 s from losing a tick to rounding.
    t.fixedAccumulator += scaled;
    t.fixedTicksThisFrame = 0;
    const double tick = t.fixedDeltaTime;
    while (t.fixedAccumulator + 1e-9 >= tick) {
        t.fixedAccumulator -= tick;
        t.fixedTime += tick;
        ++t.fixedTickCount;
        ++t.fixedTicksThisFrame;
        t.inFixedStep = true;
        try {
            m_world->RunFixedUpdate();
        } catch (...) {
            t.inFixedStep = false;
            throw;
        }
        t.inFixedStep = false;
    }
    if (t.fixedAccumulator < 0.0) t.fixedAccumulator = 0.0;

    m_world->RunStarts();     // 3
    if (m_frameworkUpdate) {  // 4
        m_world->Guard([&] { m_frameworkUpdate(t.deltaTime, t.unscaledDeltaTime); });
    }
    m_world->RunUpdates();         // 5
    m_routines->StepFrameWaits();  // 6
    RunHooks(FrameStep::Render);   // 7
    m_routines->StepEndOfFrame();  // 8
    RunHooks(FrameStep::EndOfFrame);
    m_world->FlushDestroyed();
}

}  // namespace engine
