// Editing and reading the per-device quality table.
#include "game/core/device_model_config.h"

#include <stdexcept>
#include <string>

namespace Quillory {

// Keeps device entries in a vector edited by position and answers quality look-ups by scanning
// from the front, so entry order decides between entries that share a name.
void DeviceModelConfig::NewDeviceModel() { m_DeviceModels.emplace_back(); }

void DeviceModelConfig::RemoveDeviceModelAt(int index) {
    if (index < 0 || index >= static_cast<int>(m_DeviceModels.size())) {
        throw std::out_of_range("Device model index " + std::to_string(index) + " is out of range (" +
                                std::to_string(m_DeviceModels.size()) + " entries).");
    }
    // Entries behind the removed one move down by one: after removing index 1 of three, the old
    // index 2 is index 1.
    m_DeviceModels.erase(m_DeviceModels.begin() + index);
}

QualityLevelType DeviceModelConfig::GetDefaultQualityLevel(std::string_view deviceModelName) const {
    for (const DeviceModel& model : m_DeviceModels) {
        if (model.ModelName() == deviceModelName) return model.QualityLevel();
    }
    return QualityLevelType::Fastest;
}

}  // namespace Quillory
