// The window's host panels under the dummy video driver, answering for the stand-in host: an advertisement
// completes after its countdown or fails when closed early, a purchase is confirmed or cancelled, requests
// wait their turn, and taps belong to the panel only while it is up.
#include "backends/sdl/host_panels.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "backends/headless/stand_in_host.h"
#include "backends/sdl/offscreen_target.h"
#include "engine/camera.h"
#include "tests/support/headless_harness.h"

namespace backends {
namespace {

// Builds mouse events by hand and feeds them to a HostPanels object that serves as the answer
// provider of a StandInHost. A request goes in through CallMethod, the panel decides it through
// Update or HandleEvent, and the host's callback reaches the Received recorder on the next harness
// step. The bool from HandleEvent says who owns an event: true for the panel, false for the game.
// The fixture owns the off-screen renderer the panel draws with, so the panel has to be released
// before that renderer, and the renderer before SDL's video subsystem.
SDL_Event Button(Uint32 type, SDL_Point at) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = at.x;
    event.button.y = at.y;
    return event;
}

// Halves are rounded down, so the point stays inside any area that is not empty: a width of 101
// gives an offset of 50, a width of 1 gives 0.
SDL_Point Centre(const SDL_Rect& area) { return {area.x + area.w / 2, area.y + area.h / 2}; }

// Keeps the callbacks in the order they arrive, as pairs of method and argument, so one comparison
// checks names, arguments, order and count together.
struct Received : framework::IHostReceiver {
    std::vector<std::pair<std::string, std::string>> Messages;
    void OnHostMessage(const std::string& method, const std::string& argument) override {
        Messages.emplace_back(method, argument);
    }
};

class HostPanelsTest : public testing::Test {
protected:
    HostPanelsTest() {
        // The last argument 0 keeps a driver already set in the environment; the variable must be
        // in place before the video subsystem starts, since SDL reads it then.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        // The target has the size of the design screen, so the button rectangles of HostPanels can
        // be used directly as pixel areas in WhitePixels.
        m_Target = std::make_unique<OffscreenTarget>(engine::Screen::kDesignWidth, engine::Screen::kDesignHeight);
        m_Panels = std::make_unique<HostPanels>(m_Target->Renderer());
        m_Host.SetReceiver(&m_Received);
        m_Host.SetAnswerProvider(m_Panels.get());
    }
    ~HostPanelsTest() override {
        // The order matters: the panel draws with the target's renderer, and the renderer must be
        // gone before SDL shuts down video. Left to the members' own destructors, both would be
        // released only after SDL_QuitSubSystem.
        m_Panels.reset();
        m_Target.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // A press and release at a point; true when the panel took both.
    bool Tap(SDL_Point at) {
        const bool down = m_Panels->HandleEvent(Button(SDL_MOUSEBUTTONDOWN, at));
        const bool up = m_Panels->HandleEvent(Button(SDL_MOUSEBUTTONUP, at));
        // Both events are sent before the results are combined. Putting the calls straight into
        // the && would skip the release whenever the press is refused and leave the panel with
        // half a tap.
        return down && up;
    }

    // Nearly white pixels (label text) drawn in an area.
    int WhitePixels(const SDL_Rect& area) {
        // Four bytes for each pixel, with rows of area.w * 4 bytes and no padding: an area of 10 x
        // 10 takes 400 bytes.
        std::vector<Uint8> pixels(static_cast<std::size_t>(area.w) * area.h * 4);
        EXPECT_EQ(SDL_RenderReadPixels(m_Target->Renderer(), &area, SDL_PIXELFORMAT_RGBA32, pixels.data(), area.w * 4),
                  0)
            << SDL_GetError();
        int count = 0;
        // Steps from pixel to pixel and adds 1 where red, green and blue all exceed 200; alpha is
        // ignored. White (255, 255, 255) counts, yellow (255, 255, 0) does not.
        for (std::size_t i = 0; i < pixels.size(); i += 4)
            count += pixels[i] > 200 && pixels[i + 1] > 200 && pixels[i + 2] > 200;
        return count;
    }

    // The host's callbacks after the next frame.
    std::vector<std::pair<std::string, std::string>> Delivered() {
        // Callbacks wait for a frame of the application, so without this step the recorder would
        // still be empty after an answer.
        m_Harness.Step();
        // Empties the recorder while returning its content, so each call reports only what came
        // since the one before.
        return std::exchange(m_Received.Messages, {});
    }

    // Declared before the host, which is built on this harness's App() and must be destroyed
    // before it.
    testsupport::HeadlessHarness m_Harness;
    StandInHost m_Host{m_Harness.App(), {}};
    Received m_Received;
    std::unique_ptr<OffscreenTarget> m_Target;
    std::unique_ptr<HostPanels> m_Panels;
};

TEST_F(HostPanelsTest, TheAdvertisementCompletesAfterItsCountdownOrFailsWhenClosedEarly) {
    m_Host.CallMethod("ShowRewardVideo", {""});
    ASSERT_TRUE(m_Panels->Active());
    // This step and the later one of 0.1 add up to AdSeconds, so the panel has to sum the time
    // across updates; the tap in between neither ends nor restarts the countdown.
    m_Panels->Update(HostPanels::AdSeconds - 0.1);
    m_Panels->Draw();
    EXPECT_TRUE(Delivered().empty()) << "still counting down";
    EXPECT_TRUE(Tap({20, 20})) << "a tap beside the close button is the panel's but does nothing";
    EXPECT_TRUE(m_Panels->Active());
    m_Panels->Update(0.1);
    EXPECT_FALSE(m_Panels->Active());
    EXPECT_EQ(Delivered(), (std::vector<std::pair<std::string, std::string>>{{"OnRewardVideoCompleted", ""}}));

    m_Host.CallMethod("ShowRewardVideo", {""});
    // The panel must still be up for the tap that follows, so AdSeconds has to stay above 1.
    m_Panels->Update(1);
    EXPECT_TRUE(Tap(Centre(HostPanels::CloseButton)));
    EXPECT_FALSE(m_Panels->Active());
    EXPECT_EQ(Delivered(), (std::vector<std::pair<std::string, std::string>>{{"OnVideoFailed", "closed early"}}));

    // An interstitial shows the same panel; the game expects no answer to it.
    m_Host.CallMethod("ShowInterstitialAD", {});
    EXPECT_TRUE(m_Panels->Active());
    m_Panels->Update(HostPanels::AdSeconds);
    EXPECT_FALSE(m_Panels->Active());
    EXPECT_TRUE(Delivered().empty());
}

TEST_F(HostPanelsTest, APurchaseIsConfirmedWithAWellFormedRecordOrCancelled) {
    m_Host.CallMethod("BuyProduct", {"plenko.vask.freshgift.1"});
    m_Panels->Update(60);
    m_Panels->Draw();
    // The strip from the right edge of the buy button to the left edge of the cancel button, so it
    // needs the buy button on the left. With buttons at x 100 (200 wide) and x 400, it would start
    // at 300 and be 100 wide.
    const SDL_Rect gap{HostPanels::BuyButton.x + HostPanels::BuyButton.w, HostPanels::BuyButton.y,
                       HostPanels::CancelButton.x - HostPanels::BuyButton.x - HostPanels::BuyButton.w,
                       HostPanels::BuyButton.h};
    EXPECT_GT(WhitePixels(HostPanels::BuyButton), 0) << "each label on its button";
    EXPECT_GT(WhitePixels(HostPanels::CancelButton), 0);
    EXPECT_EQ(WhitePixels(gap), 0);
    EXPECT_TRUE(Tap({540, 300}));
    EXPECT_TRUE(Delivered().empty()) << "only the two buttons decide, and no countdown";
    EXPECT_TRUE(Tap(Centre(HostPanels::BuyButton)));
    // Kept in a variable because Delivered empties the recorder, while the count, the method and
    // the record are all checked below.
    const auto bought = Delivered();
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].first, "OnProductBought");
    // parse throws on malformed JSON, which fails the test before the single keys are looked at.
    const nlohmann::json record = nlohmann::json::parse(bought[0].second);
    EXPECT_EQ(record["productId"], "plenko.vask.freshgift.1");
    for (const char* key :
         {"orderId", "packageName", "purchaseTime", "purchaseState", "developerPayload", "purchaseToken"})
        EXPECT_TRUE(record.contains(key)) << key;

    m_Host.CallMethod("BuyProduct", {"plenko.vask.freshgift.2"});
    EXPECT_TRUE(Tap(Centre(HostPanels::CancelButton)));
    EXPECT_EQ(Delivered(),
              (std::vector<std::pair<std::string, std::string>>{{"OnBoughtFailed", "cancelled by the player"}}));
}

TEST_F(HostPanelsTest, RequestsWhileAPanelIsUpWaitTheirTurnAndEachGetsOneAnswer) {
    m_Host.CallMethod("BuyProduct", {"plenko.vask.freshgift.1"});
    m_Host.CallMethod("ShowRewardVideo", {""});
    // Time that passes while the purchase is up is not taken off the waiting video, which is still
    // active after the cancel below.
    m_Panels->Update(HostPanels::AdSeconds);
    EXPECT_TRUE(Delivered().empty()) << "the video waits behind the purchase";
    EXPECT_TRUE(Tap(Centre(HostPanels::CancelButton)));
    EXPECT_EQ(Delivered().size(), 1u);
    EXPECT_TRUE(m_Panels->Active());
    m_Panels->Update(HostPanels::AdSeconds);
    EXPECT_EQ(Delivered(), (std::vector<std::pair<std::string, std::string>>{{"OnRewardVideoCompleted", ""}}));
    EXPECT_FALSE(m_Panels->Active());
}

TEST_F(HostPanelsTest, TapsAreThePanelsOnlyWhileItIsUp) {
    EXPECT_FALSE(Tap(Centre(HostPanels::CloseButton))) << "no panel: the game's";

    // A press the game saw before the panel came up ends as the game's.
    EXPECT_FALSE(m_Panels->HandleEvent(Button(SDL_MOUSEBUTTONDOWN, {100, 100})));
    m_Host.CallMethod("ShowRewardVideo", {""});
    // Ownership is settled at the press, not at the release: the panel is up by now, yet the
    // release is refused and leaves the panel open.
    EXPECT_FALSE(m_Panels->HandleEvent(Button(SDL_MOUSEBUTTONUP, {100, 100})));
    EXPECT_TRUE(m_Panels->Active());

    // A press on the panel keeps its release even when the panel has gone meanwhile.
    EXPECT_TRUE(m_Panels->HandleEvent(Button(SDL_MOUSEBUTTONDOWN, {100, 100})));
    m_Panels->Update(HostPanels::AdSeconds);
    EXPECT_FALSE(m_Panels->Active());
    EXPECT_TRUE(m_Panels->HandleEvent(Button(SDL_MOUSEBUTTONUP, {100, 100})));
}

TEST_F(HostPanelsTest, AnAnswerAfterTheHostIsGoneIsDropped) {
    {
        // Shares the panels with the fixture's host, but is destroyed at the end of this block
        // with its request still open.
        StandInHost shortLived(m_Harness.App(), {});
        shortLived.SetAnswerProvider(m_Panels.get());
        shortLived.CallMethod("ShowRewardVideo", {""});
    }
    // The countdown now ends with no host left to take the answer; the panel must still close
    // without reaching for the destroyed object.
    m_Panels->Update(HostPanels::AdSeconds);
    EXPECT_FALSE(m_Panels->Active());
}

}  // namespace
}  // namespace backends
