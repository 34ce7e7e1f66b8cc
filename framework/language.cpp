// Names of the language values.
#include "framework/language.h"

#include <array>

namespace framework {

namespace {

// Converts Language values to names and back through one table, where a name's index is the value
// of its enumerator. LanguageName indexes the table and ParseLanguage searches it, so the entries
// must stand in exactly the order of the enumeration.
constexpr std::array<std::string_view, 51> kNames = {
    "Unspecified",
    "Afrikaans",
    "Albanian",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "ChineseSimplified",
    "ChineseTraditional",
    "Croatian",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "Georgian",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Macedonian",
    "Malayalam",
    "Norwegian",
    "Persian",
    "Polish",
    "PortugueseBrazil",
    "PortuguesePortugal",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "SerbianCyrillic",
    "SerbianLatin",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
};
// Vietnamese is 50, so the table needs 51 entries. Only the count is checked; the order has to be
// kept by hand.
static_assert(kNames.size() == static_cast<std::size_t>(Language::Vietnamese) + 1);

}  // namespace

std::string_view LanguageName(Language language) {
    // A negative value turns into a huge index here, so the one bound check covers both ends.
    auto index = static_cast<std::size_t>(language);
    return index < kNames.size() ? kNames[index] : kNames[0];
}

std::optional<Language> ParseLanguage(std::string_view name) {
    // The match is case-sensitive. "Unspecified" parses to a value, which differs from no result.
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Language>(i);
    return std::nullopt;
}

}  // namespace framework
