// TextMesh: text drawn in world space, such as the texts on the station boards (data; the window backend
// draws it). Template fields: "text", "color", "characterSize", "fontSize", "font".
#pragma once

#include <string>
#include <utility>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class TextMesh : public Component {
public:
    const std::string& Text() const { return m_Text; }
    void SetText(std::string text) { m_Text = std::move(text); }
    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }
    // World units per font unit (1 by default).
    float CharacterSize() const { return m_CharacterSize; }
    void SetCharacterSize(float size) { m_CharacterSize = size; }
    // Font size in points; 0 uses the font's own size.
    int FontSize() const { return m_FontSize; }
    void SetFontSize(int size) { m_FontSize = size; }
    // The font (a font name or asset path) the mesh is drawn with; empty: the default font. A mesh has no
    // material of its own: its font is what it is drawn with.
    const std::string& Font() const { return m_Font; }
    void SetFont(std::string font) { m_Font = std::move(font); }

    void ReadFields(const nlohmann::json& fields, PrefabReader& reader) override;

private:
    std::string m_Text;
    Color m_Color = Color::White();
    float m_CharacterSize = 1.0f;
    int m_FontSize = 0;
    std::string m_Font;
};

}  // namespace engine
