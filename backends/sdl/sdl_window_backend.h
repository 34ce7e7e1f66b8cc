// SdlWindowBackend: the game in a portrait window. The design canvas (engine::Screen, 1080 x 1920) is scaled
// to fit the window (540 x 960 by default, smaller when the display is), keeping its aspect and centred; the
// scene renderer draws at that scale (again at a new one when the window is resized), and mouse positions
// in the window are mapped back to canvas pixels before the input and the host panels see them. Frames run in
// real time, paced to the application's target frame rate, each given the real time since the previous one.
// Each frame's pre-frame step reads the window's events (mouse and Escape through SdlInput, mouse taps to the
// host panels instead while one is up; closing the window asks the application to quit), counts the panels
// down and snapshots input; its render step draws the world, then the panels and the message, and shows it.
// The renderer waits for the display's refresh when presenting while the engine's quality settings ask for
// vertical sync (engine::QualitySettings::VSyncCount above 0), read when it is made and again before every
// present.
//
// Presence: the window is present while it is shown, not minimised and has the input focus, as a phone's
// foreground app; each change of that is reported to the presence handler.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <SDL.h>

#include "backends/sdl/host_panels.h"
#include "backends/sdl/message_panel.h"
#include "backends/sdl/scene_renderer.h"
#include "backends/sdl/sdl_input.h"
#include "engine/application.h"
#include "framework/resource_component.h"

namespace backends {

class SdlWindowBackend {
public:
    // Opens the window; throws std::runtime_error naming the cause (no display, no renderer).
    SdlWindowBackend(engine::Application& application, const framework::IAssetSource& assets);
    ~SdlWindowBackend();
    SdlWindowBackend(const SdlWindowBackend&) = delete;
    SdlWindowBackend& operator=(const SdlWindowBackend&) = delete;

    SceneRenderer& Scene() { return *m_Scene; }
    SDL_Renderer* Renderer() const { return m_Renderer; }
    HostPanels& Panels() { return *m_Panels; }
    // A message over the game from the next frame on (MessagePanel), for as long as the window is open.
    void ShowMessage(std::string title, std::string detail) { m_Message->Show(std::move(title), std::move(detail)); }
    const MessagePanel& Message() const { return *m_Message; }

    // Called with false when the window goes away (hidden, minimised or unfocused) and true when it is back.
    void SetPresenceHandler(std::function<void(bool present)> handler) { m_PresenceHandler = std::move(handler); }

    // Runs frames until `seconds` of real time have passed, the application asks to quit (also by closing
    // the window) or stop() turns true (checked before each frame).
    void Run(std::optional<double> seconds, const std::function<bool()>& stop = {});

    std::int64_t Frames() const { return m_Frames; }
    double Seconds() const { return m_Seconds; }

private:
    void FollowVSyncSetting();
    // A mouse event of the window: its position from window points to canvas pixels.
    void ToCanvas(SDL_Event& event) const;
    void PumpEvents();
    void HandleWindowEvent(const SDL_WindowEvent& event);

    engine::Application& m_Application;
    SDL_Window* m_Window = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    std::unique_ptr<SceneRenderer> m_Scene;
    std::unique_ptr<HostPanels> m_Panels;
    std::unique_ptr<MessagePanel> m_Message;
    std::function<void(bool)> m_PresenceHandler;
    bool m_VSync = false;  // the renderer presents in sync (as last asked of it)
    bool m_Shown = true;
    bool m_Focused = true;
    SdlInput m_Input;
    engine::Application::HookId m_InputHook = 0;
    engine::Application::HookId m_RenderHook = 0;
    std::int64_t m_Frames = 0;
    double m_Seconds = 0;
};

}  // namespace backends
