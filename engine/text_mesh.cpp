// TextMesh template fields.
#include "engine/text_mesh.h"

#include "engine/prefab.h"

namespace engine {

void TextMesh::ReadFields(const nlohmann::json& fields, PrefabReader& reader) {
    reader.Read(fields, "text", m_Text);
    reader.Read(fields, "color", m_Color);
    reader.Read(fields, "characterSize", m_CharacterSize);
    reader.Read(fields, "fontSize", m_FontSize);
    reader.Read(fields, "font", m_Font);
}

}  // namespace engine
