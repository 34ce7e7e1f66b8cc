// The build description read at start-up and the reply format of a version check (JSON, keys named as
// the fields).
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace Quillory {

struct BuildInfo {
    std::string GameVersion;
    int InternalGameVersion = 0;
    std::string CheckVersionUrl;
};

struct VersionInfo {
    bool ForceGameUpdate = false;
    std::string LatestGameVersion;
    std::string GameUpdateUrl;
};

// Every key is required with its JSON type; a missing key or a wrong type throws.
void from_json(const nlohmann::json& json, BuildInfo& info);
void from_json(const nlohmann::json& json, VersionInfo& info);

}  // namespace Quillory
