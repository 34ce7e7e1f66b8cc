// HorizontalLayoutGroup: lays the active children of a UI object out in one row, in child order, centred on
// the object's rectangle, each child's width apart plus the spacing. A row wider than the rectangle is scaled
// down as a whole (the children's scale) until it fits. Children added at run time (icons made from a
// template) are placed before the frame is drawn, and again whenever the row changes.
//
// Template field: "spacing" (pixels between two children, 0 or more).
#pragma once

#include "engine/component.h"

namespace engine {

class HorizontalLayoutGroup : public Component {
public:
    float Spacing() const { return m_Spacing; }
    void SetSpacing(float spacing);  // negative values are taken as 0

    // Places the children now; called every frame.
    void Arrange();

    void ReadFields(const nlohmann::json& fields, PrefabReader& reader) override;

protected:
    void Update() override { Arrange(); }

private:
    float m_Spacing = 0.0f;
};

}  // namespace engine
