// QVCamera: a behaviour on the scene camera that widens the view on screens narrower than the design
// aspect (1080 / 1920), so the full design width stays visible. Registered for templates as
// "Quillory.QVCamera"; it needs an engine::Camera on the same object.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace Quillory {

class QVCamera : public engine::Component {
public:
    // Multiplies the camera's orthographic size by design aspect / device aspect when the device aspect is
    // the smaller; otherwise leaves it.
    void SetCameraSize();
    // Moves the camera object by the world distance between hit_position and current_position (depth
    // camera_position.y), keeping x at 0.
    void LeftMouseDrag();

    float standard_width = 1080.0f;
    float standard_height = 1920.0f;
    // The screen size in pixels, read when the object is created.
    float device_width = 0.0f;
    float device_height = 0.0f;
    engine::Vector3 hit_position{};
    engine::Vector3 current_position{};
    engine::Vector3 camera_position{};

protected:
    void Awake() override;
};

}  // namespace Quillory
