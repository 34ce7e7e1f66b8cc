// The key/value preference store that the save data and the settings share. The framework defines the
// interface; store/ supplies the durable implementation. Every setter is durable when it returns.
#pragma once

#include <optional>
#include <string>

namespace framework {

class IPreferenceStore {
public:
    virtual ~IPreferenceStore() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    // Absent key: no value.
    virtual std::optional<std::string> GetString(const std::string& key) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Every write is already committed; Save only flushes what the implementation may still buffer.
    virtual void Save() = 0;
};

}  // namespace framework
