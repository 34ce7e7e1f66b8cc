// The window's message panel under the dummy video driver: nothing is drawn until a message is shown, then
// the title and the wrapped cause cover the game.
#include "backends/sdl/message_panel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "backends/sdl/offscreen_target.h"
#include "engine/camera.h"

namespace backends {
namespace {

class MessagePanelTest : public testing::Test {
protected:
    MessagePanelTest() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        m_Target = std::make_unique<OffscreenTarget>(engine::Screen::kDesignWidth, engine::Screen::kDesignHeight);
        m_Panel = std::make_unique<MessagePanel>(m_Target->Renderer());
    }
    ~MessagePanelTest() override {
        m_Panel.reset();
        m_Target.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Pixels of the area in the game's colour (pure green) and nearly white ones (text), after a draw.
    std::pair<int, int> GreenAndWhite(const SDL_Rect& area) {
        SDL_Renderer* renderer = m_Target->Renderer();
        SDL_SetRenderDrawColor(renderer, 0, 255, 0, 255);
        SDL_RenderClear(renderer);
        m_Panel->Draw();
        std::vector<Uint8> pixels(static_cast<std::size_t>(area.w) * area.h * 4);
        EXPECT_EQ(SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_RGBA32, pixels.data(), area.w * 4), 0)
            << SDL_GetError();
        int green = 0, white = 0;
        for (std::size_t i = 0; i < pixels.size(); i += 4) {
            green += pixels[i] == 0 && pixels[i + 1] == 255 && pixels[i + 2] == 0;
            white += pixels[i] > 200 && pixels[i + 1] > 200 && pixels[i + 2] > 200;
        }
        return {green, white};
    }

    std::unique_ptr<OffscreenTarget> m_Target;
    std::unique_ptr<MessagePanel> m_Panel;
};

TEST_F(MessagePanelTest, AShownMessageCoversTheGameWithItsText) {
    const SDL_Rect screen{0, 0, engine::Screen::kDesignWidth, engine::Screen::kDesignHeight};
    EXPECT_FALSE(m_Panel->Shown());
    EXPECT_EQ(GreenAndWhite(screen), std::make_pair(screen.w * screen.h, 0));

    m_Panel->Show("The game could not start.",
                  "Can not load data table 'Param' from 'Assets/Game/DataTables/Param.txt' with error message "
                  "'Data table 'Assets/Game/DataTables/Param.txt' line 9: column 3 'Value': missing cell'.");
    EXPECT_TRUE(m_Panel->Shown());
    const auto [green, white] = GreenAndWhite(screen);
    EXPECT_EQ(green, 0);
    EXPECT_GT(white, 0);
    // The cause wraps onto several lines below the title.
    EXPECT_GT(GreenAndWhite({0, 780, screen.w, 60}).second, 0);
}

}  // namespace
}  // namespace backends
