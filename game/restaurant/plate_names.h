// The names the plate looks up in its own, the parts' and the flag's templates (Item/, written by
// tools/scene/make_scene.py) and in the content: the make tween, the effects, the golden border material and
// its glow parameter, and the container the plate stacks the parts in. The code and the tests take every
// one of these names from here.
#pragma once

#include <string_view>

namespace Quillory::PlateNames {

// The stack's container, a child the plate creates.
inline constexpr std::string_view Container = "Cont";
// On the plate and on every part but the top bun 101; the plate restarts it on show and on every part it
// stacks.
inline constexpr std::string_view BurgerMakeTween = "Burger_Make";
// Effects (templates below Effect/): under the plate when it leaves its station, and the sparkle of a golden
// burger.
inline constexpr std::string_view ReleaseEffect = "P_Release_Plate";
inline constexpr std::string_view PerfectEffect = "P_Burger_Perfect";
inline constexpr std::string_view BorderMaterial = "Assets/Game/Materials/BurgerBorder.mat";
inline constexpr std::string_view GlowStrengthParameter = "_GlowStrength";

}  // namespace Quillory::PlateNames
