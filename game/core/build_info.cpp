// JSON reading of the build description and the version reply.
#include "game/core/build_info.h"

namespace Quillory {

void from_json(const nlohmann::json& json, BuildInfo& info) {
    json.at("GameVersion").get_to(info.GameVersion);
    json.at("InternalGameVersion").get_to(info.InternalGameVersion);
    json.at("CheckVersionUrl").get_to(info.CheckVersionUrl);
}

void from_json(const nlohmann::json& json, VersionInfo& info) {
    json.at("ForceGameUpdate").get_to(info.ForceGameUpdate);
    json.at("LatestGameVersion").get_to(info.LatestGameVersion);
    json.at("GameUpdateUrl").get_to(info.GameUpdateUrl);
}

}  // namespace Quillory
