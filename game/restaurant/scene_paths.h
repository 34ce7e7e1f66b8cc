// The names the restaurant scene looks up in its template (GameBackground_<n>, written by
// tools/scene/make_scene.py): the object paths the scene binds, the boards and the objects of each station,
// the tweens and chef clips played on them, the scene's effects, and the seats. The code and the tests
// take every one of these names from here.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace Quillory::ScenePaths {

inline constexpr int WorkStationCount = 6;

// ---- below the scene entity (GameObject::Find matches a path at the end of an object's path) ----------

inline constexpr std::string_view VerticalConveyor = "MainConvoyer/Convoyer_Vertical_Main";
inline constexpr std::string_view TopLeftConveyor =
    "TopSell/ConveyorTable_Left/Convoyer_Horizontal_Left/Convoyer_Horizontal_Left_Main";
inline constexpr std::string_view TopRightConveyor =
    "TopSell/ConveyorTable_Left/Convoyer_Horizontal_Right/Convoyer_Horizontal_Right_Main";
inline constexpr std::string_view BackImage = "Background/BackImage";
// The decoration whose presses count for the flag-click achievement.
inline constexpr std::string_view FlagDecoration = "Decorations/Flag";
// The parent of station i's work table, line belt and board: rows Line1 to Line3, left then right.
inline constexpr std::array<std::string_view, WorkStationCount> StationParents = {
    "Line1/Left", "Line1/Right", "Line2/Left", "Line2/Right", "Line3/Left", "Line3/Right",
};

// ---- below a station's parent -------------------------------------------------------------------------

inline constexpr std::string_view WorkTable = "WorkTable";
inline constexpr std::string_view LineBelt = "ConveyorTable/Convoyer";
inline constexpr std::string_view BoardBackground = "Board/Board_BG";
inline constexpr std::string_view BoardButton = "Board/Board_BG/Canvas/Button_OpenData";
inline constexpr std::string_view LockedPanel = "Board/Board_BG/Locked";
inline constexpr std::string_view LockedText = "Board/Board_BG/Locked/Text";
inline constexpr std::string_view OpenPanel = "Board/Board_BG/Open";
inline constexpr std::string_view OpenText = "Board/Board_BG/Open/Text";
inline constexpr std::string_view UnlockPanel = "Board/Board_BG/Unlock";
inline constexpr std::string_view StarLabel = "Board/Board_BG/Unlock/Board_Lable";
inline constexpr std::string_view LevelText = "Board/Board_BG/Unlock/Text_level";
inline constexpr std::string_view BurgerModelParent = "Board/Board_BG/Unlock/Image_Burger";
inline constexpr std::string_view LevelUpTip = "Board/Tips_LevelUp";

// ---- below a work table -------------------------------------------------------------------------------

inline constexpr std::string_view Chef = "Chief";
inline constexpr std::string_view ClosedCover = "S_WorkTableClosed_BG";
// The chef's first tween: it comes in when its station is unlocked.
inline constexpr std::string_view ChefInTween = "Chief_In";
inline constexpr std::string_view ClosedCoverOpenTween = "WorkTable_In";
// The chef's clips, suffixed "_<scene id>" from scene 2 on. The chef's body and face objects below Chef
// are named after their making clips, with the same suffix.
inline constexpr std::string_view ChefMakeBodyClip = "C_makebody";
inline constexpr std::string_view ChefHurryBodyClip = "C_hurrybody";
inline constexpr std::string_view ChefFreeBodyClip = "C_freebody";
inline constexpr std::string_view ChefMakeFaceClip = "C_makeface";
inline constexpr std::string_view ChefHurryFaceClip = "C_hurryface";
inline constexpr std::string_view ChefFreeFaceClip = "C_freetime";

// ---- the scene's effects (templates below Effect/) ---------------------------------------------------

inline constexpr std::string_view BurgerOutEffect = "P_BurgerClear";
inline constexpr std::string_view TouchEffect = "P_Touch";
inline constexpr std::string_view TouchSceneEffect = "P_Touch_Scene";

// ---- seats ---------------------------------------------------------------------------------------------

inline constexpr int SeatCount = 7;
// The seat served straight from the top of the vertical conveyor (a VIP customer or the boss); seats below
// it lie on the top-left conveyor, seats above it on the top-right one.
inline constexpr int VipSeat = 3;
inline constexpr std::array<int, SeatCount - 1> CommonSeats = {0, 1, 2, 4, 5, 6};

// "parent/child"; either side may itself be a path.
inline std::string Join(std::string_view parent, std::string_view child) {
    std::string path(parent);
    path += '/';
    path += child;
    return path;
}

// The path of an object below station i's parent, such as StationPath(0, WorkTable) = "Line1/Left/WorkTable".
inline std::string StationPath(int station, std::string_view below) {
    return Join(StationParents.at(static_cast<std::size_t>(station)), below);
}

}  // namespace Quillory::ScenePaths
