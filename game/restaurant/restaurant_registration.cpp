// The restaurant's types in the component registry: the entity logic by the names of EntityExtension, the
// components that the scene adds to its objects or that templates name.
#include "game/restaurant/restaurant_registration.h"

#include <string>

#include "engine/type_registry.h"
#include "game/data/entity_extension.h"
#include "game/restaurant/animation_play.h"
#include "game/restaurant/boss.h"
#include "game/restaurant/boss_demand.h"
#include "game/restaurant/click_detector.h"
#include "game/restaurant/customer.h"
#include "game/restaurant/flag.h"
#include "game/restaurant/game_background.h"
#include "game/restaurant/hamburg_resource_base.h"
#include "game/restaurant/line_conveyor.h"
#include "game/restaurant/main_conveyor.h"
#include "game/restaurant/plate.h"
#include "game/restaurant/way_path.h"
#include "game/restaurant/work_station.h"

namespace Quillory {

// Binds names to component classes, so that code or templates holding only a name can get the
// matching type. It has to run before the first such lookup. Each name must equal the one used by
// whoever asks for it.
void RegisterRestaurantTypes() {
    using engine::RegisterComponent;
    RegisterComponent<GameBackground>(std::string(EntityExtension::GameBackgroundLogic));
    RegisterComponent<Plate>(std::string(EntityExtension::PlateLogic));
    RegisterComponent<Flag>(std::string(EntityExtension::FlagLogic));
    // The base and its two subclasses need separate names: Plate::OnChildShown tells them apart by
    // type. A bottom bun created as the base class would get the height of an ordinary part, and a
    // top bun would be expected to have the make tween.
    RegisterComponent<HamBurgResourceBase>(std::string(EntityExtension::HamBurgResourceBaseLogic));
    RegisterComponent<HamburgTop>(std::string(EntityExtension::HamburgTopLogic));
    RegisterComponent<HamburgBottom>(std::string(EntityExtension::HamburgBottomLogic));
    RegisterComponent<Customer>(std::string(EntityExtension::CustomerLogic));
    RegisterComponent<Boss>(std::string(EntityExtension::BossLogic));
    // From here on the names are literals, so changing one means changing the places that use it.
    RegisterComponent<BossDemand>("Quillory.BossDemand");
    RegisterComponent<LineConveyor>("Quillory.LineConveyor");
    RegisterComponent<MainConveyor>("Quillory.MainConveyor");
    RegisterComponent<WorkStation>("Quillory.WorkStation");
    RegisterComponent<WayPath>("Quillory.WayPath");
    RegisterComponent<ClickDetector>("ClickDetector");
    RegisterComponent<Hamburg::AnimationPlay>("Hamburg.AnimationPlay");
}

}  // namespace Quillory
