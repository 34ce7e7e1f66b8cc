// The entry object's look-up of the game's own components. GameEntry sits at the bottom of the game and
// cannot see the types of the save data and the host bridge, so their look-up lives here, with the rest of
// the start-up wiring.
#include "framework/framework_registry.h"
#include "game/core/build_data_component.h"
#include "game/core/game_entry.h"
#include "game/data/persistent_data_component.h"
#include "game/host/mobile_sdk_component.h"

namespace Quillory {

void GameEntry::InitCustomComponents(const framework::FrameworkRegistry& registry) {
    s_BuildData = registry.GetComponent<BuildDataComponent>();
    s_PersistentData = registry.GetComponent<PersistentDataComponent>();
    s_MobileSDK = registry.GetComponent<MobileSDKComponent>();
}

}  // namespace Quillory
