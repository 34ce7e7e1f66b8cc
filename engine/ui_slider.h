// Slider: a value between a minimum and a maximum (0 and 1 by default), shown by a fill rectangle that
// grows from the left: the fill's anchors span from 0 to the normalised value of its parent's width. Every
// change of the value runs the onValueChanged listeners with the new value.
//
// Template fields: those of Selectable, "minValue", "maxValue", "value", "fillRect" (reference to the fill
// object).
#pragma once

#include "engine/ref.h"
#include "engine/ui_event.h"
#include "engine/ui_selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable {
public:
    UiEvent<float> onValueChanged;

    float Value() const { return m_Value; }
    // Clamped to [MinValue, MaxValue].
    void SetValue(float value);
    float MinValue() const { return m_MinValue; }
    float MaxValue() const { return m_MaxValue; }
    // Ignored unless min < max; the value is clamped into the new range.
    void SetRange(float minValue, float maxValue);
    // (value - min) / (max - min).
    float NormalizedValue() const;

    RectTransform* FillRect() const;
    void SetFillRect(GameObject* fill);

    void ReadFields(const nlohmann::json& fields, PrefabReader& reader) override;

protected:
    void Awake() override;

private:
    void ShowValue();

    float m_MinValue = 0.0f;
    float m_MaxValue = 1.0f;
    float m_Value = 0.0f;
    Ref<GameObject> m_FillRect;
};

}  // namespace engine
