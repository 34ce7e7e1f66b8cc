// Toggle: value, check mark and change listeners.
#include "engine/ui_toggle.h"

#include <nlohmann/json.hpp>

#include "engine/prefab.h"
#include "engine/ui_field_reader.h"

namespace engine {

// Holds an on/off value and keeps the check graphic's enabled flag equal to it; listeners run only
// on a real change, after the graphic is updated.
void Toggle::SetIsOn(bool on) {
    if (on == m_IsOn) return;
    m_IsOn = on;
    ShowState();
    onValueChanged.Invoke(on);
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    m_Graphic = graphic;
    ShowState();
}

void Toggle::ShowState() {
    // A toggle without a check graphic still keeps its value.
    if (Graphic* graphic = m_Graphic.Get()) graphic->SetEnabled(m_IsOn);
}

void Toggle::Awake() {
    Selectable::Awake();
    // Brings the graphic in line with the value read from the template, without running listeners.
    ShowState();
}

void Toggle::ReadFields(const nlohmann::json& fields, PrefabReader& reader) {
    static constexpr std::string_view kToggleFields[] = {"isOn", "graphic"};
    RejectUnknownFields(fields, {kSelectableFields, kToggleFields});
    ReadSelectableFields(fields, reader);
    reader.Read(fields, "isOn", m_IsOn);
    reader.ReadRef(fields, "graphic", m_Graphic);
}

}  // namespace engine
