// The camera widens its view on screens narrower than the design aspect and leaves wider ones alone.
#include "game/core/qv_camera.h"

#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "framework/log.h"

namespace Quillory {
namespace {

// Checks how QVCamera fits an orthographic camera to the screen and how it drags it. The view is
// adapted while the component is being added, without a frame step, so the screen size and the
// camera must both be in place beforehand. The screen size is static and outlives each test, which
// is why TearDown restores the design size.
class QVCameraTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Screen::SetSize(engine::Screen::kDesignWidth, engine::Screen::kDesignHeight); }

    framework::LogCapture m_Log;
    engine::Application m_App;
};

TEST_F(QVCameraTest, NarrowScreensWidenTheViewWhenTheObjectIsCreated) {
    struct Case {
        int width, height;
        float expectedSize;
    };
    // The size grows by design aspect over screen aspect: 1080 / 2340 is about 0.4615, 0.5625 over
    // that is 1.21875, and 9.6 times that is 11.7. At 0.75 the third screen is wider than the
    // design and stays at 9.6.
    const Case cases[] = {
        {1080, 2340, 9.6f * 0.5625f / (1080.0f / 2340.0f)},  // about 11.7
        {1080, 1920, 9.6f},
        {1536, 2048, 9.6f},
    };
    for (const Case& c : cases) {
        engine::Screen::SetSize(c.width, c.height);
        engine::GameObject* object = engine::GameObject::Create("Main Camera");
        engine::Camera* camera = object->AddComponent<engine::Camera>();
        QVCamera* adapter = object->AddComponent<QVCamera>();
        EXPECT_EQ(adapter->device_width, static_cast<float>(c.width));
        EXPECT_EQ(adapter->device_height, static_cast<float>(c.height));
        EXPECT_NEAR(camera->OrthographicSize(), c.expectedSize, 1e-4f) << c.width << " x " << c.height;
    }
    EXPECT_NEAR(9.6f * 0.5625f / (1080.0f / 2340.0f), 11.7f, 1e-4f);
}

TEST_F(QVCameraTest, WithoutACameraItWarnsAndChangesNothing) {
    engine::Screen::SetSize(1080, 2340);
    engine::GameObject* object = engine::GameObject::Create("Lonely");
    object->AddComponent<QVCamera>();
    EXPECT_TRUE(m_Log.Contains("QVCamera on 'Lonely' has no camera; the view is not adapted."));
}

TEST_F(QVCameraTest, DragMovesTheCameraByTheWorldDistanceWithXAtZero) {
    engine::GameObject* object = engine::GameObject::Create("Main Camera");
    object->AddComponent<engine::Camera>();
    QVCamera* adapter = object->AddComponent<QVCamera>();
    adapter->camera_position = {3, 1, -10};
    // At the design height 1920 pixels show 19.2 units, so 100 pixels are one unit. Y goes from 1
    // to -1, z stays -10, and x becomes 0 whatever the start and the drag say.
    adapter->hit_position = {540, 960, 0};
    adapter->current_position = {640, 760, 0};  // 100 px right, 200 px down: (1, -2) world units
    adapter->LeftMouseDrag();
    EXPECT_EQ(object->GetTransform()->Position(), engine::Vector3(0, -1, -10));
}

}  // namespace
}  // namespace Quillory
