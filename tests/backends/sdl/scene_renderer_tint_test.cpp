// Controls drawn in their state colour: through the screenshot path, a usable button shows its image's own
// colour and one that can not be used shows it greyed and see-through, on a placeholder image too.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <SDL_image.h>

#include "backends/sdl/screenshot.h"
#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/rect_transform.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "framework/resource_component.h"
#include "tests/support/headless_harness.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;

class SceneRendererTintTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        m_File = (fs::temp_directory_path() / ("quillory_tint_" + std::to_string(::getpid()) + ".png")).string();
        m_Canvas->AddComponent<engine::Canvas>();
    }
    void TearDown() override { fs::remove(m_File); }

    // A 200 x 200 button image centred at the screen point (pixels, y up); `sprite` names a missing image.
    engine::Button* MakeButton(float x, float y, bool sprite) {
        GameObject* object = GameObject::Create("Button", m_Canvas->GetTransform());
        engine::RectTransform::Of(object)->SetSizeDelta({200, 200});
        object->GetTransform()->SetPosition({x, y, 0});
        auto* image = object->AddComponent<engine::Image>();
        image->SetColor({1.0f, 0.5f, 0.0f, 1.0f});
        if (sprite)
            image->SetSprite(std::make_shared<engine::Sprite>("Missing", "Assets/Game/Textures/Missing.png",
                                                              engine::Rect{0, 0, 4, 4}, engine::Vector2{0.5f, 0.5f},
                                                              100.0f));
        return object->AddComponent<engine::Button>();
    }

    // The screenshot's colour at a screen point (pixels, y up).
    SDL_Color PixelAt(float x, float y) {
        m_Harness.Step();
        std::string error;
        EXPECT_TRUE(backends::WriteScreenshot(m_Harness.App().GetWorld(), m_Assets, framework::Language::English,
                                              m_File, error))
            << error;
        SDL_Surface* loaded = IMG_Load(m_File.c_str());
        EXPECT_NE(loaded, nullptr) << IMG_GetError();
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        const int row = rgba->h - 1 - static_cast<int>(y);
        const auto* p = static_cast<const Uint8*>(rgba->pixels) + row * rgba->pitch + static_cast<int>(x) * 4;
        const SDL_Color color{p[0], p[1], p[2], p[3]};
        SDL_FreeSurface(rgba);
        return color;
    }

    testsupport::HeadlessHarness m_Harness;
    framework::MemoryAssetSource m_Assets;
    GameObject* m_Canvas = GameObject::Create("Canvas");
    std::string m_File;
};

TEST_F(SceneRendererTintTest, AButtonThatCanNotBeUsedIsDrawnGreyedAndSeeThrough) {
    const SDL_Color background = PixelAt(540, 1700);
    for (const bool missingImage : {false, true}) {
        engine::Button* button = MakeButton(540, 960, missingImage);
        const SDL_Color usable = PixelAt(540, 960);
        button->SetInteractable(false);
        const SDL_Color disabled = PixelAt(540, 960);
        EXPECT_GT(usable.r, usable.g) << missingImage;
        EXPECT_LT(disabled.r, usable.r) << missingImage;
        // See-through: the dark background shows in the blue channel the image itself lacks.
        EXPECT_EQ(usable.b, 0) << missingImage;
        EXPECT_NEAR(disabled.b, background.b * (1.0f - button->Colors().disabledColor.a), 2) << missingImage;
        engine::Destroy(button->GetGameObject());
    }
}

}  // namespace
