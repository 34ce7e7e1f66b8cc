// Selectable: the base of the UI controls a pointer acts on (Button, Toggle, Slider). A control is
// interactable when its own flag is on, it is active and enabled, and no canvas group above forbids
// interaction. The event system sends a click to the nearest selectable at or above the frontmost graphic
// hit; a control that is not interactable swallows the click.
//
// Template fields (every selectable): "interactable", "targetGraphic" (reference to a graphic's object).
#pragma once

#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"

namespace engine {

class Selectable : public Component {
public:
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool on) { m_Interactable = on; }
    bool IsInteractable() const;

    // The graphic that shows the control's state (may be null).
    Graphic* TargetGraphic() const { return m_TargetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic) { m_TargetGraphic = graphic; }

    // A completed press and release on the control; does nothing unless it is interactable.
    void OnPointerClick();

    void ReadFields(const nlohmann::json& fields, PrefabReader& reader) override;

protected:
    static constexpr std::string_view kSelectableFields[] = {"interactable", "targetGraphic"};

    void Awake() override;
    // The fields every selectable has; a derived class's ReadFields calls it.
    void ReadSelectableFields(const nlohmann::json& fields, PrefabReader& reader);
    // Called by OnPointerClick on an interactable control.
    virtual void Clicked() {}

private:
    bool m_Interactable = true;
    Ref<Graphic> m_TargetGraphic;
};

}  // namespace engine
