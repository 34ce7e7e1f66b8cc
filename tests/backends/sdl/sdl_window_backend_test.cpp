// The game window under the dummy video driver with the stand-in host: a window that is hidden, minimised or
// unfocused sends the pause, and its return the resume and the absence in whole seconds; taps on a host
// panel do not reach the game; the window's mouse positions reach the game in canvas pixels; the renderer
// follows the engine's vertical sync setting.
#include "backends/sdl/sdl_window_backend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "backends/headless/stand_in_host.h"
#include "engine/camera.h"
#include "engine/input.h"
#include "engine/quality_settings.h"
#include "framework/resource_component.h"
#include "tests/support/headless_harness.h"

namespace backends {
namespace {

using Messages = std::vector<std::pair<std::string, std::string>>;

// Keeps the host's messages in arrival order. The tests compare the whole log, so an extra,
// repeated or reordered message fails them just as a missing one does.
struct Received : framework::IHostReceiver {
    Messages Log;
    void OnHostMessage(const std::string& method, const std::string& argument) override {
        Log.emplace_back(method, argument);
    }
};

SDL_Event WindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    return event;
}

// Window id 0: the position is already in design-canvas pixels.
SDL_Event Button(Uint32 type, const SDL_Rect& area) {
    // The zeroed event leaves windowID at 0, which marks the position as canvas pixels. The
    // integer halves give the middle of the area: x 10 with w 5 becomes 12.
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = area.x + area.w / 2;
    event.button.y = area.y + area.h / 2;
    return event;
}

class SdlWindowBackendTest : public testing::Test {
protected:
    SdlWindowBackendTest() {
        // The last argument 0 keeps a driver already chosen in the environment. The variable has
        // to be set before the window exists, which is why the window is built here in the body
        // and not in a member initialiser.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        m_Window = std::make_unique<SdlWindowBackend>(m_Harness.App(), m_Assets);
        m_Host = std::make_unique<StandInHost>(m_Harness.App(), std::filesystem::path());
        m_Host->SetReceiver(&m_Received);
        // The host gets the address of panels that the window owns, so the window must outlive the
        // host.
        m_Host->SetAnswerProvider(&m_Window->Panels());
        m_Window->SetPresenceHandler([this](bool present) {
            if (present)
                m_Host->ComeBack();
            else
                m_Host->GoToBackground();
        });
    }
    ~SdlWindowBackendTest() override {
        // The host goes first because it points into the window's panels and at m_Received. Left
        // to the implicit order, m_Received, declared last, would be destroyed before the host.
        m_Host.reset();
        m_Window.reset();
    }

    // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
    // value on error. A failed ASSERT leaves this helper but not the calling test.
    void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    testsupport::HeadlessHarness m_Harness;
    // Declared ahead of m_Window, whose constructor takes it, so it is built earlier and destroyed
    // later.
    framework::FolderAssetSource m_Assets{QUILLORY_SOURCE_ASSETS};
    std::unique_ptr<SdlWindowBackend> m_Window;
    std::unique_ptr<StandInHost> m_Host;
    Received m_Received;
};

TEST_F(SdlWindowBackendTest, GoingAwaySendsThePauseAndComingBackTheResumeAndTheSecondsAway) {
    const struct {
        const char* Name;
        std::vector<SDL_WindowEventID> Away;
        std::vector<SDL_WindowEventID> Back;
    } cases[] = {
        {"minimised",
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED},
         {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED}},
        {"hidden", {SDL_WINDOWEVENT_HIDDEN}, {SDL_WINDOWEVENT_SHOWN}},
        {"unfocused", {SDL_WINDOWEVENT_FOCUS_LOST}, {SDL_WINDOWEVENT_FOCUS_GAINED}},
    };
    for (const auto& c : cases) {
        // Each case sets the clock back to noon. Returning at 12:10 makes the absence 10 x 60 =
        // 600 seconds, the argument expected with BackgroundBonus.
        m_Harness.SetNow(engine::DateTime(2024, 5, 1, 12, 0, 0));
        for (SDL_WindowEventID id : c.Away) Push(WindowEvent(id));
        // The minimised case queues two causes before this one step, yet a single PauseGame is
        // expected.
        m_Harness.Step();
        EXPECT_EQ(m_Received.Log, (Messages{{"PauseGame", ""}})) << c.Name;

        m_Harness.SetNow(engine::DateTime(2024, 5, 1, 12, 10, 0));
        Push(WindowEvent(c.Back.front()));
        m_Harness.Step();
        // For the minimised case the restore alone must leave the log at one message, because the
        // focus is still lost. Cases with one return event skip this loop.
        for (std::size_t i = 1; i < c.Back.size(); ++i) {
            EXPECT_EQ(m_Received.Log.size(), 1u) << c.Name << ": back only once every cause has ended";
            Push(WindowEvent(c.Back[i]));
        }
        // With a single return event this is a second step after the return, so a repeated resume
        // or bonus would show here.
        m_Harness.Step();
        EXPECT_EQ(m_Received.Log, (Messages{{"PauseGame", ""}, {"ResumeGame", ""}, {"BackgroundBonus", "600"}}))
            << c.Name;
        m_Received.Log.clear();
    }
}

TEST_F(SdlWindowBackendTest, ATapOnAPanelAnswersTheHostAndNeverReachesTheGame) {
    m_Host->CallMethod("ShowRewardVideo", {""});
    Push(Button(SDL_MOUSEBUTTONDOWN, HostPanels::CloseButton));
    Push(Button(SDL_MOUSEBUTTONUP, HostPanels::CloseButton));
    m_Harness.Step();
    EXPECT_EQ(engine::Input::TouchCount(), 0);
    EXPECT_FALSE(engine::Input::PrimaryButtonDown());
    // The second step would expose a tap that was merely held back for a frame.
    m_Harness.Step();
    EXPECT_EQ(engine::Input::TouchCount(), 0);
    EXPECT_EQ(m_Received.Log, (Messages{{"OnVideoFailed", "closed early"}}));

    // Without a panel the same tap is the game's.
    Push(Button(SDL_MOUSEBUTTONDOWN, HostPanels::CloseButton));
    m_Harness.Step();
    EXPECT_TRUE(engine::Input::PrimaryButtonDown());
}

TEST_F(SdlWindowBackendTest, TheWindowsMousePositionsReachTheGameInCanvasPixels) {
    SDL_Window* window = SDL_RenderGetWindow(m_Window->Renderer());
    ASSERT_NE(window, nullptr);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // The centre alone would pass even with y not flipped. At (0.25, 0.75) the expected pointer
    // lies a quarter from the left and a quarter up from the bottom, so a missing flip shows.
    for (const auto& [fx, fy] : {std::pair{0.5f, 0.5f}, {0.25f, 0.75f}}) {
        SDL_Event event = Button(SDL_MOUSEBUTTONDOWN, {0, 0, 0, 0});
        // A real window id makes the position count as window pixels, which the backend has to
        // convert.
        event.button.windowID = SDL_GetWindowID(window);
        event.button.x = static_cast<int>(width * fx);
        event.button.y = static_cast<int>(height * fy);
        Push(event);
        m_Harness.Step();
        // y up from the canvas's bottom; within a window pixel's worth of canvas pixels.
        const engine::Vector2 pointer = engine::Input::PointerPosition();
        // Twice the canvas height that one window pixel covers: a canvas twice as tall as the
        // window allows 4 canvas pixels. This absorbs the truncation to whole window pixels above.
        const float slack = 2.0f * engine::Screen::kDesignHeight / static_cast<float>(height);
        EXPECT_NEAR(pointer.x, engine::Screen::kDesignWidth * fx, slack) << fx;
        EXPECT_NEAR(pointer.y, engine::Screen::kDesignHeight * (1.0f - fy), slack) << fy;
        // Releasing at the same spot ends the press, so the next position arrives as a new press.
        event.type = SDL_MOUSEBUTTONUP;
        Push(event);
        m_Harness.Step();
    }
}

bool PresentsInSync(SdlWindowBackend& window) {
    SDL_RendererInfo info;
    // EXPECT rather than ASSERT, since a fatal assertion needs a function that returns void.
    EXPECT_EQ(SDL_GetRendererInfo(window.Renderer(), &info), 0) << SDL_GetError();
    return (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

TEST(SdlWindowBackendVSync, TheRendererSyncsOnlyWhileTheQualitySettingsAskAsMadeAndAfterAChange) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    // The count is global to the process, so it is put back at the end for the tests that follow.
    const int saved = engine::QualitySettings::VSyncCount();
    for (const int count : {0, 1}) {
        engine::QualitySettings::SetVSyncCount(count);
        testsupport::HeadlessHarness harness;
        const framework::FolderAssetSource assets{QUILLORY_SOURCE_ASSETS};
        SdlWindowBackend window(harness.App(), assets);
        EXPECT_EQ(PresentsInSync(window), count > 0) << "made with vsync count " << count;

        // 1 - count turns 0 into 1 and 1 into 0, so both directions of change are covered. The
        // renderer is checked after a step, and the expectation is the reverse of the one above.
        engine::QualitySettings::SetVSyncCount(1 - count);
        harness.Step();
        EXPECT_EQ(PresentsInSync(window), count == 0) << "changed from vsync count " << count;
    }
    engine::QualitySettings::SetVSyncCount(saved);
}

}  // namespace
}  // namespace backends
