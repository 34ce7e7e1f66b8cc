// The config service: loads config assets (text lines "name<TAB>value"; "#" comment lines and empty lines
// skipped) through the resource service, reports each load with a success or failure event, and answers
// typed reads of the values.
#pragma once

#include <any>
#include <map>
#include <string>

#include "framework/event_pool.h"
#include "framework/framework_component.h"
#include "framework/resource_component.h"

namespace framework {

class LoadConfigSuccessEventArgs : public GameEventArgsOf<LoadConfigSuccessEventArgs> {
public:
    const std::string& ConfigName() const { return m_ConfigName; }
    const std::string& ConfigAssetName() const { return m_ConfigAssetName; }
    float Duration() const { return m_Duration; }
    const std::any& UserData() const { return m_UserData; }

private:
    friend class ConfigComponent;
    std::string m_ConfigName;
    std::string m_ConfigAssetName;
    float m_Duration = 0;
    std::any m_UserData;
};

class LoadConfigFailureEventArgs : public GameEventArgsOf<LoadConfigFailureEventArgs> {
public:
    const std::string& ConfigName() const { return m_ConfigName; }
    const std::string& ConfigAssetName() const { return m_ConfigAssetName; }
    const std::string& ErrorMessage() const { return m_ErrorMessage; }
    const std::any& UserData() const { return m_UserData; }

private:
    friend class ConfigComponent;
    std::string m_ConfigName;
    std::string m_ConfigAssetName;
    std::string m_ErrorMessage;
    std::any m_UserData;
};

class ConfigComponent : public FrameworkComponent {
public:
    ConfigComponent(ResourceComponent& resource, EventPool& events) : m_Resource(resource), m_Events(events) {}

    // The outcome arrives as an event in a later update. A bad line, or a name already held, fails the
    // whole config and adds none of its values.
    void LoadConfig(const std::string& configName, const std::string& configAssetName, int priority,
                    std::any userData = {});

    bool HasConfig(const std::string& name) const { return m_Values.count(name) != 0; }
    // A value absent, or not of the asked type (logged as a warning), gives the default.
    bool GetBool(const std::string& name, bool defaultValue = false) const;
    int GetInt(const std::string& name, int defaultValue = 0) const;
    float GetFloat(const std::string& name, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& name, const std::string& defaultValue = {}) const;

private:
    // Empty on success, else the error naming the asset and the line.
    std::string Parse(const std::string& assetName, const std::string& text);
    void Fire(const std::string& configName, const std::string& assetName, const std::string& error, float duration,
              const std::any& userData);

    ResourceComponent& m_Resource;
    EventPool& m_Events;
    std::map<std::string, std::string> m_Values;
};

}  // namespace framework
