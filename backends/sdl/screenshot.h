// A screenshot of the world as it stands: drawn off-screen at the screen's size (engine::Screen) with a
// fresh scene renderer and written as PNG.
#pragma once

#include <string>

#include "framework/language.h"
#include "framework/resource_component.h"

namespace engine {
class World;
}

namespace backends {

// False with the cause (naming the file) when the image cannot be drawn or written.
bool WriteScreenshot(const engine::World& world, const framework::IAssetSource& assets, framework::Language language,
                     const std::string& file, std::string& error);

}  // namespace backends
