// Lookups, escapes, placeholders, the decimal format and the localization of labels and text meshes.
#include "game/core/localization/localize_format_helper.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "engine/game_object.h"
#include "engine/transform.h"
#include "framework/localization_component.h"
#include "framework/log.h"
#include "game/core/game_entry.h"

namespace Quillory {

// Turns dictionary keys into the text that labels show and fills templates with values.
// LocalizedTexts takes a label's current text as a key, shows the decoded translation and, when
// that is a template, remembers the key under the label's name. FormatText later finds that key,
// looks the template up afresh and writes it with the value filled in. A label therefore has to
// pass through LocalizedTexts or CacheTextFormat before FormatText treats it as a template. The
// main font is shared by all helpers, while remembered keys and ignored labels belong to one
// helper.
std::optional<framework::FontAsset> LocalizeFormatHelper::s_MainFont;

namespace {

void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view value) {
    // The search resumes behind the inserted value, so a value that itself contains the
    // placeholder is not replaced again and the loop ends.
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

// Unescape passes at most four hex digits, so three bytes are enough. U+00E9 becomes 0xC3 0xA9:
// 0xE9 >> 6 is 3, and 0xE9 & 0x3F is 0x29.
void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Reads `digits` hex digits at text[at]; none when they are not all there.
std::optional<unsigned> ReadHex(std::string_view text, std::size_t at, std::size_t digits) {
    if (at + digits > text.size()) return std::nullopt;
    unsigned value = 0;
    for (std::size_t i = at; i < at + digits; ++i) {
        const char c = text[i];
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0) return std::nullopt;
        value = value * 16 + static_cast<unsigned>(digit);
    }
    return value;
}

// Decodes the character escapes of regular-expression syntax. An escape that is not one is kept as
// written, with a warning naming the key.
std::string Unescape(const std::string& key, std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (i + 1 == text.size()) {
            framework::Log::Warning("Localized string '{0}' ends with a lone backslash.", key);
            out += '\\';
            break;
        }
        const char c = text[++i];
        switch (c) {
        case 'n': out += '\n'; continue;
        case 't': out += '\t'; continue;
        case 'r': out += '\r'; continue;
        case 'f': out += '\f'; continue;
        case 'v': out += '\v'; continue;
        case 'a': out += '\a'; continue;
        case 'e': out += '\x1B'; continue;
        case 'u':
        case 'x': {
            const std::size_t digits = c == 'u' ? 4 : 2;
            if (const auto code = ReadHex(text, i + 1, digits)) {
                AppendUtf8(out, *code);
                i += digits;
                continue;
            }
            break;
        }
        default:
            // An escaped punctuation mark or space stands for itself, so a doubled backslash gives
            // one. A letter or digit with no meaning here falls through to the warning.
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                out += c;
                continue;
            }
        }
        framework::Log::Warning("Localized string '{0}' has an unknown escape '\\{1}'; it is kept as written.", key, c);
        out += '\\';
        out += c;
    }
    return out;
}

// A custom decimal format: integer part of '#', '0' and ',' (grouping by three), then optionally '.' and
// fraction digits of '0' (always shown) and '#' (shown when not zero). Rounds half away from zero.
std::string FormatDecimal(double value, std::string_view format) {
    // With "#,###.##" the integer part is "#,###" and the fraction part "##", which gives
    // grouping, no minimum digits and at most two decimals: 1234567.891 becomes "1,234,567.89".
    // Without a point the whole format is the integer part.
    const std::size_t point = format.find('.');
    const std::string_view integerPart = format.substr(0, point);
    const std::string_view fractionPart =
        point == std::string_view::npos ? std::string_view() : format.substr(point + 1);
    const bool grouping = integerPart.find(',') != std::string_view::npos;
    const auto minInteger = static_cast<std::size_t>(std::count(integerPart.begin(), integerPart.end(), '0'));
    const auto minFraction = static_cast<std::size_t>(std::count(fractionPart.begin(), fractionPart.end(), '0'));
    const std::size_t maxFraction =
        minFraction + static_cast<std::size_t>(std::count(fractionPart.begin(), fractionPart.end(), '#'));

    const double scale = std::pow(10.0, static_cast<double>(maxFraction));
    // Works on the magnitude, and the sign is put back at the end. It is left out when the rounded
    // value is zero, so -0.001 with "0.00" gives "0.00".
    const double rounded = std::round(std::fabs(value) * scale) / scale;
    std::string digits = fmt::format("{:.{}f}", rounded, maxFraction);
    std::string integerDigits = digits.substr(0, digits.find('.'));
    std::string fraction = maxFraction > 0 ? digits.substr(digits.find('.') + 1) : std::string();
    while (fraction.size() > minFraction && fraction.back() == '0') fraction.pop_back();
    // A lone zero is dropped and then padded back only as far as the format has '0' digits: 0.5
    // gives ".5" with "#.##" but "0.5" with "0.##". The value 0 with "#.##" gives an empty string.
    if (integerDigits == "0") integerDigits.clear();
    while (integerDigits.size() < minInteger) integerDigits.insert(integerDigits.begin(), '0');
    // Commas go in from right to left, so the positions still to be visited do not shift: 1234567
    // becomes 1234,567 and then 1,234,567.
    if (grouping)
        for (std::size_t at = integerDigits.size(); at > 3; at -= 3) integerDigits.insert(at - 3, 1, ',');

    std::string out = integerDigits;
    if (!fraction.empty()) out += "." + fraction;
    if (value < 0 && rounded != 0 && !out.empty()) out.insert(out.begin(), '-');
    return out;
}

}  // namespace

std::string LocalizeFormatHelper::GetLocalizedString(const std::string& key) {
    const std::optional<std::string> raw = GameEntry::Localization()->GetRawString(key);
    // Only a string found by the service is decoded; a key used as its own fallback keeps its
    // backslashes.
    return raw ? Unescape(key, *raw) : key;
}

std::string LocalizeFormatHelper::FormatValue(std::string_view format, int value) {
    std::string text(format);
    ReplaceAll(text, Replace_Int, std::to_string(value));
    return text;
}

std::string LocalizeFormatHelper::FormatValue(std::string_view format, int first, int second) {
    std::string text(format);
    ReplaceAll(text, "{[0:Int]}", std::to_string(first));
    ReplaceAll(text, "{[1:Int]}", std::to_string(second));
    return text;
}

std::string LocalizeFormatHelper::FormatValue(std::string_view format, std::string_view first, int second) {
    std::string text(format);
    ReplaceAll(text, "{[0:String]}", first);
    ReplaceAll(text, "{[1:Int]}", std::to_string(second));
    return text;
}

std::string LocalizeFormatHelper::FormatValue(std::string_view format, std::string_view value) {
    std::string text(format);
    ReplaceAll(text, Replace_String, value);
    return text;
}

std::string LocalizeFormatHelper::FormatValue(std::string_view format, double value, std::string_view decimalFormat) {
    std::string text(format);
    ReplaceAll(text, Replace_Decimal, FormatDecimal(value, decimalFormat));
    return text;
}

void LocalizeFormatHelper::SetMainFont(const framework::FontAsset* font) {
    if (font == nullptr) {
        framework::Log::Error("Main font is invalid.");
        return;
    }
    // Stores a copy, so the caller's asset need not outlive this call. Labels localized earlier
    // keep their font until they go through LocalizedTexts again.
    s_MainFont = *font;
    // A throw-away label that uses the font, so the window backend opens it now rather than on first use.
    engine::GameObject* probe = engine::GameObject::Create("MainFontProbe");
    probe->AddComponent<engine::Text>()->SetFont(font->AssetName);
    engine::Object::Destroy(probe);
}

std::optional<std::string> LocalizeFormatHelper::GetKey(const engine::Text* label) {
    if (label == nullptr) return std::nullopt;
    return LabelKey(*label);
}

// Labels are identified by names and not by address, so two with the same parent name and own name
// share one cached format and one ignore entry. Renaming or reparenting a label loses both.
// Without a parent the key starts with "-".
std::string LocalizeFormatHelper::LabelKey(const engine::Component& label) {
    const engine::Transform* parent = label.GetTransform()->Parent();
    const std::string parentName = parent ? parent->GetGameObject()->Name() : std::string();
    return parentName + "-" + label.Name();
}

std::optional<std::string> LocalizeFormatHelper::Localize(const engine::Component& label, const std::string& text) {
    if (text.empty()) return std::nullopt;
    const std::string labelKey = LabelKey(label);
    // Comes before the lookup, so an ignored label neither changes its text nor gets a cached
    // format from here.
    if (std::find(m_IgnoredKeys.begin(), m_IgnoredKeys.end(), labelKey) != m_IgnoredKeys.end()) return std::nullopt;
    std::string localized = GetLocalizedString(text);
    // Any "{[" together with a "]}" marks a template. The dictionary key is stored, not the
    // translation, because FormatText overwrites the label's text and has to fetch the template
    // again for each new value.
    if (localized.find("{[") != std::string::npos && localized.find("]}") != std::string::npos)
        m_CachedFormats[labelKey] = text;
    return localized;
}

void LocalizeFormatHelper::LocalizedTexts(const std::vector<engine::Text*>& labels) {
    for (engine::Text* label : labels) {
        if (label == nullptr) continue;
        // The font is set ahead of the text checks, so empty and ignored labels receive it too.
        if (s_MainFont) label->SetFont(s_MainFont->AssetName);
        if (auto localized = Localize(*label, label->GetText())) label->SetText(std::move(*localized));
    }
}

void LocalizeFormatHelper::LocalizedTexts(const std::vector<engine::TextMesh*>& meshes) {
    for (engine::TextMesh* mesh : meshes) {
        if (mesh == nullptr) continue;
        if (s_MainFont) mesh->SetFont(s_MainFont->AssetName);
        if (auto localized = Localize(*mesh, mesh->Text())) mesh->SetText(std::move(*localized));
    }
}

void LocalizeFormatHelper::CacheTextFormat(const engine::Text* label) {
    // Stores the text shown at this moment, replacing an earlier entry, so call it while the label
    // still holds its key or template and before FormatText writes a value over it.
    if (const auto key = GetKey(label)) m_CachedFormats[*key] = label->GetText();
}

bool LocalizeFormatHelper::IsFormatCached(const engine::Text* label) const { return CachedKey(label).has_value(); }

std::optional<std::string> LocalizeFormatHelper::CachedKey(const engine::Text* label) const {
    const auto key = GetKey(label);
    if (!key) return std::nullopt;
    const auto it = m_CachedFormats.find(*key);
    if (it == m_CachedFormats.end()) return std::nullopt;
    return it->second;
}

void LocalizeFormatHelper::FormatText(engine::Text* label, int value) const {
    if (label == nullptr) return;
    const auto cached = CachedKey(label);
    // Without a cached template the bare number is shown.
    label->SetText(cached ? FormatValue(GetLocalizedString(*cached), value) : std::to_string(value));
}

void LocalizeFormatHelper::FormatText(engine::Text* label, const std::string& value) const {
    if (label == nullptr) return;
    const auto cached = CachedKey(label);
    // With a template the value is inserted as it stands; without one the value is itself looked
    // up as a dictionary key.
    label->SetText(cached ? FormatValue(GetLocalizedString(*cached), std::string_view(value))
                          : GetLocalizedString(value));
}

void LocalizeFormatHelper::FormatText(engine::Text* label, double value, std::string_view decimalFormat) const {
    if (label == nullptr) return;
    const auto cached = CachedKey(label);
    label->SetText(cached ? FormatValue(GetLocalizedString(*cached), value, decimalFormat)
                          : FormatDecimal(value, decimalFormat));
}

void LocalizeFormatHelper::AddIgnoreText(const engine::Text* label) {
    const auto key = GetKey(label);
    // Keeps each key once in the list. An entry affects later LocalizedTexts calls only: it does
    // not restore text already replaced, and FormatText does not consult it.
    if (key && std::find(m_IgnoredKeys.begin(), m_IgnoredKeys.end(), *key) == m_IgnoredKeys.end())
        m_IgnoredKeys.push_back(*key);
}

void LocalizeFormatHelper::RemoveIgnoreText(const engine::Text* label) {
    if (const auto key = GetKey(label))
        m_IgnoredKeys.erase(std::remove(m_IgnoredKeys.begin(), m_IgnoredKeys.end(), *key), m_IgnoredKeys.end());
}

}  // namespace Quillory
