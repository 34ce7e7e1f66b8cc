// The dictionary load request of the game.
#pragma once

#include <any>
#include <string>

#include "framework/localization_component.h"

namespace Quillory {

class LocalizationExtension {
public:
    // Loads the dictionary of that name in the current language; an empty name is refused with a warning.
    static void LoadDictionary(framework::LocalizationComponent& localizationComponent,
                               const std::string& dictionaryName, std::any userData);
};

}  // namespace Quillory
