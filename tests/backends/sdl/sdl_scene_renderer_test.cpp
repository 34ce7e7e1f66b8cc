// The scene renderer drawing off-screen under the dummy video driver: sprites in sorting order, UI on top, a
// label, an image filled to one half, a missing image, a list cut to its masked viewport, the canvas scaled to
// a smaller target and its images rasterized again when the scale changes, what opaque pieces hide (wholly,
// a band of it, only inside a mask), and the font faces chosen for texts.
#include "backends/sdl/scene_renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <SDL_image.h>

#include "backends/sdl/offscreen_target.h"
#include "backends/sdl/screenshot.h"
#include "backends/sdl/texture_cache.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/particle_system.h"
#include "engine/rect_transform.h"
#include "engine/sprite_renderer.h"
#include "engine/ui_image.h"
#include "engine/ui_mask.h"
#include "engine/ui_text.h"
#include "framework/resource_component.h"
#include "tests/support/headless_harness.h"

namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// A saved screenshot, read back.
class Png {
public:
    explicit Png(const std::string& file) {
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (loaded != nullptr) {
            m_Surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Png() { SDL_FreeSurface(m_Surface); }
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;

    bool Loaded() const { return m_Surface != nullptr; }
    int Width() const { return m_Surface->w; }
    int Height() const { return m_Surface->h; }
    // x right, y down from the top-left corner.
    Rgb At(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(m_Surface->pixels) + y * m_Surface->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
    // Pixels in [x0, x1) x [y0, y1) that are nearly white.
    int WhiteCount(int x0, int x1, int y0, int y1) const {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Rgb c = At(x, y);
                count += c.r > 200 && c.g > 200 && c.b > 200;
            }
        return count;
    }

private:
    SDL_Surface* m_Surface = nullptr;
};

class SdlSceneRendererTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        m_Folder = fs::temp_directory_path() / ("quillory_sdl_render_" + std::to_string(::getpid()));
        fs::create_directories(m_Folder / "Game" / "Textures");
        WriteImage("Red.png", {255, 0, 0, 255});
        WriteImage("Green.png", {0, 255, 0, 255});
        WriteImage("Blue.png", {0, 0, 255, 255});
    }
    void TearDown() override { fs::remove_all(m_Folder); }

    // A 4 x 4 image of one colour.
    void WriteImage(const std::string& name, SDL_Color color) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a));
        ASSERT_EQ(IMG_SavePNG(surface, (m_Folder / "Game" / "Textures" / name).c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(surface);
    }

    // A sprite of 2 x 2 world units (200 x 200 pixels on the design screen) centred at (x, 0).
    engine::SpriteRenderer* MakeSprite(const std::string& image, float x, const std::string& layer, int order) {
        GameObject* object = GameObject::Create(image);
        object->GetTransform()->SetPosition({x, 0, 0});
        auto* renderer = object->AddComponent<engine::SpriteRenderer>();
        renderer->SetSprite(std::make_shared<engine::Sprite>(image, "Assets/Game/Textures/" + image,
                                                             engine::Rect{0, 0, 4, 4}, Vector2{0.5f, 0.5f}, 2.0f));
        renderer->SetSortingLayerName(layer);
        renderer->SetSortingOrder(order);
        return renderer;
    }

    // A UI rectangle of a size centred at an offset (pixels, y up) from the screen's centre.
    GameObject* MakeWidget(GameObject* canvas, const std::string& name, Vector2 size, Vector2 offset) {
        GameObject* object = GameObject::Create(name, canvas->GetTransform());
        engine::RectTransform* rect = engine::RectTransform::Of(object);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(offset);
        return object;
    }

    std::string Shoot(backends::SceneRenderer& scene, backends::OffscreenTarget& target) {
        m_Harness.Step();
        scene.Draw(m_Harness.App().GetWorld());
        const std::string file = (m_Folder / "shot.png").string();
        std::string error;
        EXPECT_TRUE(target.SavePng(file, error)) << error;
        return file;
    }

    testsupport::HeadlessHarness m_Harness;
    fs::path m_Folder;
};

TEST_F(SdlSceneRendererTest, DrawsSpritesByLayerAndOrderThenTheUiOnTop) {
    GameObject::Create("Camera")->AddComponent<engine::Camera>();
    // Green lies in a layer behind Default, so its high order does not lift it over red.
    MakeSprite("Green.png", -1, "Back", 100);
    MakeSprite("Red.png", 0, "Default", 1);
    MakeSprite("Blue.png", 1, "Default", 0);

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    // 400 x 100 at x 540..940, y 1000..1100 from the top, filled on its left half (over the blue sprite).
    auto* image = MakeWidget(canvas, "Bar", {400, 100}, {200, -90})->AddComponent<engine::Image>();
    image->SetColor(Color(1, 1, 0));
    image->SetType(engine::ImageType::Filled);
    image->SetFillMethod(engine::FillMethod::Horizontal);
    image->SetFillAmount(0.5f);
    // A label in the rectangle x 40..1040, y 160..360 from the top, drawn from its upper left corner.
    auto* label = MakeWidget(canvas, "Title", {1000, 200}, {0, 700})->AddComponent<engine::Text>();
    label->SetText("Quillory");
    label->SetFont("Assets/Game/Localization/Fonts/ARLRDBD.TTF");
    label->SetFontSize(80);
    label->SetAlignment(engine::TextAnchor::UpperLeft);

    const framework::FolderAssetSource assets(m_Folder);
    backends::OffscreenTarget target(1080, 1920);
    backends::SceneRenderer scene(target.Renderer(), assets);
    scene.SetSortingLayers({"Back", "Default"});
    const Png shot(Shoot(scene, target));
    ASSERT_TRUE(shot.Loaded()) << IMG_GetError();
    ASSERT_EQ(shot.Width(), 1080);
    ASSERT_EQ(shot.Height(), 1920);

    const Rgb red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, yellow{255, 255, 0};
    EXPECT_EQ(shot.At(390, 960), green);
    EXPECT_EQ(shot.At(490, 960), red);  // over green: a later layer
    EXPECT_EQ(shot.At(590, 960), red);  // over blue: a higher order
    EXPECT_EQ(shot.At(690, 960), blue);
    EXPECT_EQ(shot.At(640, 1030), yellow);  // the filled half, over the sprite
    EXPECT_EQ(shot.At(690, 1080), yellow);
    EXPECT_EQ(shot.At(840, 1030), shot.At(1000, 1500));  // the empty half shows the background
    EXPECT_GT(shot.WhiteCount(40, 540, 160, 360), 500);
    EXPECT_EQ(shot.WhiteCount(700, 1040, 160, 360), 0);
    EXPECT_EQ(shot.WhiteCount(40, 1040, 370, 600), 0);
}

TEST_F(SdlSceneRendererTest, ParticlesOverTheInterfaceAreInScreenPixelsAndDrawOverItsImages) {
    GameObject::Create("Camera")->AddComponent<engine::Camera>();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    MakeWidget(canvas, "Panel", {1080, 1920}, {0, 0})->AddComponent<engine::Image>()->SetColor(Color(0, 0, 1));
    // A touch effect under the dialog: one particle of 40 pixels at (100, 1820), 100 pixels below the top.
    GameObject* touch = GameObject::Create("P_Touch", canvas->GetTransform());
    auto* effect = touch->AddComponent<engine::ParticleSystem>();
    effect->SetPlayOnAwake(false);
    effect->SetSimulationSpace(engine::SimulationSpace::World);
    engine::Particle particle;
    particle.position = {100, 1820, 0};
    particle.remainingLifetime = particle.startLifetime = 1.0f;
    particle.size = 40.0f;
    particle.color = Color(1, 0, 0);
    effect->SetParticles({&particle, 1}, 1);

    const framework::FolderAssetSource assets(m_Folder);
    backends::OffscreenTarget target(1080, 1920);
    backends::SceneRenderer scene(target.Renderer(), assets);
    const Png shot(Shoot(scene, target));
    ASSERT_TRUE(shot.Loaded()) << IMG_GetError();
    EXPECT_EQ(shot.At(100, 100), (Rgb{255, 0, 0}));
    EXPECT_EQ(shot.At(100, 140), (Rgb{0, 0, 255}));
}

TEST_F(SdlSceneRendererTest, ASpriteWithAMissingImageDrawsAGreyBoxAndIsLoggedOnce) {
    MakeSprite("Missing.png", 0, "Default", 0);
    const framework::FolderAssetSource assets(m_Folder);
    backends::OffscreenTarget target(1080, 1920);
    backends::SceneRenderer scene(target.Renderer(), assets);
    Shoot(scene, target);
    const Png shot(Shoot(scene, target));
    ASSERT_TRUE(shot.Loaded());

    const Rgb centre = shot.At(540, 960);
    EXPECT_EQ(centre.r, centre.g);
    EXPECT_EQ(centre.g, centre.b);
    EXPECT_NE(centre, shot.At(100, 100));
    int lines = 0;
    for (const std::string& line : m_Harness.Log().Lines())
        lines += line.find("Assets/Game/Textures/Missing.png") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(SdlSceneRendererTest, ARadialFillCoversTheAngleClockwiseFromTheTopAndHigherCanvasesDrawOver) {
    GameObject* front = GameObject::Create("Dialog");
    front->AddComponent<engine::Canvas>()->SetSortingOrder(5);
    GameObject* back = GameObject::Create("Main");
    back->AddComponent<engine::Canvas>();
    // 200 x 200 at the centre (x 440..640, y 860..1060 from the top), filled a quarter turn: the upper right.
    auto* dial = MakeWidget(front, "Cooldown", {200, 200}, {0, 0})->AddComponent<engine::Image>();
    dial->SetColor(Color(1, 0, 0));
    dial->SetType(engine::ImageType::Filled);
    dial->SetFillMethod(engine::FillMethod::Radial360);
    dial->SetFillAmount(0.25f);
    // Created later but on the lower canvas: drawn below the dial.
    MakeWidget(back, "Panel", {1080, 120}, {0, -60})->AddComponent<engine::Image>()->SetColor(Color(0, 0, 1));

    m_Harness.Step();
    const framework::FolderAssetSource assets(m_Folder);
    const std::string file = (m_Folder / "radial.png").string();
    std::string error;
    ASSERT_TRUE(
        backends::WriteScreenshot(m_Harness.App().GetWorld(), assets, framework::Language::English, file, error))
        << error;
    const Png shot(file);
    ASSERT_TRUE(shot.Loaded());
    const Rgb red{255, 0, 0}, blue{0, 0, 255};
    EXPECT_EQ(shot.At(600, 900), red);
    EXPECT_EQ(shot.At(600, 955), red);  // over the panel, which starts at 960
    EXPECT_EQ(shot.At(480, 900), shot.At(100, 100));
    EXPECT_EQ(shot.At(600, 1000), blue);
    EXPECT_EQ(shot.At(480, 1000), blue);

    EXPECT_FALSE(backends::WriteScreenshot(m_Harness.App().GetWorld(), assets, framework::Language::English,
                                           (m_Folder / "no" / "such" / "folder.png").string(), error));
    EXPECT_NE(error.find("folder.png"), std::string::npos) << error;
}

TEST_F(SdlSceneRendererTest, AMaskedViewportCutsItsListInAScreenshot) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    // The viewport: 400 x 400 at the centre, x 340..740 and y 760..1160 from the top.
    GameObject* viewport = MakeWidget(canvas, "Viewport", {400, 400}, {0, 0});
    auto* mask = viewport->AddComponent<engine::RectMask2D>();
    GameObject* content = MakeWidget(viewport, "Content", {600, 800}, {0, 0});
    content->AddComponent<engine::Image>()->SetColor(Color(1, 0, 0));
    // A row scrolled out above the viewport, and a label wider than it.
    GameObject* hidden = MakeWidget(content, "Item_Task(Clone)", {400, 100}, {0, 500});
    hidden->AddComponent<engine::Image>()->SetColor(Color(0, 1, 0));
    auto* label = MakeWidget(content, "Text", {1000, 200}, {0, 0})->AddComponent<engine::Text>();
    label->SetText("Quillory Quillory Quillory");
    label->SetFont("Assets/Game/Localization/Fonts/ARLRDBD.TTF");
    label->SetFontSize(80);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);

    m_Harness.Step();
    const framework::FolderAssetSource assets(m_Folder);
    auto shoot = [&](const char* name) {
        const std::string file = (m_Folder / name).string();
        std::string error;
        EXPECT_TRUE(
            backends::WriteScreenshot(m_Harness.App().GetWorld(), assets, framework::Language::English, file, error))
            << error;
        return file;
    };
    const Png shot(shoot("masked.png"));
    ASSERT_TRUE(shot.Loaded());
    const Rgb red{255, 0, 0};
    const Rgb background = shot.At(100, 100);
    EXPECT_EQ(shot.At(345, 765), red);
    EXPECT_EQ(shot.At(735, 1155), red);
    for (const auto& [x, y] : {std::pair{335, 960}, {745, 960}, {540, 755}, {540, 1165}, {540, 460}})
        EXPECT_EQ(shot.At(x, y), background) << x << ", " << y;
    EXPECT_GT(shot.WhiteCount(340, 740, 860, 1060), 500);
    EXPECT_EQ(shot.WhiteCount(0, 340, 760, 1160), 0);
    EXPECT_EQ(shot.WhiteCount(740, 1080, 760, 1160), 0);

    mask->SetEnabled(false);
    const Png open(shoot("open.png"));
    ASSERT_TRUE(open.Loaded());
    EXPECT_EQ(open.At(335, 960), red);
    EXPECT_EQ(open.At(540, 460), (Rgb{0, 255, 0}));
    EXPECT_GT(open.WhiteCount(0, 340, 760, 1160), 0);
}

TEST_F(SdlSceneRendererTest, ASmallerTargetShowsTheCanvasScaledAndCentredWithItsImagesAtThatScale) {
    GameObject::Create("Camera")->AddComponent<engine::Camera>();
    MakeSprite("Red.png", 0, "Default", 0);  // 200 x 200 canvas pixels at the centre
    const framework::FolderAssetSource assets(m_Folder);
    // Wider than the canvas's aspect: the canvas is 540 x 960 in the middle, with bars on both sides.
    backends::OffscreenTarget target(640, 960);
    backends::SceneRenderer scene(target.Renderer(), assets);
    const Png shot(Shoot(scene, target));
    ASSERT_TRUE(shot.Loaded());
    const backends::SceneRenderer::Placement& place = scene.LastPlacement();
    EXPECT_EQ(place.scale, 0.5f);
    EXPECT_TRUE((place.area.x == 50 && place.area.y == 0 && place.area.w == 540 && place.area.h == 960));
    const Rgb red{255, 0, 0};
    // The sprite spans 100 x 100 target pixels: x 320 +- 50, y 480 +- 50.
    EXPECT_EQ(shot.At(272, 432), red);
    EXPECT_EQ(shot.At(367, 527), red);
    EXPECT_NE(shot.At(267, 480), red);
    EXPECT_NE(shot.At(372, 480), red);
    EXPECT_NE(shot.At(320, 427), red);
}

TEST_F(SdlSceneRendererTest, TheTextureCacheRasterizesVectorImagesAtItsScaleAndAgainWhenTheScaleChanges) {
    {
        std::ofstream svg(m_Folder / "Game" / "Textures" / "Box.svg");
        svg << R"(<svg xmlns="http://www.w3.org/2000/svg" width="112" height="56" viewBox="0 0 112 56">)"
            << R"(<rect x="0" y="0" width="112" height="56" fill="#00ff00"/></svg>)";
    }
    const framework::FolderAssetSource assets(m_Folder);
    backends::OffscreenTarget target(1080, 1920);
    backends::TextureCache cache(target.Renderer(), assets);
    struct Case {
        float scale;
        int pixelWidth, pixelHeight;
    } cases[] = {{1.0f, 112, 56}, {0.5f, 56, 28}, {0.25f, 28, 14}, {1.0f, 112, 56}};
    for (const Case& c : cases) {
        cache.SetScale(c.scale);
        for (const char* image : {"Assets/Game/Textures/Box.svg", "Assets/Game/Textures/Red.png"}) {
            const backends::TextureCache::Entry& entry = cache.Get(image);
            ASSERT_NE(entry.texture, nullptr) << image;
            const bool svg = std::string(image).ends_with(".svg");
            // The image's own size stays; the texture follows the scale.
            EXPECT_EQ(entry.width, svg ? 112 : 4) << image;
            EXPECT_EQ(entry.pixelWidth, svg ? c.pixelWidth : std::max(1, static_cast<int>(4 * c.scale))) << image;
            EXPECT_EQ(entry.pixelHeight, svg ? c.pixelHeight : std::max(1, static_cast<int>(4 * c.scale))) << image;
            int w = 0;
            int h = 0;
            SDL_QueryTexture(entry.texture, nullptr, nullptr, &w, &h);
            EXPECT_EQ(w, entry.pixelWidth) << image << " at " << c.scale;
            EXPECT_EQ(h, entry.pixelHeight) << image << " at " << c.scale;
            EXPECT_TRUE(entry.opaque) << image;
        }
    }
    // A variant at another size comes once it has been asked for in two frames running.
    EXPECT_EQ(cache.GetVariant("Assets/Game/Textures/Box.svg", 50, 20, SDL_FLIP_NONE, {255, 255, 255, 255}), nullptr);
    cache.EndFrame();
    const backends::TextureCache::Entry* variant =
        cache.GetVariant("Assets/Game/Textures/Box.svg", 50, 20, SDL_FLIP_HORIZONTAL, {255, 255, 255, 255});
    EXPECT_EQ(variant, nullptr) << "another way round is another variant";
    variant = cache.GetVariant("Assets/Game/Textures/Box.svg", 50, 20, SDL_FLIP_NONE, {255, 255, 255, 255});
    ASSERT_NE(variant, nullptr);
    EXPECT_EQ(variant->pixelWidth, 50);
    EXPECT_EQ(variant->pixelHeight, 20);
    EXPECT_EQ(cache.GetVariant("Assets/Game/Textures/Missing.svg", 50, 20, SDL_FLIP_NONE, {255, 255, 255, 255}),
              nullptr);
}

TEST_F(SdlSceneRendererTest, WhatOpaquePiecesHideIsNotDrawnOrCutAwayButAMaskLimitsWhatAPieceHides) {
    GameObject::Create("Camera")->AddComponent<engine::Camera>();
    MakeSprite("Red.png", -3, "Default", 0);   // x 140..340, y 860..1060 from the top
    MakeSprite("Green.png", 0, "Default", 0);  // x 440..640
    MakeSprite("Blue.png", 3, "Default", 0);   // x 740..940
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    // Over red wholly; over the upper half of green (a band across it, y 760..960); over blue, but cut by a
    // mask to the band y 1000..1100 below blue's middle.
    MakeWidget(canvas, "OverRed", {300, 300}, {-300, 0})->AddComponent<engine::Image>()->SetColor(Color(1, 1, 1));
    MakeWidget(canvas, "OverGreen", {300, 200}, {0, 100})->AddComponent<engine::Image>()->SetColor(Color(1, 1, 1));
    GameObject* viewport = MakeWidget(canvas, "Viewport", {400, 100}, {300, -90});
    viewport->AddComponent<engine::RectMask2D>();
    MakeWidget(viewport, "OverBlue", {300, 300}, {0, 90})->AddComponent<engine::Image>()->SetColor(Color(1, 1, 0));

    const framework::FolderAssetSource assets(m_Folder);
    backends::OffscreenTarget target(1080, 1920);
    backends::SceneRenderer scene(target.Renderer(), assets);
    const Png shot(Shoot(scene, target));
    ASSERT_TRUE(shot.Loaded());
    const Rgb white{255, 255, 255}, green{0, 255, 0}, blue{0, 0, 255}, yellow{255, 255, 0};
    EXPECT_EQ(shot.At(240, 960), white);
    EXPECT_EQ(shot.At(540, 900), white);
    EXPECT_EQ(shot.At(540, 1000), green);
    EXPECT_EQ(shot.At(540, 1055), green);
    EXPECT_EQ(shot.At(840, 900), blue);  // outside the mask the yellow image hides nothing
    EXPECT_EQ(shot.At(840, 1050), yellow);
    EXPECT_EQ(shot.At(840, 1105), shot.At(50, 50));
    // Red is not drawn at all; the other sprites, the three images (the masked one only inside its mask) are.
    EXPECT_EQ(scene.PiecesDrawn(), 5);
}

TEST(SdlTextFaceTest, ChoosesACjkFaceForCjkTextOrLanguageAndTheBoldCutForBoldNames) {
    using backends::TextRenderer;
    using framework::Language;
    const std::string sans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    const std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    const std::string cjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    const std::string cjkBold = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
    struct Case {
        const char* font;
        const char* text;
        Language language;
        std::string file;
        int index;
    } cases[] = {
        {"Assets/Game/Localization/Fonts/ARLRDBD.TTF", "Coins", Language::English, bold, 0},
        {"Arial", "Coins", Language::German, sans, 0},
        {"Arial", "\xE9\x87\x91\xE5\xB8\x81", Language::English, cjk, 2},              // Chinese in an English game
        {"Arial", "Coins", Language::Japanese, cjk, 0},                                // Latin text, Japanese game
        {"Arial", "\xE3\x82\xB3\xE3\x82\xA4\xE3\x83\xB3", Language::English, cjk, 0},  // kana
        {"Arial", "Coins", Language::ChineseTraditional, cjk, 3},
        {"ARLRDBD", "\xE9\x87\x91", Language::ChineseSimplified, cjkBold, 2},
    };
    for (const Case& c : cases) {
        const backends::FontFace face = TextRenderer::ResolveFace(c.font, c.text, c.language);
        const std::string expected = fs::exists(c.file) ? c.file : (c.file == bold ? sans : cjk);
        EXPECT_EQ(face.file, expected) << c.font << " / " << c.text;
        EXPECT_EQ(face.index, c.index) << c.font << " / " << c.text;
    }
}

}  // namespace
