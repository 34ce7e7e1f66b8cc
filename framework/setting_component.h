// The settings service: typed settings by key ("Setting.Language", ...) kept in the preference store that
// the application sets; bools are stored as the ints 1 and 0. Without a store, reads give the defaults and
// writes are refused with an error.
#pragma once

#include <string>

#include "framework/framework_component.h"
#include "framework/preference_store.h"

namespace framework {

class SettingComponent : public FrameworkComponent {
public:
    void SetPreferenceStore(IPreferenceStore* store) { m_Store = store; }

    bool HasSetting(const std::string& key) const;
    void RemoveSetting(const std::string& key);
    void Save();

    bool GetBool(const std::string& key, bool defaultValue = false) const;
    void SetBool(const std::string& key, bool value);
    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetInt(const std::string& key, int value);
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    void SetFloat(const std::string& key, float value);
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    void SetString(const std::string& key, const std::string& value);

private:
    // The store for a write, or null after logging why there is none.
    IPreferenceStore* Writable(const std::string& key) const;

    IPreferenceStore* m_Store = nullptr;
};

}  // namespace framework
