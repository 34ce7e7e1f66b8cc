// Config load requests.
#include "game/core/config_extension.h"

#include "framework/log.h"
#include "game/core/asset_utility.h"
#include "game/core/constant.h"

namespace Quillory {

// Checks a config name, derives its asset path and hands both to the config component with the
// fixed config priority.
void ConfigExtension::LoadConfig(framework::ConfigComponent& configComponent, const std::string& configName,
                                 std::any userData) {
    if (configName.empty()) {
        framework::Log::Warning("Config name is invalid.");
        return;
    }
    // userData is a by-value parameter, so moving it on here avoids a second copy of the std::any.
    configComponent.LoadConfig(configName, AssetUtility::GetConfigAsset(configName),
                               Constant::AssetPriority::ConfigAsset, std::move(userData));
}

}  // namespace Quillory
