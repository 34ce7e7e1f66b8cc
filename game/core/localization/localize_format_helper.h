// Localized texts: lookups by key with escape sequences decoded, placeholder replacement ("{[Int]}",
// "{[0:Int]}", "{[String]}", "{[Decimal]}", ...), and the localization of a form's labels with the main
// font and of world-space text meshes. One helper per form keeps the keys of labels whose text is a template.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/text_mesh.h"
#include "engine/ui_text.h"
#include "framework/asset_decoders.h"

namespace Quillory {

class LocalizeFormatHelper {
public:
    static constexpr std::string_view Replace_Int = "{[Int]}";
    static constexpr std::string_view Replace_String = "{[String]}";
    static constexpr std::string_view Replace_Image = "{[Image]}";
    static constexpr std::string_view Replace_Decimal = "{[Decimal]}";
    static constexpr std::string_view DecimalFormat = "#,###.##";

    // The localization service's string for the key with its escapes decoded (\n, \t, \\, \uXXXX, ...);
    // the key itself when there is none.
    static std::string GetLocalizedString(const std::string& key);

    static std::string FormatValue(std::string_view format, int value);
    static std::string FormatValue(std::string_view format, int first, int second);
    static std::string FormatValue(std::string_view format, std::string_view first, int second);
    static std::string FormatValue(std::string_view format, std::string_view value);
    // The value written with a custom decimal format such as "#,###.##".
    static std::string FormatValue(std::string_view format, double value, std::string_view decimalFormat);

    // Null is refused with an error and keeps the previous font.
    static void SetMainFont(const framework::FontAsset* font);
    static const std::optional<framework::FontAsset>& GetMainFont() { return s_MainFont; }

    // "<parent name>-<own name>"; none for a null label.
    static std::optional<std::string> GetKey(const engine::Text* label);

    // Each label gets the main font; a non-empty one not ignored shows the localized string of its text.
    void LocalizedTexts(const std::vector<engine::Text*>& labels);
    // World-space texts, keyed and localized as labels are. The engine's text mesh has no font or renderer
    // of its own (the window backend draws it with its default font), so only its text changes.
    void LocalizedTexts(const std::vector<engine::TextMesh*>& meshes);
    void CacheTextFormat(const engine::Text* label);
    bool IsFormatCached(const engine::Text* label) const;
    void FormatText(engine::Text* label, int value) const;
    void FormatText(engine::Text* label, const std::string& value) const;
    void FormatText(engine::Text* label, double value, std::string_view decimalFormat) const;
    void AddIgnoreText(const engine::Text* label);
    void RemoveIgnoreText(const engine::Text* label);

private:
    // "<parent name>-<own name>" of a label or text mesh.
    static std::string LabelKey(const engine::Component& label);
    // The text that a label or text mesh showing `text` is to show, or none when it is skipped (empty or
    // ignored). Keeps the dictionary key of a translation that is a template.
    std::optional<std::string> Localize(const engine::Component& label, const std::string& text);
    // The cached dictionary key of the label, or none.
    std::optional<std::string> CachedKey(const engine::Text* label) const;

    static std::optional<framework::FontAsset> s_MainFont;
    std::map<std::string, std::string> m_CachedFormats;
    std::vector<std::string> m_IgnoredKeys;
};

}  // namespace Quillory
