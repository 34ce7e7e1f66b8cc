// The scale factors stay 1 until Init reads a main camera, and then follow the view width.
#include "game/core/resolution_adapter.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "framework/log.h"

namespace Quillory {
namespace {

// The order matters: the adapter's state lives for the process, and only these tests call Init.
TEST(ResolutionAdapter, DefaultsHoldWithoutACamera) {
    framework::LogCapture log;
    engine::Application app;
    ResolutionAdapter::Init();
    EXPECT_TRUE(log.Contains("Camera is null, will use default size"));
    EXPECT_EQ(ResolutionAdapter::HorizontalScale(), 1.0f);
    EXPECT_EQ(ResolutionAdapter::VerticalScale(), 1.0f);
    EXPECT_EQ(ResolutionAdapter::OrthoGraphicSize(), 9.6f);
    EXPECT_EQ(ResolutionAdapter::CameraWidth(), 10.8f);
    EXPECT_EQ(ResolutionAdapter::GetMinGameSceneWidth(), 10.8f);
}

TEST(ResolutionAdapter, InitFollowsTheMainCameraView) {
    struct Case {
        int width, height;
        float cameraWidth, scale;
    };
    // A wide screen keeps the last scale; a narrow one shrinks it to the view's share of 10.8.
    const Case cases[] = {
        {1536, 2048, 14.4f, 1.0f},
        {1080, 2400, 8.64f, 0.8f},
        {1536, 2048, 14.4f, 0.8f},
    };
    for (const Case& c : cases) {
        engine::Application app;
        engine::Screen::SetSize(c.width, c.height);
        engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        ResolutionAdapter::Init();
        EXPECT_FLOAT_EQ(ResolutionAdapter::OrthoGraphicSize(), 9.6f);
        EXPECT_FLOAT_EQ(ResolutionAdapter::CameraWidth(), c.cameraWidth) << c.width << " x " << c.height;
        EXPECT_FLOAT_EQ(ResolutionAdapter::HorizontalScale(), c.scale);
        EXPECT_FLOAT_EQ(ResolutionAdapter::VerticalScale(), c.scale);
        EXPECT_FLOAT_EQ(ResolutionAdapter::GetMinGameSceneWidth(), std::min(c.cameraWidth, 10.8f));
    }
    engine::Screen::SetSize(engine::Screen::kDesignWidth, engine::Screen::kDesignHeight);
}

}  // namespace
}  // namespace Quillory
