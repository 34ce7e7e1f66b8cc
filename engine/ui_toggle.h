// Toggle: an on/off switch. A click flips it; every change of the value runs the onValueChanged listeners
// with the new value. Its graphic (the check mark) is enabled exactly while it is on.
//
// Template fields: those of Selectable, "isOn", "graphic" (reference to the check mark's graphic object).
#pragma once

#include "engine/ref.h"
#include "engine/ui_event.h"
#include "engine/ui_selectable.h"

namespace engine {

class Toggle : public Selectable {
public:
    UiEvent<bool> onValueChanged;

    bool IsOn() const { return m_IsOn; }
    // Runs the listeners when the value changes.
    void SetIsOn(bool on);
    Graphic* CheckGraphic() const { return m_Graphic.Get(); }
    void SetCheckGraphic(Graphic* graphic);

    void ReadFields(const nlohmann::json& fields, PrefabReader& reader) override;

protected:
    void Awake() override;
    void Clicked() override { SetIsOn(!m_IsOn); }

private:
    void ShowState();

    bool m_IsOn = false;
    Ref<Graphic> m_Graphic;
};

}  // namespace engine
