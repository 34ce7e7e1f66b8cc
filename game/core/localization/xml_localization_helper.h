// The game's dictionary parser: an XML "Dictionaries" document holding one "Dictionary" per language
// ("Language" attribute) of "String" elements ("Key", "Value"). Only the current language's strings are
// added to the localization service.
#pragma once

#include <any>
#include <string>

#include "framework/localization_component.h"

namespace Quillory {

class XmlLocalizationHelper : public framework::ILocalizationHelper {
public:
    // False, with a warning, for a malformed document, one without a dictionary of the current language or a
    // string the service refuses (empty or duplicate key); strings added before a refused one stay.
    bool ParseDictionary(framework::LocalizationComponent& localization, const std::string& dictionaryText,
                         const std::any& userData) override;
};

}  // namespace Quillory
