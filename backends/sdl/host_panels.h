// HostPanels: the window's stand-ins for the host's advertisement and store screens, drawn over the game. A
// rewarded video or an interstitial shows a full-screen "advertisement" panel with a countdown that
// completes after AdSeconds of real time, or fails when its close button is tapped first; a purchase shows a
// confirmation panel whose "Buy" confirms and "Cancel" cancels. Requests made while a panel is up wait
// their turn, so each gets exactly one answer. Positions are design-canvas pixels from the top-left (the
// window maps mouse positions and scales the drawing).
#pragma once

#include <deque>
#include <functional>
#include <string>

#include <SDL.h>

#include "backends/headless/host_answer_provider.h"
#include "backends/sdl/text_renderer.h"

namespace backends {

class HostPanels : public IHostAnswerProvider {
public:
    static constexpr double AdSeconds = 5.0;
    static constexpr SDL_Rect CloseButton{340, 1500, 400, 140};
    static constexpr SDL_Rect BuyButton{140, 1200, 360, 140};
    static constexpr SDL_Rect CancelButton{580, 1200, 360, 140};

    // The renderer draws the panels and outlives them.
    explicit HostPanels(SDL_Renderer* renderer);

    void ShowVideo(VideoKind kind, std::function<void(bool completed)> done) override;
    void ConfirmPurchase(const std::string& productId, std::function<void(bool confirmed)> done) override;

    // A panel is up.
    bool Active() const { return !m_Requests.empty(); }

    // While a panel is up, a press and its release are the panel's (true: the game must not see them); a
    // release whose press began before the panel came up stays the game's, so its touch ends.
    bool HandleEvent(const SDL_Event& event);
    // Counts the advertisement down.
    void Update(double realSeconds);
    // Draws the panel that is up, if any, over what the target holds.
    void Draw();

private:
    enum class PanelKind { RewardedVideo, Interstitial, Purchase };
    struct Request {
        PanelKind Kind;
        std::string ProductId;
        std::function<void(bool)> Done;
        double SecondsLeft = AdSeconds;
    };

    // Takes the panel down, then answers, so an answer may ask for the next panel.
    void Answer(bool positive);
    void DrawButton(const SDL_Rect& area, const char* label, SDL_Color fill);
    void DrawLabel(const std::string& text, int pixelSize, SDL_Point centre, bool bold);

    SDL_Renderer* m_Renderer;
    TextRenderer m_Text;
    std::deque<Request> m_Requests;
    bool m_PressOnPanel = false;
};

}  // namespace backends
