// TextMesh template fields.
#include "engine/text_mesh.h"

#include <optional>
#include <string>

#include "engine/prefab.h"

namespace engine {

void TextMesh::ReadFields(const nlohmann::json& fields, PrefabReader& reader) {
    struct TextMeshFields {
        std::optional<std::string> text;
        std::optional<Color> color;
        std::optional<float> characterSize;
        std::optional<int> fontSize;
        std::optional<std::string> font;
    };
    const TextMeshFields& read = reader.Decoded<TextMeshFields>(fields, [&] {
        TextMeshFields out;
        std::string text;
        if (reader.Read(fields, "text", text)) out.text = std::move(text);
        Color color;
        if (reader.Read(fields, "color", color)) out.color = color;
        float characterSize = 0.0f;
        if (reader.Read(fields, "characterSize", characterSize)) out.characterSize = characterSize;
        int fontSize = 0;
        if (reader.Read(fields, "fontSize", fontSize)) out.fontSize = fontSize;
        std::string font;
        if (reader.Read(fields, "font", font)) out.font = std::move(font);
        return out;
    });
    if (read.text) m_Text = *read.text;
    if (read.color) m_Color = *read.color;
    if (read.characterSize) m_CharacterSize = *read.characterSize;
    if (read.fontSize) m_FontSize = *read.fontSize;
    if (read.font) m_Font = *read.font;
}

}  // namespace engine
