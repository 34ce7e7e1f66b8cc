// The scale factors from the main camera's view width.
#include "game/core/resolution_adapter.h"

#include <algorithm>

#include "engine/camera.h"
#include "framework/log.h"

namespace Quillory {

// Keeps the view size and scale factors in statics that Init fills from the main camera. They do
// not follow later changes, so Init has to run after the camera has its final size.
float ResolutionAdapter::s_HorizontalScale = 1.0f;
float ResolutionAdapter::s_VerticalScale = 1.0f;
float ResolutionAdapter::s_OrthoGraphicSize = DesignOrthoGraphicSize;
float ResolutionAdapter::s_CameraWidth = DesignCameraWidth;

void ResolutionAdapter::Init() {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) {
        framework::Log::Debug("Camera is null, will use default size");
        return;
    }
    s_OrthoGraphicSize = camera->OrthographicSize();
    s_CameraWidth = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height()) * 2.0f *
                    s_OrthoGraphicSize;
    // A 1080 by 2400 screen with size 9.6 is 0.45 * 2 * 9.6 = 8.64 wide, giving a scale of 0.8.
    if (s_CameraWidth <= DesignCameraWidth) {
        s_HorizontalScale = s_CameraWidth / DesignCameraWidth;
        s_VerticalScale = s_HorizontalScale;
    }
}

float ResolutionAdapter::GetMinGameSceneWidth() { return std::min(s_CameraWidth, DesignCameraWidth); }

}  // namespace Quillory
