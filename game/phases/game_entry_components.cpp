// The entry object's look-up of the game's own components. It lives here rather than beside the rest of
// GameEntry because only this folder may see the types of the save data and the host bridge.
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
