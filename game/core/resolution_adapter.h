// ResolutionAdapter: the scale factors that burger parts apply to themselves and the camera's sizes in world
// units. Until Init runs the scales are 1 and the sizes are the design ones.
#pragma once

namespace Quillory {

class ResolutionAdapter {
public:
    // Half the design height and the design width, in world units at 100 pixels per unit.
    static constexpr float DesignOrthoGraphicSize = 9.6f;
    static constexpr float DesignCameraWidth = 10.8f;

    static float HorizontalScale() { return s_HorizontalScale; }
    static float VerticalScale() { return s_VerticalScale; }
    static float OrthoGraphicSize() { return s_OrthoGraphicSize; }
    static float CameraWidth() { return s_CameraWidth; }

    // Reads the main camera's size; on a view narrower than the design width both scales become
    // CameraWidth / 10.8. Without a main camera the defaults stay.
    static void Init();
    static float GetMinGameSceneWidth();

private:
    static float s_HorizontalScale;
    static float s_VerticalScale;
    static float s_OrthoGraphicSize;
    static float s_CameraWidth;
};

}  // namespace Quillory
