// The window, its frame loop and its events.
#include "backends/sdl/sdl_window_backend.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/camera.h"
#include "engine/date_time.h"
#include "engine/quality_settings.h"
#include "framework/log.h"

namespace backends {

namespace {

// Opens the game window with its SDL renderer, hooks into the application's frame and paces the
// frames in real time. Run waits for each deadline and calls RunFrame, inside which the two hooks
// do the work: one drains the events before the frame, the other draws and presents. Mouse events
// are first mapped to canvas pixels, then offered to the panels, and reach the input only if the
// panels leave them. Window events feed two flags, shown and focused, that together make up
// presence.
constexpr int kDefaultWindowHeight = 960;

std::runtime_error Failure(const std::string& what) {
    return std::runtime_error("cannot open the game window: " + what + ": " + SDL_GetError());
}

}  // namespace

SdlWindowBackend::SdlWindowBackend(engine::Application& application, const framework::IAssetSource& assets)
    : m_Application(application), m_Input(engine::Screen::kDesignHeight) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Failure("no display");
    // Fits the default size into the display's usable area.
    int height = kDefaultWindowHeight;
    SDL_Rect usable;
    // Takes at most nine tenths of the usable height: with 800 usable the height is 720, and the
    // width below becomes 720 * 1080 / 1920 = 405.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) height = std::min(height, usable.h * 9 / 10);
    const int width = height * engine::Screen::kDesignWidth / engine::Screen::kDesignHeight;
    m_Window = SDL_CreateWindow("Quillory", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (m_Window == nullptr) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Failure("no window");
    }
    // SDL looks at this hint when a texture is created, so it is set before the drawing objects
    // below exist.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const Uint32 vsync = engine::QualitySettings::VSyncCount() > 0 ? SDL_RENDERER_PRESENTVSYNC : 0;
    m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_ACCELERATED | vsync);
    // Falls back to software drawing when no accelerated renderer can be made.
    if (m_Renderer == nullptr) m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_SOFTWARE | vsync);
    if (m_Renderer == nullptr) {
        // The text comes from SDL_GetError, so it is taken before the clean-up calls can replace
        // it.
        const std::runtime_error error = Failure("no renderer");
        SDL_DestroyWindow(m_Window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw error;
    }
    // Some renderers (the software one) take no notice of the flag when they are made.
    SDL_RendererInfo info;
    // Records what the renderer really does, so FollowVSyncSetting sees a difference and asks
    // again where the flag was ignored.
    m_VSync = SDL_GetRendererInfo(m_Renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    FollowVSyncSetting();
    m_Scene = std::make_unique<SceneRenderer>(m_Renderer, assets);
    m_Panels = std::make_unique<HostPanels>(m_Renderer);
    m_Message = std::make_unique<MessagePanel>(m_Renderer);
    // Making the renderer may hide and show the window again; that is no absence.
    SDL_PumpEvents();
    // Flushing drops only what is already in SDL's queue, hence the pump before it. Left there,
    // these events could reach the presence handler as a false departure and return.
    SDL_FlushEvent(SDL_WINDOWEVENT);

    engine::Screen::SetSize(engine::Screen::kDesignWidth, engine::Screen::kDesignHeight);
    engine::Clock::UseSystem();
    engine::Input::SetSource(&m_Input);
    // The events are drained before BeginFrame, so the snapshot holds the input that arrived up to
    // this frame. Both hooks capture this object, so they must be removed before it goes.
    m_InputHook = m_Application.AddHook(engine::FrameStep::PreFrame, [this] {
        PumpEvents();
        m_Panels->Update(m_Application.Clock().unscaledDeltaTime);
        engine::Input::BeginFrame();
    });
    m_RenderHook = m_Application.AddHook(engine::FrameStep::Render, [this] {
        m_Scene->Draw(m_Application.GetWorld());
        // The panels and the start-up failure's message draw in canvas pixels, over the canvas's place in the window.
        const float scale = m_Scene->LastPlacement().scale;
        // The scale is read after the scene has been drawn, so it fits the window's present size
        // even just after a resize.
        SDL_RenderSetScale(m_Renderer, scale, scale);
        m_Panels->Draw();
        m_Message->Draw();
        // Set back so that the panels' scale does not carry over into the next frame.
        SDL_RenderSetScale(m_Renderer, 1.0f, 1.0f);
        FollowVSyncSetting();
        SDL_RenderPresent(m_Renderer);
    });
}

// The hooks and the input source go first, since they point into this object. The drawing objects
// follow, and only then the renderer they were made with and its window.
SdlWindowBackend::~SdlWindowBackend() {
    m_Application.RemoveHook(m_InputHook);
    m_Application.RemoveHook(m_RenderHook);
    engine::Input::SetSource(nullptr);
    m_Message.reset();
    m_Panels.reset();
    m_Scene.reset();
    SDL_DestroyRenderer(m_Renderer);
    SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindowBackend::FollowVSyncSetting() {
    // The game sets the vertical sync in its first frame, after the window was opened.
    const bool wanted = engine::QualitySettings::VSyncCount() > 0;
    if (wanted == m_VSync) return;
    // Noted even if the call below fails, so a refusal is warned about once per change of the
    // setting and not in every frame.
    m_VSync = wanted;
    if (SDL_RenderSetVSync(m_Renderer, wanted ? 1 : 0) != 0)
        framework::Log::Warning(
            "The game window cannot turn vertical sync {0} ({1}); frames keep the renderer's "
            "own pacing",
            wanted ? "on" : "off", SDL_GetError());
}

// Rewrites the position inside the event. Events of other kinds or other windows stay as they are,
// and so does the position while the window has no size to divide by.
void SdlWindowBackend::ToCanvas(SDL_Event& event) const {
    int* x = nullptr;
    int* y = nullptr;
    if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
        if (event.button.windowID != SDL_GetWindowID(m_Window)) return;
        x = &event.button.x;
        y = &event.button.y;
    } else if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.windowID != SDL_GetWindowID(m_Window)) return;
        x = &event.motion.x;
        y = &event.motion.y;
    } else {
        return;
    }
    // Window points to the renderer's pixels (more of them on a high-density display), then to the canvas.
    int windowWidth = 0;
    int windowHeight = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    SDL_GetWindowSize(m_Window, &windowWidth, &windowHeight);
    if (SDL_GetRendererOutputSize(m_Renderer, &pixelWidth, &pixelHeight) != 0 || windowWidth <= 0 || windowHeight <= 0)
        return;
    const SceneRenderer::Placement place = SceneRenderer::PlaceCanvas(pixelWidth, pixelHeight);
    // For a 1000 x 960 window with one pixel per point the scale is 0.5 and the canvas starts at x
    // 230, so x 330 maps to (330 - 230) / 0.5 = 200. Rounding down keeps points just outside the
    // left or top edge negative; cutting off the fraction would turn -0.4 into 0, a point on the
    // canvas.
    auto map = [&](int point, int pixels, int points, int origin) {
        const float pixel = static_cast<float>(point) * static_cast<float>(pixels) / static_cast<float>(points);
        return static_cast<int>(std::floor((pixel - static_cast<float>(origin)) / place.scale));
    };
    *x = map(*x, pixelWidth, windowWidth, place.area.x);
    *y = map(*y, pixelHeight, windowHeight, place.area.y);
}

void SdlWindowBackend::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        ToCanvas(event);
        // The rest of the queue is still handled; Run tests for the request before its next frame.
        if (event.type == SDL_QUIT)
            m_Application.Quit();
        else if (event.type == SDL_WINDOWEVENT)
            HandleWindowEvent(event.window);
        else if (!m_Panels->HandleEvent(event))
            m_Input.HandleEvent(event);
    }
}

// Compares the combined state before and after the event, so one absence is reported once.
// Minimising and then losing focus calls the handler with false only the first time; on return it
// hears true once the window is both shown and focused.
void SdlWindowBackend::HandleWindowEvent(const SDL_WindowEvent& event) {
    // The backend's window is the only one, so every window event is about it.
    const bool wasPresent = m_Shown && m_Focused;
    switch (event.event) {
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: m_Shown = false; break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: m_Shown = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: m_Focused = false; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: m_Focused = true; break;
    default: return;
    }
    const bool present = m_Shown && m_Focused;
    if (present != wasPresent && m_PresenceHandler) m_PresenceHandler(present);
}

void SdlWindowBackend::Run(std::optional<double> seconds, const std::function<bool()>& stop) {
    using SteadyClock = std::chrono::steady_clock;
    SteadyClock::time_point previous = SteadyClock::now();
    SteadyClock::time_point deadline = previous;
    while (!m_Application.QuitRequested() && !(stop && stop()) && !(seconds && m_Seconds >= *seconds)) {
        // Counts on from the last deadline and not from the wake-up, so small delays do not add
        // up: at 60 frames a second the deadlines stay about 16.7 ms apart even if a sleep ends 1
        // ms late.
        deadline += std::chrono::duration_cast<SteadyClock::duration>(
            std::chrono::duration<double>(1.0 / m_Application.TargetFrameRate()));
        SteadyClock::time_point now = SteadyClock::now();
        if (deadline > now)
            std::this_thread::sleep_until(deadline);
        else
            deadline = now;  // behind: carry on from now instead of rushing to catch up
        // Read again after the sleep, so the frame's delta includes the time spent waiting.
        now = SteadyClock::now();
        const double delta = std::chrono::duration<double>(now - previous).count();
        previous = now;
        ++m_Frames;
        m_Seconds += delta;
        m_Application.RunFrame(delta);
    }
}

}  // namespace backends
