// The object names, paths and tween ids the main screen looks up in its template (beside the references the
// template sets in the form's fields). tools/ui/make_forms.py writes them; the content test checks them.
#pragma once

#include <string_view>

namespace Quillory::GameFormPaths {

// Among the children of the level slider's parent: the level-up button, shown in the slider's place once
// the score reaches the next level.
inline constexpr std::string_view LevelUpButton = "Image_Button";
// Child of the scene-switch button: its badge.
inline constexpr std::string_view SwitchTipImage = "Image_Tips";
// Under the parent of each upgrade line's container: the "maximum reached" plate and the lock label (the
// text's grandparent is the lock object, "Close_Image").
inline constexpr std::string_view MaxPanel = "Panel_Max";
inline constexpr std::string_view LockText = "Close_Image/Image_lock/Text";
// Under each upgrade line's slider: the flash of a new tier.
inline constexpr std::string_view UpgradeFlash = "Image_Upgrade";
// Under the boss panel: the panel of the boss's remaining target.
inline constexpr std::string_view BossDataPanel = "Panel_Top_Data/Panel";
// The button inside the collection entrance.
inline constexpr std::string_view CollectionButton = "Button_Collection";

namespace Tween {
// On the top frame: plays on open and after a scene switch.
inline constexpr std::string_view TopFrameIn = "TopFrame_In";
// On the icon under the coin and the diamond label: a gain.
inline constexpr std::string_view ResourceZoom = "Resource_Zoom";
// On each slider's flash: the line reached a new tier.
inline constexpr std::string_view ColorIn = "Color_In";
// On each guide hand.
inline constexpr std::string_view GuideIn = "Guide_In";
// The containers' guide zooms, each played as "<id>0" and "<id>1".
inline constexpr std::string_view PriceGuideZoom = "Burger_Guide_Zoom";
inline constexpr std::string_view SpeedGuideZoom = "Speed_Guide_Zoom";
inline constexpr std::string_view CustomerGuideZoom = "Customer_Guide_Zoom";
// The ad offer: below its container, and on each of its two pictures.
inline constexpr std::string_view BonusAdIn = "BonusAD_In";
inline constexpr std::string_view BonusAdOut = "BonusAD_Out";
inline constexpr std::string_view ColorChange = "Color_Change";
// On the earning-boost panel: the boost ran out.
inline constexpr std::string_view EarningOut = "earning2x_Out";
// The challenge's door transition: on the transition panel itself, and on its two doors.
inline constexpr std::string_view DoorIn = "Door_In";
inline constexpr std::string_view DoorOut = "Door_Out";
inline constexpr std::string_view LeftDoorIn = "LeftDoor_In";
inline constexpr std::string_view RightDoorIn = "RightDoor_In";
// The boss panel: its two frames, the clock running low, the time-up label, a hit on the boss's target.
inline constexpr std::string_view BottomFrameIn = "BottomFrame_In";
inline constexpr std::string_view TimeOut = "Time_Out";
inline constexpr std::string_view TimeUpZoom = "TimeUp_Zoom";
inline constexpr std::string_view BloodOut = "Blood_Out";
}  // namespace Tween

}  // namespace Quillory::GameFormPaths
