// Off-screen drawing of one frame to a PNG file.
#include "backends/sdl/screenshot.h"

#include <stdexcept>

#include "backends/sdl/offscreen_target.h"
#include "backends/sdl/scene_renderer.h"
#include "engine/camera.h"

namespace backends {

// Draws one frame of the world onto an off-screen target with a scene renderer of its own and
// saves it as PNG; a std::runtime_error on the way ends as a false return with the cause in error.
bool WriteScreenshot(const engine::World& world, const framework::IAssetSource& assets, framework::Language language,
                     const std::string& file, std::string& error) {
    try {
        OffscreenTarget target(engine::Screen::Width(), engine::Screen::Height());
        SceneRenderer scene(target.Renderer(), assets);
        scene.SetLanguage(language);
        scene.Draw(world);
        return target.SavePng(file, error);
    } catch (const std::runtime_error& failure) {
        error = "cannot write the screenshot '" + file + "': " + failure.what();
        return false;
    }
}

}  // namespace backends
