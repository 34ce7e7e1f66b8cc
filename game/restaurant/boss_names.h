// The names a boss challenge looks up in the content written by tools/scene/make_scene.py: the boss's
// templates (Boss/Boss<scene>_Small<n>, Boss/Boss<scene>_Big) with their tweens and objects, the scene-wide
// tweens of the restaurant's back image, the end effects, the VIP plates' burger picture and the task panel
// of a challenge customer. The code and the tests take every one of these names from here.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Quillory::BossNames {

// ---- the boss ------------------------------------------------------------------------------------------

// Its entrance (the first tween of that id among its objects); its completion seats the boss.
inline constexpr std::string_view VipInTween = "VIP_In";
// A regular boss's defeat, on the boss object itself.
inline constexpr std::string_view LoseTween = "Lose";
// A final boss's defeat: the particle object among its children.
inline constexpr std::string_view LoseStars = "P_stars_looping";
// Objects a presentation may have switched on; the hide switches them off where they exist.
inline constexpr std::array<std::string_view, 3> PresentationObjects = {"Head/Face/Eye/Fire_L", "Head/Face/Eye/Fire_R",
                                                                        "Head/Face/Mouth/Lose"};
// The child with the boss's picture.
inline constexpr std::string_view Figure = "Figure";

// ---- the restaurant's back image (ScenePaths::BackImage) -------------------------------------------------

inline constexpr std::string_view BossInTween = "Boss_In";
// A final boss's thunder, after "Boss_In".
inline constexpr std::string_view BossThunderTween = "Boss_Thunder";
inline constexpr std::string_view BossWinTween = "Boss_Win";

// ---- effects (templates below Effect/) -------------------------------------------------------------------

inline constexpr std::string_view GameEndEffect = "P_GameEnd";
// Only after a final boss.
inline constexpr std::string_view GameEndLineEffect = "P_GameEnd_Line";

// ---- the VIP plates --------------------------------------------------------------------------------------

// The picture of the scene's first super burger on a VIP plate (Item/Boss_SuperBurger_<scene id>).
inline std::string VipBurgerAsset(int sceneId) { return "Boss_SuperBurger_" + std::to_string(sceneId); }

// ---- the task panel of a challenge customer (Effect/Boss_Demand, CustomerNames::BossDemandEffect) --------

// Objects the panel's BossDemand refers to, below the panel.
inline constexpr std::string_view DemandBurgerPanel = "Canvas/Panel_Burger";
inline constexpr std::string_view DemandGoldenPanel = "Canvas/Panel_Golden";
// The panels of the star counts 2 to 5.
inline constexpr std::array<std::string_view, 4> DemandStarPanels = {"Canvas/Panel_Star2", "Canvas/Panel_Star3",
                                                                     "Canvas/Panel_Star4", "Canvas/Panel_Star5"};
inline constexpr std::string_view DemandSlider = "Canvas/Slider_Count";
inline constexpr std::string_view DemandText = "Canvas/Text_Progress";

}  // namespace Quillory::BossNames
