// Dictionary parsing with pugixml; malformed documents are reported with the cause and where it is.
#include "game/core/localization/xml_localization_helper.h"

#include <stdexcept>

#include <pugixml.hpp>

#include "framework/language.h"
#include "framework/log.h"

namespace Quillory {
namespace {

// A malformed document: what is wrong and where.
struct DictionaryError {
    std::string Message;
    std::string Where;
};

// Throws when the attribute is absent; one that is present but empty passes. The returned text
// belongs to the parsed document, so it must be used or copied while that document lives.
const char* RequiredAttribute(const pugi::xml_node& node, const char* name, const std::string& where) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) throw DictionaryError{std::string("Element '") + node.name() + "' has no '" + name + "'.", where};
    return attribute.value();
}

}  // namespace

bool XmlLocalizationHelper::ParseDictionary(framework::LocalizationComponent& localization,
                                            const std::string& dictionaryText, const std::any&) {
    try {
        const std::string currentLanguage(framework::LanguageName(localization.Language()));
        pugi::xml_document document;
        const pugi::xml_parse_result parsed = document.load_buffer(dictionaryText.data(), dictionaryText.size());
        // A syntax error stops here, before any string has been added to the service.
        if (!parsed) throw DictionaryError{parsed.description(), "at offset " + std::to_string(parsed.offset)};
        const pugi::xml_node root = document.child("Dictionaries");
        if (!root) throw DictionaryError{"No 'Dictionaries' element.", "at the document element"};
        int dictionaryIndex = 0;
        bool hasLanguage = false;
        for (const pugi::xml_node& dictionary : root.children()) {
            // Comments and other elements are passed over without being counted, so the number in
            // an error message is the position among the Dictionary elements, starting at 1.
            if (dictionary.type() != pugi::node_element || std::string_view(dictionary.name()) != "Dictionary")
                continue;
            ++dictionaryIndex;
            const std::string where = "in Dictionary #" + std::to_string(dictionaryIndex);
            // The attribute is demanded before the comparison, so a Dictionary without a Language
            // fails the whole parse even when another one matches. The loop does not stop at a
            // match: several dictionaries of the current language are all added.
            if (RequiredAttribute(dictionary, "Language", where) != currentLanguage) continue;
            hasLanguage = true;
            int stringIndex = 0;
            for (const pugi::xml_node& entry : dictionary.children("String")) {
                // Extends the place for error messages, for example "in Dictionary #2, String #5".
                const std::string stringWhere = where + ", String #" + std::to_string(++stringIndex);
                const std::string key = RequiredAttribute(entry, "Key", stringWhere);
                const std::string value = RequiredAttribute(entry, "Value", stringWhere);
                if (!localization.AddRawString(key, value)) {
                    framework::Log::Warning("Can not add raw string with key '{0}' which may be invalid or duplicate.",
                                            key);
                    return false;
                }
            }
        }
        // The flag is set before the strings are read, so a matching dictionary with no strings
        // still counts as success.
        if (!hasLanguage)
            throw DictionaryError{"No 'Dictionary' for the language '" + currentLanguage + "'.",
                                  "among " + std::to_string(dictionaryIndex) + " in 'Dictionaries'"};
        return true;
    } catch (const DictionaryError& error) {
        framework::Log::Warning("Can not parse dictionary '{0}' with exception '{1}'.", dictionaryText,
                                framework::Log::Format("{0}\n{1}", error.Message, error.Where));
        return false;
    }
}

}  // namespace Quillory
