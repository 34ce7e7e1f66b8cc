// The burger pictures (Entities/UIBurger) are world-space sprite trees made for the station boards; a dialog
// under a screen-space canvas shows each of their sprites as a UI image of the same sprite, size and place.
#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace Quillory {

// Turns every sprite below the picture into a UI image (the template's units are canvas pixels) and switches
// its sprite renderer off.
void ShowSpritesAsImages(engine::GameObject* picture);

}  // namespace Quillory
