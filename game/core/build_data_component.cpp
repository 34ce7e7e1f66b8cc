// Reading of the build description.
#include "game/core/build_data_component.h"

#include "framework/log.h"
#include "game/core/localization/json_helper.h"

namespace Quillory {

// Turns JSON text handed in beforehand into the build description: the setter only stores the text
// and its asset name, so it must run before InitBuildInfo for there to be anything to parse.
void BuildDataComponent::SetBuildInfoTextAsset(std::optional<std::string> text, std::string assetName) {
    m_BuildInfoTextAsset = std::move(text);
    m_BuildInfoAssetName = std::move(assetName);
}

void BuildDataComponent::InitBuildInfo() {
    if (!m_BuildInfoTextAsset || m_BuildInfoTextAsset->empty()) {
        framework::Log::Info("Build info can not be found or empty.");
        return;
    }
    try {
        // A missing key or wrong type throws before the assignment, so m_BuildInfo keeps whatever
        // value it had.
        m_BuildInfo = JsonHelper::ToObject<Quillory::BuildInfo>(*m_BuildInfoTextAsset);
    } catch (const nlohmann::json::exception& error) {
        framework::Log::Warning("Parse build info failure. Build info '{0}': {1}", m_BuildInfoAssetName, error.what());
    }
}

}  // namespace Quillory
