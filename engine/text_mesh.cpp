// TextMesh template fields.
#include "engine/text_mesh.h"

#include <optional>
#include <string>

#include "engine/prefab.h"

namespace engine {

// Applies a template's text, color, size and font settings to the component. The fields are
// decoded into a set of optionals through the reader, and those that hold a value are then copied
// to the members.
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
        reader.Read(fields, "text", out.text);
        reader.Read(fields, "color", out.color);
        reader.Read(fields, "characterSize", out.characterSize);
        reader.Read(fields, "fontSize", out.fontSize);
        reader.Read(fields, "font", out.font);
        return out;
    });
    // An empty optional leaves its member as it was, so a new mesh whose template sets no size
    // keeps the font size 0.
    if (read.text) m_Text = *read.text;
    if (read.color) m_Color = *read.color;
    if (read.characterSize) m_CharacterSize = *read.characterSize;
    if (read.fontSize) m_FontSize = *read.fontSize;
    if (read.font) m_Font = *read.font;
}

}  // namespace engine
