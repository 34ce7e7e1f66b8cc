// Dictionary load requests.
#include "game/core/localization/localization_extension.h"

#include "framework/log.h"
#include "game/core/asset_utility.h"
#include "game/core/constant.h"

namespace Quillory {

// Turns a dictionary name into its asset and passes that to the localization component with the
// dictionary load priority and the caller's user data, which is moved on. An empty name stops
// before an asset is built from it.
void LocalizationExtension::LoadDictionary(framework::LocalizationComponent& localizationComponent,
                                           const std::string& dictionaryName, std::any userData) {
    if (dictionaryName.empty()) {
        framework::Log::Warning("Dictionary name is invalid.");
        return;
    }
    localizationComponent.LoadDictionary(dictionaryName, AssetUtility::GetDictionaryAsset(dictionaryName),
                                         Constant::AssetPriority::DictionaryAsset, std::move(userData));
}

}  // namespace Quillory
