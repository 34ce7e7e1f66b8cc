// Turns a config name into a load request of the config service.
#pragma once

#include <any>
#include <string>

#include "framework/config_component.h"

namespace Quillory {

class ConfigExtension {
public:
    // An empty name is refused with a warning and nothing is loaded.
    static void LoadConfig(framework::ConfigComponent& configComponent, const std::string& configName,
                           std::any userData);
};

}  // namespace Quillory
