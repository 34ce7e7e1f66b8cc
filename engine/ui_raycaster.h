// GraphicRaycaster: finds the graphics of its canvas under a screen point. It covers the raycast-target
// graphics below its canvas's object except those below a nested canvas that has a raycaster of its own;
// subtrees under a canvas group that does not block raycasts are skipped.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class Graphic;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    bool screenSpace = true;  // from a screen-space canvas (in front of world-space ones)
    int sortingOrder = 0;     // of the graphic's sorting canvas
    int raycaster = 0;        // position of the raycaster in GraphicRaycaster::All()
    int depth = 0;            // hierarchy order within the raycaster (later is in front)
};

class GraphicRaycaster : public Component {
public:
    // Appends the hits at a screen point, unsorted.
    void Raycast(Vector2 screen, std::vector<RaycastResult>& out) const;

    // Active and enabled raycasters in the order they were enabled.
    static const std::vector<GraphicRaycaster*>& All();

    // No template fields.
    void ReadFields(const nlohmann::json& fields, PrefabReader& reader) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
