// The advertisement and purchase panels: queue, taps, countdown and drawing.
#include "backends/sdl/host_panels.h"

#include <cmath>
#include <utility>

#include "engine/camera.h"

namespace backends {

namespace {

// Keeps advertisement and purchase requests in a queue and shows the front one as a panel until it
// is answered. ShowVideo and ConfirmPurchase append; HandleEvent answers from taps and Update from
// the countdown, both through Answer, which removes the front request before calling back. The
// queue alone says whether a panel is up, and m_PressOnPanel ties a press to the release that
// arrives as a later event.
constexpr int kMiddle = engine::Screen::kDesignWidth / 2;
constexpr const char* kFont = "DejaVuSans";
constexpr const char* kBoldFont = "DejaVuSans-Bold";
constexpr SDL_Color kShade{16, 18, 28, 235};
constexpr SDL_Color kCloseFill{120, 40, 40, 255};
constexpr SDL_Color kBuyFill{40, 120, 60, 255};
constexpr SDL_Color kCancelFill{90, 90, 100, 255};

// The right and bottom edges lie outside: CloseButton, 400 wide from x 340, takes x from 340 to
// 739.
bool Inside(const SDL_Rect& area, int x, int y) {
    const SDL_Point point{x, y};
    return SDL_PointInRect(&point, &area) == SDL_TRUE;
}

}  // namespace

HostPanels::HostPanels(SDL_Renderer* renderer) : m_Renderer(renderer), m_Text(renderer) {}

void HostPanels::ShowVideo(VideoKind kind, std::function<void(bool completed)> done) {
    m_Requests.push_back(
        {kind == VideoKind::Rewarded ? PanelKind::RewardedVideo : PanelKind::Interstitial, {}, std::move(done)});
}

void HostPanels::ConfirmPurchase(const std::string& productId, std::function<void(bool confirmed)> done) {
    m_Requests.push_back({PanelKind::Purchase, productId, std::move(done)});
}

bool HostPanels::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_MOUSEBUTTONDOWN && Active()) {
        // A flag already set is kept, so a right press during a held left one does not lose the
        // tap.
        m_PressOnPanel = m_PressOnPanel || event.button.button == SDL_BUTTON_LEFT;
        return true;
    }
    if (event.type != SDL_MOUSEBUTTONUP || !m_PressOnPanel) return false;
    if (event.button.button != SDL_BUTTON_LEFT) return true;
    m_PressOnPanel = false;
    // The countdown may have ended the last panel between press and release. The release is still
    // swallowed, because the game never saw its press.
    if (!Active()) return true;
    const int x = event.button.x;
    const int y = event.button.y;
    if (m_Requests.front().Kind == PanelKind::Purchase) {
        if (Inside(BuyButton, x, y))
            Answer(true);
        else if (Inside(CancelButton, x, y))
            Answer(false);
    } else if (Inside(CloseButton, x, y)) {
        Answer(false);
    }
    return true;
}

void HostPanels::Update(double realSeconds) {
    // A purchase waits without a time limit. Only the front request counts down, so queued
    // advertisements keep their full time.
    if (!Active() || m_Requests.front().Kind == PanelKind::Purchase) return;
    Request& shown = m_Requests.front();
    shown.SecondsLeft -= realSeconds;
    // Answer destroys the request that shown refers to, so nothing may read it afterwards.
    if (shown.SecondsLeft <= 0) Answer(true);
}

void HostPanels::Answer(bool positive) {
    // The callback is moved out first because popping destroys the request that holds it.
    std::function<void(bool)> done = std::move(m_Requests.front().Done);
    m_Requests.pop_front();
    if (done) done(positive);
}

void HostPanels::Draw() {
    if (Active()) {
        const Request& shown = m_Requests.front();
        const SDL_Rect screen{0, 0, engine::Screen::kDesignWidth, engine::Screen::kDesignHeight};
        // The shade's alpha of 235 needs blending to let the game show faintly through.
        SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(m_Renderer, kShade.r, kShade.g, kShade.b, kShade.a);
        SDL_RenderFillRect(m_Renderer, &screen);
        if (shown.Kind == PanelKind::Purchase) {
            DrawLabel("Purchase", 96, {kMiddle, 600}, true);
            DrawLabel("Buy \"" + shown.ProductId + "\"?", 56, {kMiddle, 820}, false);
            DrawLabel("Stand-in store: nothing is charged.", 40, {kMiddle, 940}, false);
            DrawButton(BuyButton, "Buy", kBuyFill);
            DrawButton(CancelButton, "Cancel", kCancelFill);
        } else {
            DrawLabel("Advertisement", 96, {kMiddle, 600}, true);
            DrawLabel(shown.Kind == PanelKind::RewardedVideo ? "Rewarded video: watch to the end for the reward."
                                                             : "Interstitial",
                      48, {kMiddle, 820}, false);
            // Rounded up, so 4.2 seconds left reads 5 and the text does not reach 0 while time
            // remains.
            const int seconds = static_cast<int>(std::ceil(shown.SecondsLeft));
            DrawLabel("Ends in " + std::to_string(seconds) + " s", 72, {kMiddle, 1100}, true);
            DrawButton(CloseButton, "Close", kCloseFill);
        }
    }
    // Runs with no panel up too, so the text renderer's frame ends on each draw.
    m_Text.EndFrame();
}

void HostPanels::DrawButton(const SDL_Rect& area, const char* label, SDL_Color fill) {
    SDL_SetRenderDrawColor(m_Renderer, fill.r, fill.g, fill.b, fill.a);
    SDL_RenderFillRect(m_Renderer, &area);
    DrawLabel(label, 56, {area.x + area.w / 2, area.y + area.h / 2}, true);
}

void HostPanels::DrawLabel(const std::string& text, int pixelSize, SDL_Point centre, bool bold) {
    // The wrap width leaves 60 pixels free on either side of a label centred on the canvas.
    const TextRenderer::Label label =
        m_Text.Render(text, bold ? kBoldFont : kFont, pixelSize, engine::Screen::kDesignWidth - 120, TextAlign::Center);
    if (label.texture == nullptr) return;
    const SDL_Rect area{centre.x - label.width / 2, centre.y - label.height / 2, label.width, label.height};
    SDL_RenderCopy(m_Renderer, label.texture, nullptr, &area);
}

}  // namespace backends
