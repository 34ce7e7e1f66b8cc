// The localization service: the current language, the raw strings by key (a key is added once; empty
// keys are refused) and the loading of dictionary assets as text, parsed by the helper the game supplies,
// with success and failure events.
#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>

#include "framework/event_pool.h"
#include "framework/framework_component.h"
#include "framework/language.h"
#include "framework/resource_component.h"

namespace framework {

class LocalizationComponent;

// Parses one dictionary text into the service's raw strings; false when the text is refused.
class ILocalizationHelper {
public:
    virtual ~ILocalizationHelper() = default;
    virtual bool ParseDictionary(LocalizationComponent& localization, const std::string& dictionaryText,
                                 const std::any& userData) = 0;
};

class LoadDictionarySuccessEventArgs : public GameEventArgsOf<LoadDictionarySuccessEventArgs> {
public:
    const std::string& DictionaryName() const { return m_DictionaryName; }
    const std::string& DictionaryAssetName() const { return m_DictionaryAssetName; }
    float Duration() const { return m_Duration; }
    const std::any& UserData() const { return m_UserData; }

private:
    friend class LocalizationComponent;
    std::string m_DictionaryName;
    std::string m_DictionaryAssetName;
    float m_Duration = 0;
    std::any m_UserData;
};

class LoadDictionaryFailureEventArgs : public GameEventArgsOf<LoadDictionaryFailureEventArgs> {
public:
    const std::string& DictionaryName() const { return m_DictionaryName; }
    const std::string& DictionaryAssetName() const { return m_DictionaryAssetName; }
    const std::string& ErrorMessage() const { return m_ErrorMessage; }
    const std::any& UserData() const { return m_UserData; }

private:
    friend class LocalizationComponent;
    std::string m_DictionaryName;
    std::string m_DictionaryAssetName;
    std::string m_ErrorMessage;
    std::any m_UserData;
};

class LocalizationComponent : public FrameworkComponent {
public:
    LocalizationComponent(ResourceComponent& resource, EventPool& events) : m_Resource(resource), m_Events(events) {}

    framework::Language Language() const { return m_Language; }
    void SetLanguage(framework::Language language) { m_Language = language; }

    // The helper stays owned by the caller.
    void SetLocalizationHelper(ILocalizationHelper* helper) { m_Helper = helper; }

    // The outcome arrives as an event in a later update.
    void LoadDictionary(const std::string& dictionaryName, const std::string& dictionaryAssetName, int priority,
                        std::any userData = {});

    bool AddRawString(const std::string& key, const std::string& value);
    bool HasRawString(const std::string& key) const { return m_RawStrings.count(key) != 0; }
    std::optional<std::string> GetRawString(const std::string& key) const;
    bool RemoveRawString(const std::string& key) { return m_RawStrings.erase(key) != 0; }

private:
    void OnLoaded(const std::string& dictionaryName, const std::string& assetName, const std::string& text,
                  float duration, const std::any& userData);
    void FireFailure(const std::string& dictionaryName, const std::string& assetName, const std::string& error,
                     const std::any& userData);

    ResourceComponent& m_Resource;
    EventPool& m_Events;
    ILocalizationHelper* m_Helper = nullptr;
    framework::Language m_Language = framework::Language::English;
    std::map<std::string, std::string> m_RawStrings;
};

}  // namespace framework
