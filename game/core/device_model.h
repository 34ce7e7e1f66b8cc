// DeviceModel: one entry of the per-device table of default quality levels.
#pragma once

#include <string>
#include <utility>

namespace Quillory {

// Ties a device name and a model name to a quality level in a small value type that is filled at
// construction and has no setters.
enum class QualityLevelType { Fastest = 0, Fast = 1, Simple = 2, Good = 3, Beautiful = 4, Fantastic = 5 };

class DeviceModel {
public:
    DeviceModel() = default;
    // The strings are taken by value and moved into the fields, so temporaries are not copied.
    DeviceModel(std::string deviceName, std::string modelName, QualityLevelType qualityLevel)
        : m_DeviceName(std::move(deviceName)), m_ModelName(std::move(modelName)), m_QualityLevel(qualityLevel) {}

    const std::string& DeviceName() const { return m_DeviceName; }
    const std::string& ModelName() const { return m_ModelName; }
    QualityLevelType QualityLevel() const { return m_QualityLevel; }

private:
    std::string m_DeviceName;
    std::string m_ModelName;
    // A default-constructed entry has empty names and this lowest level.
    QualityLevelType m_QualityLevel = QualityLevelType::Fastest;
};

}  // namespace Quillory
