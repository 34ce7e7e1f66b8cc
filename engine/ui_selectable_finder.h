// Finding a UI control by the names on its path, as an input script presses it: the first active,
// interactable Selectable (in tree order: roots in creation order, children in order) whose object's path of
// names, joined by "/", ends with the given names, and the screen point at the centre of its rectangle.
#pragma once

#include <optional>
#include <string_view>

#include "engine/math.h"

namespace engine {

class Selectable;
class World;

// "Panel_Level/Image_Button" matches X/Panel_Level/Image_Button but not X/MyPanel_Level/Image_Button; null
// when no such control is there (or the path holds no name).
Selectable* FindSelectable(const World& world, std::string_view path);

// The centre of the control's rectangle in screen pixels (origin bottom-left): its world position under a
// screen-space canvas, through the main camera under a world-space one. None when it is placed in world
// space and no camera is there.
std::optional<Vector2> ScreenCentre(const Selectable& control);

}  // namespace engine
