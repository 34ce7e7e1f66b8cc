// Text: template fields of labels.
#include "engine/ui_text.h"

#include "engine/ui_field_reader.h"

namespace engine {

// Reads a label's template: field names are checked against the graphic's and the label's lists,
// then the graphic's fields are read before the label's own.
void Text::ReadFields(const nlohmann::json& fields, PrefabReader& reader) {
    static constexpr std::string_view kTextFields[] = {"text", "font", "fontSize", "alignment", "horizontalOverflow"};
    RejectUnknownFields(fields, {kGraphicFields, kTextFields});
    ReadGraphicFields(fields, reader);
    reader.Read(fields, "text", m_Text);
    reader.Read(fields, "font", m_Font);
    // Read into a copy, so a size of 0 or less fails before it can reach m_FontSize.
    int size = m_FontSize;
    if (reader.Read(fields, "fontSize", size)) {
        if (size <= 0) PrefabReader::Fail("fontSize", "expected a size > 0");
        m_FontSize = size;
    }
    ReadEnumField(reader, fields, "alignment", kTextAnchorNames, m_Alignment);
    static constexpr std::pair<std::string_view, HorizontalWrapMode> kWraps[] = {
        {"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}};
    ReadEnumField(reader, fields, "horizontalOverflow", kWraps, m_HorizontalOverflow);
}

}  // namespace engine
