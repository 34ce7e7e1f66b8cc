// The names a customer looks up in its templates (ShortCustomer, TallCustomer, VipCustomer<n>) and in the
// effects it shows (written by tools/scene/make_scene.py): the look slots, the VIP's figure, the tweens, the
// demand bubble with its icons, and the coin label. The code and the tests take every one of these names
// from here.
#pragma once

#include <array>
#include <string_view>

namespace Quillory::CustomerNames {

// ---- look slots of a common customer (a sprite renderer each) -----------------------------------------

inline constexpr std::string_view FaceSlot = "Head/Face";
inline constexpr std::string_view EyeSlot = "Head/Face/Eye";
inline constexpr std::string_view EyeBrowSlot = "Head/Face/Eyebow";
inline constexpr std::string_view MouthSlot = "Head/Face/Mouth";
inline constexpr std::string_view GlassesSlot = "Head/Face/Glasses";
inline constexpr std::string_view HairFrontSlot = "Head/HairFront";
inline constexpr std::string_view HairBackSlot = "Head/HairBack";
inline constexpr std::string_view HeadWearSlot = "Head/HeadDecoration";
inline constexpr std::string_view BodySlot = "Body/BodyMain";
inline constexpr std::string_view ClothesSlot = "Body/Clothes";
inline constexpr std::string_view TrousersSlot = "Body/Trousers";
inline constexpr std::string_view NecklessSlot = "Body/Neckless";
inline constexpr std::array<std::string_view, 12> LookSlots = {
    FaceSlot,     EyeSlot,      EyeBrowSlot, MouthSlot,   GlassesSlot,  HairFrontSlot,
    HairBackSlot, HeadWearSlot, BodySlot,    ClothesSlot, TrousersSlot, NecklessSlot,
};

// ---- a VIP customer --------------------------------------------------------------------------------------

// The child with the VIP's picture.
inline constexpr std::string_view VipFigure = "Figure";
inline constexpr std::string_view VipInTween = "VIP_In";

// ---- the demand bubble (Effect/Burger_Demand) and the boss's task panel (Effect/Boss_Demand) -------------

inline constexpr std::string_view BurgerDemandEffect = "Burger_Demand";
inline constexpr std::string_view BossDemandEffect = "Boss_Demand";
inline constexpr std::string_view DemandZoomInTween = "Demand_ZoomIn";
inline constexpr std::string_view DemandFinishTween = "Demand_Finish";
inline constexpr std::string_view DemandZoomOutTween = "Demand_ZoomOut";
// The row the icons are made under, and the icon (UI/UIItems/Panel_Item) with its check mark.
inline constexpr std::string_view DemandIconParent = "Canvas/Panel_Demand";
inline constexpr std::string_view DemandIconItem = "Panel_Item";
inline constexpr std::string_view DemandIconFinished = "Image_Finish";

// ---- the coin label (Effect/Burger_Point) ----------------------------------------------------------------

inline constexpr std::string_view BurgerPointEffect = "Burger_Point";
inline constexpr std::string_view PointInTween = "Point_In";
// It plays itself after a second; the label is destroyed when it completes.
inline constexpr std::string_view PointZoomOutTween = "Point_ZoomOut";

}  // namespace Quillory::CustomerNames
