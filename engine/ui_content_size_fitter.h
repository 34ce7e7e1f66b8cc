// ContentSizeFitter: sizes its object's rectangle to the preferred size of the layout group on the same
// object (ui_layout_group.h), on each axis that asks for it, so a list's content grows and shrinks with its
// rows and a scroll view's range follows. The rectangle's anchors and pivot stay: a content pivoted at its
// top grows downwards. Without an enabled layout group on the object it changes nothing. After resizing it
// has the group place the children again, so both are up to date in the same frame. Like the groups, it
// does this in each update until a pass changes nothing, and from then on only once something it reads has
// changed (told, as by the groups, from the change stamps and the settings: LayoutWatch).
//
// Template fields: "horizontalFit", "verticalFit" ("Unconstrained" | "PreferredSize"; Unconstrained).
#pragma once

#include "engine/component.h"
#include "engine/ui_layout_group.h"

namespace engine {

enum class FitMode { Unconstrained, PreferredSize };

class ContentSizeFitter : public Component {
public:
    FitMode HorizontalFit() const { return m_HorizontalFit; }
    void SetHorizontalFit(FitMode mode) { m_HorizontalFit = mode; }
    FitMode VerticalFit() const { return m_VerticalFit; }
    void SetVerticalFit(FitMode mode) { m_VerticalFit = mode; }

    // Resizes the rectangle now (the children are not placed again).
    void Fit();

    void ReadFields(const nlohmann::json& fields, PrefabReader& reader) override;

protected:
    void Awake() override;
    void Update() override;

private:
    // The rectangle, the children and the settings (AddSettings).
    void Take(LayoutSnapshot& snapshot) const;
    // The settings of the fitter and of the layout groups on the object.
    void AddSettings(LayoutSnapshot& snapshot) const;

    FitMode m_HorizontalFit = FitMode::Unconstrained;
    FitMode m_VerticalFit = FitMode::Unconstrained;
    LayoutSnapshot m_Settings;  // this update's settings
    LayoutSnapshot m_Before;
    LayoutSnapshot m_Settled;
    LayoutWatch m_Watch;       // as of m_Settled
    bool m_IsSettled = false;  // the last pass left m_Settled as it found it
};

}  // namespace engine
