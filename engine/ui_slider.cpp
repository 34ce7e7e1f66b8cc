// Slider: value, range and fill.
#include "engine/ui_slider.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/ui_field_reader.h"

namespace engine {

// Keeps a number within a range and mirrors it in the anchors of a fill rectangle. Changes pass
// through SetValue or SetRange, which clamp first and run the listeners only when the clamped
// result differs. ShowValue then depends on the minimum staying below the maximum, since
// NormalizedValue divides by their difference.
void Slider::SetValue(float value) {
    value = std::clamp(value, m_MinValue, m_MaxValue);
    if (value == m_Value) return;
    m_Value = value;
    ShowValue();
    onValueChanged.Invoke(value);
}

void Slider::SetRange(float minValue, float maxValue) {
    // Written as a negation so that a NaN bound is refused as well as an empty or reversed range.
    if (!(minValue < maxValue)) return;
    m_MinValue = minValue;
    m_MaxValue = maxValue;
    const float clamped = std::clamp(m_Value, minValue, maxValue);
    if (clamped != m_Value) {
        m_Value = clamped;
        onValueChanged.Invoke(clamped);
    }
    ShowValue();
}

// With a range of 10 to 30, a value of 15 gives 5 / 20 = 0.25.
float Slider::NormalizedValue() const { return (m_Value - m_MinValue) / (m_MaxValue - m_MinValue); }

RectTransform* Slider::FillRect() const { return RectTransform::Of(m_FillRect.Get()); }

void Slider::SetFillRect(GameObject* fill) {
    m_FillRect = fill;
    ShowValue();
}

void Slider::ShowValue() {
    RectTransform* fill = FillRect();
    if (fill == nullptr) return;
    // Only the horizontal anchors are driven; the fill keeps its own vertical ones.
    fill->SetAnchorMin({0.0f, fill->AnchorMin().y});
    fill->SetAnchorMax({NormalizedValue(), fill->AnchorMax().y});
}

void Slider::Awake() {
    Selectable::Awake();
    ShowValue();
}

void Slider::ReadFields(const nlohmann::json& fields, PrefabReader& reader) {
    static constexpr std::string_view kSliderFields[] = {"minValue", "maxValue", "value", "fillRect"};
    RejectUnknownFields(fields, {kSelectableFields, kSliderFields});
    ReadSelectableFields(fields, reader);
    reader.Read(fields, "minValue", m_MinValue);
    reader.Read(fields, "maxValue", m_MaxValue);
    if (!(m_MinValue < m_MaxValue)) PrefabReader::Fail("maxValue", "must be greater than minValue");
    if (reader.Read(fields, "value", m_Value) && (m_Value < m_MinValue || m_Value > m_MaxValue))
        PrefabReader::Fail("value", "outside [minValue, maxValue]");
    // Matters when "value" is left out: with a range of 5 to 10 the default 0 becomes 5. No
    // listener runs here.
    m_Value = std::clamp(m_Value, m_MinValue, m_MaxValue);
    reader.ReadRef(fields, "fillRect", m_FillRect);
}

}  // namespace engine
