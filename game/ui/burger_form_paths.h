// The object names, paths and tween ids the burger dialog looks up in its template and in its material item
// template (beside the references the template sets in the form's fields). tools/ui/forms/burger_form.py
// writes them; the content test checks them.
#pragma once

#include <string_view>

namespace Quillory::BurgerFormPaths {

// Under the form's root: the level-up button (the tutorial's hand points at it).
inline constexpr std::string_view LevelUpButton = "Panel_Frame/Image_Button_Levelup/Button";
// The label child of the level-up, no-coin and disabled buttons.
inline constexpr std::string_view ButtonLabel = "Text";
// Child of the picture's container: the flash of a new material.
inline constexpr std::string_view Flash = "Image_Flash";
// Below the root of a material item (the template the form's field MatItem names).
inline constexpr std::string_view MatImage = "Image_adds_background/Image_Materail";
inline constexpr std::string_view MatLocked = "Image_adds_background/Image_locked";
inline constexpr std::string_view MatStar = "Image_star";
inline constexpr std::string_view MatStarLock = "Image_star_lock";
inline constexpr std::string_view MatName = "Text_Name";
inline constexpr std::string_view MatValue = "Text_Value";

namespace Tween {
// On the form and below it: the opening and the closing of the dialog.
inline constexpr std::string_view ShadowIn = "Shadow_In";
inline constexpr std::string_view FrameIn = "Frame_In";
inline constexpr std::string_view FrameOut = "Frame_Out";
inline constexpr std::string_view ShadowOut = "Shadow_Out";
// On the next star's object: a level-up reached a new star.
inline constexpr std::string_view StarZoom = "Star_Zoom";
// On the price label's object: every level-up.
inline constexpr std::string_view LevelUp = "Level_Up";
// On a material item's root: the material was unlocked.
inline constexpr std::string_view Unlock = "Unlock";
// On the flash under the picture's container: with an unlocked material.
inline constexpr std::string_view FlashIn = "Flash_In";
}  // namespace Tween

}  // namespace Quillory::BurgerFormPaths
