// DeviceModelConfig: the per-device table of default quality levels, edited as data. The launch phase takes
// the quality level from the settings instead; nothing in the game reads this table.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "game/core/device_model.h"

namespace Quillory {

class DeviceModelConfig {
public:
    explicit DeviceModelConfig(std::vector<DeviceModel> deviceModels = {}) : m_DeviceModels(std::move(deviceModels)) {}

    std::vector<DeviceModel> GetDeviceModels() const { return m_DeviceModels; }
    // Appends an empty entry.
    void NewDeviceModel();
    // Throws std::out_of_range naming the index and the entry count when there is no such entry.
    void RemoveDeviceModelAt(int index);
    // The level of the first entry whose ModelName is the device's model name, else Fastest.
    QualityLevelType GetDefaultQualityLevel(std::string_view deviceModelName) const;

private:
    std::vector<DeviceModel> m_DeviceModels;
};

}  // namespace Quillory
