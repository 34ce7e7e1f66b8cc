// The camera's widening on narrow screens and its vertical drag.
#include "game/core/qv_camera.h"

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "framework/log.h"

namespace Quillory {

// Fits an orthographic camera to narrow screens and moves it for a drag. Awake stores the screen
// size and applies the widening once; LeftMouseDrag works separately, from positions its caller
// has to fill in first.
void QVCamera::Awake() {
    device_width = static_cast<float>(engine::Screen::Width());
    device_height = static_cast<float>(engine::Screen::Height());
    SetCameraSize();
}

void QVCamera::SetCameraSize() {
    engine::Camera* camera = GetComponent<engine::Camera>();
    if (camera == nullptr) {
        framework::Log::Warning("QVCamera on '{0}' has no camera; the view is not adapted.", Name());
        return;
    }
    const float deviceAspect = device_width / device_height;
    const float designAspect = standard_width / standard_height;
    // A 1080 by 2400 screen has aspect 0.45 against 0.5625, so the size grows by 1.25. Each
    // further call multiplies again.
    if (deviceAspect < designAspect)
        camera->SetOrthographicSize(camera->OrthographicSize() * designAspect / deviceAspect);
}

void QVCamera::LeftMouseDrag() {
    const engine::Camera* mainCamera = engine::Camera::Main();
    if (mainCamera == nullptr) return;
    hit_position.z = camera_position.y;
    current_position.z = camera_position.y;
    const engine::Vector3 hit = mainCamera->ScreenToWorldPoint(hit_position);
    const engine::Vector3 current = mainCamera->ScreenToWorldPoint(current_position);
    // Starts from the stored camera_position, so repeated calls with unchanged points do not add
    // up.
    engine::Vector3 target = camera_position + (current - hit);
    target.x = 0.0f;
    GetTransform()->SetPosition(target);
}

}  // namespace Quillory
