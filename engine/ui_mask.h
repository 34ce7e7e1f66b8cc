// RectMask2D: cuts the UI below its object to its rectangle, as a scroll view's viewport does with its list.
// The graphics of the object and of everything below it are drawn only inside the rectangle (the window
// backend clips them, in the window and in screenshots) and take raycasts only there, so the part of a list
// scrolled out of view is neither seen nor tapped. Masks nest: a graphic shows where all the masks above it
// overlap. A disabled mask, or one on an inactive object, cuts nothing.
//
// No template fields.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class RectTransform;

class RectMask2D : public Component {
public:
    RectTransform* GetRectTransform() const;

    // Whether a world point (x, y) lies inside every enabled mask on the object and its ancestors (true
    // when there is none).
    static bool IsVisibleAt(const GameObject* object, Vector2 world);

    void ReadFields(const nlohmann::json& fields, PrefabReader& reader) override;

protected:
    void Awake() override;
};

}  // namespace engine
