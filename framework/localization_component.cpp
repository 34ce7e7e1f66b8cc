// Raw strings and dictionary loads of the localization service.
#include "framework/localization_component.h"

#include <exception>

namespace framework {

// Requests a dictionary asset as text and turns the answer into one success or failure event. A
// loaded text goes through OnLoaded to the helper, which can store its strings with AddRawString;
// a load error goes straight to FireFailure. The callbacks keep their own copy of the dictionary
// name, since the caller's reference may be gone when they run. They also hold this component by
// pointer, so it must outlive its pending loads.
void LocalizationComponent::LoadDictionary(const std::string& dictionaryName, const std::string& dictionaryAssetName,
                                           int priority, std::any userData) {
    m_Resource.LoadAsset(
        dictionaryAssetName, AssetKind::Text, priority,
        {[this, dictionaryName](const std::string& assetName, const std::any& asset, float duration,
                                const std::any& data) {
             OnLoaded(dictionaryName, assetName, std::any_cast<const std::string&>(asset), duration, data);
         },
         [this, dictionaryName](const std::string& assetName, LoadResourceStatus, const std::string& errorText,
                                const std::any& data) { FireFailure(dictionaryName, assetName, errorText, data); }},
        std::move(userData));
}

void LocalizationComponent::OnLoaded(const std::string& dictionaryName, const std::string& assetName,
                                     const std::string& text, float duration, const std::any& userData) {
    // Checked when the text arrives, not at the request, so a helper set while the asset is
    // loading still counts.
    if (!m_Helper) return FireFailure(dictionaryName, assetName, "No localization helper is set.", userData);
    std::string error;
    // A refusal and a thrown std::exception both become a message, so the requester gets a failure
    // event either way.
    try {
        if (!m_Helper->ParseDictionary(*this, text, userData))
            error = "Dictionary '" + assetName + "' could not be parsed.";
    } catch (const std::exception& e) {
        error = "Dictionary '" + assetName + "' could not be parsed: " + e.what();
    }
    // The message doubles as the flag: both failure paths above leave it non-empty.
    if (!error.empty()) return FireFailure(dictionaryName, assetName, error, userData);
    auto* e = ReferencePool::Acquire<LoadDictionarySuccessEventArgs>();
    e->m_DictionaryName = dictionaryName;
    e->m_DictionaryAssetName = assetName;
    e->m_Duration = duration;
    e->m_UserData = userData;
    m_Events.Fire(this, e);
}

void LocalizationComponent::FireFailure(const std::string& dictionaryName, const std::string& assetName,
                                        const std::string& error, const std::any& userData) {
    // Load errors, a missing helper and failed parses all end here, so they share one event type.
    auto* e = ReferencePool::Acquire<LoadDictionaryFailureEventArgs>();
    e->m_DictionaryName = dictionaryName;
    e->m_DictionaryAssetName = assetName;
    e->m_ErrorMessage = error;
    e->m_UserData = userData;
    m_Events.Fire(this, e);
}

bool LocalizationComponent::AddRawString(const std::string& key, const std::string& value) {
    if (key.empty()) return false;
    // emplace leaves an existing entry alone: after "a" = "x", adding "a" = "y" returns false and
    // keeps "x".
    return m_RawStrings.emplace(key, value).second;
}

std::optional<std::string> LocalizationComponent::GetRawString(const std::string& key) const {
    // No value means the key is absent; a key stored with an empty text still returns that text.
    auto it = m_RawStrings.find(key);
    if (it == m_RawStrings.end()) return std::nullopt;
    return it->second;
}

}  // namespace framework
