// Text: a label drawn on a UI rectangle with a named font. Lines break at "\n" and, with horizontal
// overflow Wrap, wherever a line is wider than the rectangle (the window backend measures and draws).
//
// Template fields: those of Graphic, "text", "font" (font name or asset path), "fontSize" (> 0),
// "alignment" ("UpperLeft", "UpperCenter", ... "LowerRight"), "horizontalOverflow" ("Wrap" | "Overflow").
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/ui_graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };

// The template names of the anchors (texts' "alignment", layout groups' "childAlignment").
inline constexpr std::pair<std::string_view, TextAnchor> kTextAnchorNames[] = {
    {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
    {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
    {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
    {"LowerRight", TextAnchor::LowerRight}};

class Text : public Graphic {
public:
    static constexpr int kDefaultFontSize = 14;

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text) { m_Text = std::move(text); }
    const std::string& Font() const { return m_Font; }
    void SetFont(std::string font) { m_Font = std::move(font); }
    int FontSize() const { return m_FontSize; }
    void SetFontSize(int size) { m_FontSize = size > 0 ? size : 1; }
    TextAnchor Alignment() const { return m_Alignment; }
    void SetAlignment(TextAnchor alignment) { m_Alignment = alignment; }
    HorizontalWrapMode HorizontalOverflow() const { return m_HorizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { m_HorizontalOverflow = mode; }

    void ReadFields(const nlohmann::json& fields, PrefabReader& reader) override;

private:
    std::string m_Text;
    std::string m_Font;
    int m_FontSize = kDefaultFontSize;
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode m_HorizontalOverflow = HorizontalWrapMode::Wrap;
};

}  // namespace engine
