// MessagePanel: a full-screen message drawn over the game in the window, for what keeps the game from going
// on (start-up that could not load its content): a title and the cause, wrapped to the canvas, until the
// window is closed. Positions are design-canvas pixels, as the window renderer's logical size.
#pragma once

#include <string>

#include <SDL.h>

#include "backends/sdl/text_renderer.h"

namespace backends {

class MessagePanel {
public:
    // The renderer draws the panel and outlives it.
    explicit MessagePanel(SDL_Renderer* renderer);

    // Shows the message from the next draw on, in place of any shown before.
    void Show(std::string title, std::string detail);
    bool Shown() const { return !m_Title.empty(); }
    // Draws the message, if one is shown, over what the target holds.
    void Draw();

private:
    void DrawText(const std::string& text, int pixelSize, int top, bool bold);

    SDL_Renderer* m_Renderer;
    TextRenderer m_Text;
    std::string m_Title;
    std::string m_Detail;
};

}  // namespace backends
