// The game's build-data service: reads the build description from its JSON text asset when the launch
// phase starts. A missing, empty or unreadable text is logged and leaves BuildInfo empty.
#pragma once

#include <optional>
#include <string>

#include "framework/framework_component.h"
#include "game/core/build_info.h"

namespace Quillory {

class BuildDataComponent : public framework::FrameworkComponent {
public:
    // The text asset and its asset name (for messages); none when the build has no build info.
    void SetBuildInfoTextAsset(std::optional<std::string> text, std::string assetName);
    void InitBuildInfo();
    const std::optional<Quillory::BuildInfo>& BuildInfo() const { return m_BuildInfo; }

private:
    std::optional<std::string> m_BuildInfoTextAsset;
    std::string m_BuildInfoAssetName;
    std::optional<Quillory::BuildInfo> m_BuildInfo;
};

}  // namespace Quillory
