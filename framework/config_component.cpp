// Config text parsing, load events and typed value reads.
#include "framework/config_component.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <fmt/format.h>

#include "framework/log.h"
#include "framework/text_lines.h"

namespace framework {

namespace {

// Loads tab-separated name and value lines into one shared table and reads them back as typed
// values. LoadConfig requests the text asset; its success callback runs Parse, and either outcome
// ends in Fire, which raises the matching event. Values stay as text and are converted anew at
// each read, so a malformed number shows up when it is read, not when it is loaded.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// std::from_chars accepts neither leading spaces nor a plus sign, so both are removed first. The
// whole text must be used up: "12px" stops at "p" and fails, as does "1.5" read as an int. A
// number too large for T fails through the error code.
template <class T>
bool ParseNumber(std::string_view text, T& value) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// The four-iterator std::equal also compares lengths, so "tru" does not match "true".
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

void ConfigComponent::LoadConfig(const std::string& configName, const std::string& configAssetName, int priority,
                                 std::any userData) {
    m_Resource.LoadAsset(
        configAssetName, AssetKind::Text, priority,
        {[this, configName](const std::string& assetName, const std::any& asset, float duration, const std::any& data) {
             Fire(configName, assetName, Parse(assetName, std::any_cast<const std::string&>(asset)), duration, data);
         },
         [this, configName](const std::string& assetName, LoadResourceStatus, const std::string& errorText,
                            const std::any& data) { Fire(configName, assetName, errorText, 0, data); }},
        std::move(userData));
}

// Returns an empty string on success. Entries gather in a local map first, so an error on any line
// leaves the table as it was, without the lines before it.
std::string ConfigComponent::Parse(const std::string& assetName, const std::string& text) {
    std::map<std::string, std::string> values;
    std::string error;
    ForEachTextLine(text, [&](std::string_view line, int lineNumber) {
        // Returning true moves on to the next line; returning false ends the walk with the error
        // set.
        if (line.empty() || line[0] == '#') return true;
        std::size_t tab = line.find('\t');
        std::string name(line.substr(0, tab));
        if (tab == std::string_view::npos || name.empty()) {
            error = fmt::format("Config '{}' line {}: expected a name and a value separated by a tab.", assetName,
                                lineNumber);
            return false;
        }
        // Checks this text and everything loaded earlier, so loading the same entries twice fails
        // instead of overwriting them.
        if (values.count(name) || m_Values.count(name)) {
            error =
                fmt::format("Config '{}' line {}: config name '{}' is already defined.", assetName, lineNumber, name);
            return false;
        }
        // Only the first tab separates: "a", tab, "b", tab, "c" gives name "a" and a value that
        // keeps the second tab. An empty value is allowed.
        values.emplace(std::move(name), std::string(line.substr(tab + 1)));
        return true;
    });
    // merge skips names already in the table, but the check above has ruled those out, so every
    // entry moves over.
    if (error.empty()) m_Values.merge(values);
    return error;
}

void ConfigComponent::Fire(const std::string& configName, const std::string& assetName, const std::string& error,
                           float duration, const std::any& userData) {
    if (error.empty()) {
        auto* e = ReferencePool::Acquire<LoadConfigSuccessEventArgs>();
        e->m_ConfigName = configName;
        e->m_ConfigAssetName = assetName;
        e->m_Duration = duration;
        e->m_UserData = userData;
        m_Events.Fire(this, e);
    } else {
        auto* e = ReferencePool::Acquire<LoadConfigFailureEventArgs>();
        e->m_ConfigName = configName;
        e->m_ConfigAssetName = assetName;
        e->m_ErrorMessage = error;
        e->m_UserData = userData;
        m_Events.Fire(this, e);
    }
}

// A missing name gives the default silently, while a value that is neither word also logs a
// warning. " TRUE " counts as true; "1" does not.
bool ConfigComponent::GetBool(const std::string& name, bool defaultValue) const {
    auto it = m_Values.find(name);
    if (it == m_Values.end()) return defaultValue;
    std::string_view value = Trim(it->second);
    if (EqualsIgnoreCase(value, "true")) return true;
    if (EqualsIgnoreCase(value, "false")) return false;
    Log::Warning("Config '{0}' value '{1}' is not a bool.", name, it->second);
    return defaultValue;
}

int ConfigComponent::GetInt(const std::string& name, int defaultValue) const {
    auto it = m_Values.find(name);
    if (it == m_Values.end()) return defaultValue;
    int value = 0;
    // On failure the local may already hold a partial number, such as 12 from "12px", so the
    // default is returned instead.
    if (ParseNumber(it->second, value)) return value;
    Log::Warning("Config '{0}' value '{1}' is not an int.", name, it->second);
    return defaultValue;
}

float ConfigComponent::GetFloat(const std::string& name, float defaultValue) const {
    auto it = m_Values.find(name);
    if (it == m_Values.end()) return defaultValue;
    float value = 0;
    if (ParseNumber(it->second, value)) return value;
    Log::Warning("Config '{0}' value '{1}' is not a float.", name, it->second);
    return defaultValue;
}

// Returns the text untrimmed, unlike the other getters, so spaces around a value are kept.
std::string ConfigComponent::GetString(const std::string& name, const std::string& defaultValue) const {
    auto it = m_Values.find(name);
    return it == m_Values.end() ? defaultValue : it->second;
}

}  // namespace framework
