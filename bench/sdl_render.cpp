// Frames per second of the SDL software renderer drawing off-screen into a target of the window's size (540 x
// 960, the default window) or of the design canvas (1080 x 1920, a screenshot), set up as the window sets up
// its renderer:
//   - BM_DrawRestaurantScene: a restaurant-sized synthetic scene of 300 sprites over 6 textures in two sorting
//     layers (some tinted, flipped or scrolling), 100 UI widgets (70 images, a third of them filled, and 30
//     labels) and 200 particles. The second argument 0 keeps the labels' texts (cached text textures); 1
//     changes 10 of them every frame, as counters do;
//   - BM_DrawGameScene: the game's own busy scene through the whole game session on the headless backend (all
//     six stations of the first scene open, the customer line at its top level, the main screen over it);
//     the game runs a frame between draws, untimed, so its animations and counters move as in the window.
// Each starts with a few untimed draws that load the textures, as the window's first frames do.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "app/game_session.h"
#include "backends/headless/headless_backend.h"
#include "backends/sdl/offscreen_target.h"
#include "backends/sdl/scene_renderer.h"
#include "bench/bench_game.h"
#include "engine/application.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "engine/rect_transform.h"
#include "engine/sprite_renderer.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "framework/log.h"
#include "framework/resource_component.h"

namespace {

using engine::GameObject;
using SteadyClock = std::chrono::steady_clock;

// Draws before the measured ones: the textures are loaded and those drawn at other sizes made.
constexpr int kWarmUpDraws = 30;

// An off-screen target of the given height and the canvas's aspect, with the window's scaling quality.
std::unique_ptr<backends::OffscreenTarget> MakeTarget(int height) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    return std::make_unique<backends::OffscreenTarget>(
        height * engine::Screen::kDesignWidth / engine::Screen::kDesignHeight, height);
}

// One timed draw, finished as presenting finishes it.
double TimedDraw(backends::SceneRenderer& scene, const engine::World& world, SDL_Renderer* renderer) {
    const auto start = SteadyClock::now();
    scene.Draw(world);
    SDL_RenderFlush(renderer);
    return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

// A 128 x 128 PNG of one colour with a darker border.
std::string MakePng(Uint8 r, Uint8 g, Uint8 b) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 128, 128, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, r / 2, g / 2, b / 2, 255));
    const SDL_Rect inner{8, 8, 112, 112};
    SDL_FillRect(surface, &inner, SDL_MapRGBA(surface->format, r, g, b, 255));
    std::string bytes(1 << 16, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    IMG_SavePNG_RW(surface, stream, 0);
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    SDL_FreeSurface(surface);
    return bytes;
}

void BM_DrawRestaurantScene(benchmark::State& state) {
    const int height = static_cast<int>(state.range(0));
    const bool changingTexts = state.range(1) != 0;
    engine::Application application;
    engine::Screen::SetSize(engine::Screen::kDesignWidth, engine::Screen::kDesignHeight);
    framework::MemoryAssetSource assets;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    for (int i = 0; i < 6; ++i) {
        const std::string name = "Assets/Game/Textures/T" + std::to_string(i) + ".png";
        assets.Add(name, MakePng(static_cast<Uint8>(40 * i), static_cast<Uint8>(200 - 30 * i), 120));
        sprites.push_back(std::make_shared<engine::Sprite>(name, name, engine::Rect{0, 0, 128, 128}));
    }

    GameObject::Create("Camera")->AddComponent<engine::Camera>();
    for (int i = 0; i < 300; ++i) {
        GameObject* object = GameObject::Create("Sprite");
        object->GetTransform()->SetPosition({-4.5f + (i % 10), -8.5f + (i / 10) * 0.6f, 0});
        auto* renderer = object->AddComponent<engine::SpriteRenderer>();
        renderer->SetSprite(sprites[static_cast<std::size_t>(i % 6)]);
        renderer->SetSortingLayerName(i % 3 == 0 ? "Front" : "Default");
        renderer->SetSortingOrder(i % 7);
        renderer->SetFlipX(i % 4 == 0);
        if (i % 5 == 0) renderer->SetColor({1, 0.8f, 0.8f, 0.9f});
        if (i % 20 == 0) renderer->GetMaterial()->SetMainTextureOffset({0.3f, 0});
    }

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    std::vector<engine::Text*> labels;
    for (int i = 0; i < 100; ++i) {
        GameObject* widget = GameObject::Create("Widget", canvas->GetTransform());
        engine::RectTransform* rect = engine::RectTransform::Of(widget);
        rect->SetSizeDelta({200, 80});
        rect->SetAnchoredPosition({-400.0f + (i % 5) * 200, -900.0f + (i / 5) * 90});
        if (i % 10 < 7) {
            auto* image = widget->AddComponent<engine::Image>();
            image->SetSprite(sprites[static_cast<std::size_t>(i % 6)]);
            if (i % 3 == 0) {
                image->SetType(engine::ImageType::Filled);
                image->SetFillMethod(i % 2 == 0 ? engine::FillMethod::Horizontal : engine::FillMethod::Radial360);
                image->SetFillAmount(0.6f);
            }
        } else {
            auto* text = widget->AddComponent<engine::Text>();
            text->SetText("Burger " + std::to_string(i));
            text->SetFontSize(36);
            text->SetAlignment(engine::TextAnchor::MiddleCenter);
            labels.push_back(text);
        }
    }

    for (int s = 0; s < 2; ++s) {
        GameObject* object = GameObject::Create("Sparks");
        object->GetTransform()->SetPosition({s * 3.0f - 1.5f, 2, 0});
        auto* system = object->AddComponent<engine::ParticleSystem>();
        std::vector<engine::Particle> particles(100);
        for (int i = 0; i < 100; ++i) {
            particles[static_cast<std::size_t>(i)].position = {(i % 10) * 0.2f, (i / 10) * 0.2f, 0};
            particles[static_cast<std::size_t>(i)].remainingLifetime = 1;
            particles[static_cast<std::size_t>(i)].size = 0.15f;
            particles[static_cast<std::size_t>(i)].color = {1, 0.9f, 0.3f, 0.8f};
        }
        system->SetParticles(particles, 100);
    }

    const std::unique_ptr<backends::OffscreenTarget> target = MakeTarget(height);
    backends::SceneRenderer scene(target->Renderer(), assets);
    scene.SetSortingLayers({"Default", "Front"});
    for (int i = 0; i < kWarmUpDraws; ++i) scene.Draw(application.GetWorld());
    int frame = 0;
    double seconds = 0;
    for (auto _ : state) {
        if (changingTexts)
            for (std::size_t i = 0; i < 10; ++i) labels[i]->SetText(std::to_string(1000 * frame + static_cast<int>(i)));
        const double draw = TimedDraw(scene, application.GetWorld(), target->Renderer());
        state.SetIterationTime(draw);
        seconds += draw;
        ++frame;
    }
    state.counters["fps"] = static_cast<double>(state.iterations()) / seconds;
}
BENCHMARK(BM_DrawRestaurantScene)
    ->ArgNames({"height", "texts"})
    ->Args({960, 0})
    ->Args({960, 1})
    ->Args({1920, 0})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_DrawGameScene(benchmark::State& state) {
    const int height = static_cast<int>(state.range(0));
    const std::filesystem::path data = benchsupport::FreshDataFolder("quillory_bench_sdl_render");
    framework::Log::SetStderrLevel(framework::LogLevel::Error);
    engine::Random::Seed(7);
    {
        engine::Application application;
        backends::HeadlessBackend backend(application);
        const auto session = benchsupport::CreateSession(state, application, data);
        if (session == nullptr || !benchsupport::PlayUntilBusy(state, backend, *session)) return;

        const framework::FolderAssetSource assets(QUILLORY_SOURCE_ASSETS);
        const std::unique_ptr<backends::OffscreenTarget> target = MakeTarget(height);
        backends::SceneRenderer scene(target->Renderer(), assets);
        for (int i = 0; i < kWarmUpDraws; ++i) {
            backend.Step();
            scene.Draw(application.GetWorld());
        }
        double seconds = 0;
        for (auto _ : state) {
            backend.Step();
            const double draw = TimedDraw(scene, application.GetWorld(), target->Renderer());
            state.SetIterationTime(draw);
            seconds += draw;
        }
        state.counters["fps"] = static_cast<double>(state.iterations()) / seconds;
    }
    framework::Log::SetStderrLevel(framework::LogLevel::Info);
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_DrawGameScene)->ArgName("height")->Arg(960)->Arg(1920)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
