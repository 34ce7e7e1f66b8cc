// Typed settings over the preference store.
#include "framework/setting_component.h"

#include "framework/log.h"

namespace framework {

// Calls are passed on to the store that was set; this class keeps no values of its own. Writes and
// removals go through Writable, which logs an error and returns null without a store, while reads
// and Save test the store themselves and stay silent. The store is held by a plain pointer that is
// not deleted here, so it must outlive its use.
IPreferenceStore* SettingComponent::Writable(const std::string& key) const {
    if (!m_Store) Log::Error("Can not write setting '{0}': no preference store is set.", key);
    return m_Store;
}

bool SettingComponent::HasSetting(const std::string& key) const { return m_Store && m_Store->HasKey(key); }

void SettingComponent::RemoveSetting(const std::string& key) {
    if (auto* store = Writable(key)) store->DeleteKey(key);
}

void SettingComponent::Save() {
    if (m_Store) m_Store->Save();
}

bool SettingComponent::GetBool(const std::string& key, bool defaultValue) const {
    // Nonzero ints read as true, so a stored 2 gives true just as 1 does.
    return m_Store ? m_Store->GetInt(key, defaultValue ? 1 : 0) != 0 : defaultValue;
}

void SettingComponent::SetBool(const std::string& key, bool value) {
    if (auto* store = Writable(key)) store->SetInt(key, value ? 1 : 0);
}

int SettingComponent::GetInt(const std::string& key, int defaultValue) const {
    return m_Store ? m_Store->GetInt(key, defaultValue) : defaultValue;
}

void SettingComponent::SetInt(const std::string& key, int value) {
    if (auto* store = Writable(key)) store->SetInt(key, value);
}

float SettingComponent::GetFloat(const std::string& key, float defaultValue) const {
    return m_Store ? m_Store->GetFloat(key, defaultValue) : defaultValue;
}

void SettingComponent::SetFloat(const std::string& key, float value) {
    if (auto* store = Writable(key)) store->SetFloat(key, value);
}

std::string SettingComponent::GetString(const std::string& key, const std::string& defaultValue) const {
    if (!m_Store) return defaultValue;
    // The default stands in for a missing value; a stored empty string is returned as it is.
    return m_Store->GetString(key).value_or(defaultValue);
}

void SettingComponent::SetString(const std::string& key, const std::string& value) {
    if (auto* store = Writable(key)) store->SetString(key, value);
}

}  // namespace framework
