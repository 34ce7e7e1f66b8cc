// Selectable: the base of the UI controls a pointer acts on (Button, Toggle, Slider). A control is
// interactable when its own flag is on, it is active and enabled, and no canvas group above forbids
// interaction. The event system sends a click to the nearest selectable at or above the frontmost graphic
// hit; a control that is not interactable swallows the click.
//
// States and colours: a control is Disabled while it is not interactable, Pressed while a press that began
// on it (the event system's pick: the nearest enabled selectable at or above the frontmost hit) is held and
// has not turned into the drag of a scroll view, else Normal. Its target graphic is drawn tinted by the
// state's colour (the renderer multiplies the graphic's own colour, alpha included, by it); a disabled
// component tints nothing. Without a "targetGraphic" the graphic on the control's own object, if any, is the
// target.
//
// Template fields (every selectable): "interactable", "targetGraphic" (reference to a graphic's object),
// "colors": {"normalColor", "pressedColor", "disabledColor"} (each [r, g, b(, a)] in 0..1 or "#RRGGBB(AA)";
// a colour left out keeps its default: white, a light grey, a clear grey at reduced alpha).
#pragma once

#include <string_view>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"

namespace engine {

enum class SelectionState { Normal, Pressed, Disabled };

struct ColorBlock {
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.6f, 0.6f, 0.6f, 0.55f};
};

class Selectable : public Component {
public:
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool on) { m_Interactable = on; }
    bool IsInteractable() const;

    // The graphic that shows the control's state (may be null).
    Graphic* TargetGraphic() const { return m_TargetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic) { m_TargetGraphic = graphic; }

    const ColorBlock& Colors() const { return m_Colors; }
    void SetColors(const ColorBlock& colors) { m_Colors = colors; }
    SelectionState CurrentSelectionState() const;
    // The colour of the current state.
    Color CurrentTint() const;

    // A completed press and release on the control; does nothing unless it is interactable.
    void OnPointerClick();

    void ReadFields(const nlohmann::json& fields, PrefabReader& reader) override;

protected:
    static constexpr std::string_view kSelectableFields[] = {"interactable", "targetGraphic", "colors"};

    void Awake() override;
    // The fields every selectable has; a derived class's ReadFields calls it.
    void ReadSelectableFields(const nlohmann::json& fields, PrefabReader& reader);
    // Called by OnPointerClick on an interactable control.
    virtual void Clicked() {}

private:
    bool m_Interactable = true;
    Ref<Graphic> m_TargetGraphic;
    ColorBlock m_Colors;
};

}  // namespace engine
