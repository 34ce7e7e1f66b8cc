// The message panel's drawing.
#include "backends/sdl/message_panel.h"

#include <utility>

#include "engine/camera.h"

namespace backends {

namespace {

// Holds one title and detail text and paints them on an opaque full-canvas background. Show
// replaces the texts and Draw does nothing until the title is non-empty, so a message with an
// empty title stays hidden whatever its detail says.
constexpr int kMargin = 80;
constexpr SDL_Color kShade{16, 18, 28, 255};

}  // namespace

MessagePanel::MessagePanel(SDL_Renderer* renderer) : m_Renderer(renderer), m_Text(renderer) {}

void MessagePanel::Show(std::string title, std::string detail) {
    m_Title = std::move(title);
    m_Detail = std::move(detail);
}

void MessagePanel::Draw() {
    if (!Shown()) return;
    const SDL_Rect screen{0, 0, engine::Screen::kDesignWidth, engine::Screen::kDesignHeight};
    SDL_SetRenderDrawColor(m_Renderer, kShade.r, kShade.g, kShade.b, kShade.a);
    SDL_RenderFillRect(m_Renderer, &screen);
    DrawText(m_Title, 72, 500, true);
    DrawText(m_Detail, 40, 700, false);
    m_Text.EndFrame();
}

void MessagePanel::DrawText(const std::string& text, int pixelSize, int top, bool bold) {
    // Wraps inside a margin of 80 pixels on both sides; a long title can grow down towards the
    // detail, whose top is fixed at 700.
    const TextRenderer::Label label = m_Text.Render(text, bold ? "DejaVuSans-Bold" : "DejaVuSans", pixelSize,
                                                    engine::Screen::kDesignWidth - 2 * kMargin, TextAlign::Left);
    if (label.texture == nullptr) return;
    const SDL_Rect area{kMargin, top, label.width, label.height};
    SDL_RenderCopy(m_Renderer, label.texture, nullptr, &area);
}

}  // namespace backends
