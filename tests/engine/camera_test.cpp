// Orthographic camera conversions on the design screen and on other screen sizes, and the main camera.
#include "engine/camera.h"

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "tests/support/headless_harness.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Screen;
using engine::Vector3;
using testsupport::HeadlessHarness;

// Floats just above 1080 are about 1.2e-4 apart, so an expected pixel value of 1080 must be met
// exactly, while small world values have some slack.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class CameraTest : public testing::Test {
protected:
    // The screen size is static and one test changes it; without this reset the next test would
    // start on the 1080 x 2340 screen.
    void TearDown() override { Screen::SetSize(Screen::kDesignWidth, Screen::kDesignHeight); }

    HeadlessHarness m_Harness;
};

TEST_F(CameraTest, DesignScreenSpansTheDesignWorld) {
    GameObject* object = GameObject::Create("Main Camera");
    object->GetTransform()->SetPosition({0, 0, -10});
    Camera* camera = object->AddComponent<Camera>();
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 9.6f);

    // The size is half the visible height: 19.2 units over 1920 pixels is 100 pixels per unit, so
    // the half width is 540 / 100 = 5.4. The z passed in is the distance in front of the camera,
    // here -10 + 10 = 0.
    ExpectNear(camera->ScreenToWorldPoint({540, 960, 10}), {0, 0, 0});
    ExpectNear(camera->ScreenToWorldPoint({0, 0, 0}), {-5.4f, -9.6f, -10});
    ExpectNear(camera->ScreenToWorldPoint({1080, 1920, 0}), {5.4f, 9.6f, -10});
    ExpectNear(camera->WorldToScreenPoint({5.4f, -9.6f, 0}), {1080, 0, 10});
    ExpectNear(camera->WorldToViewportPoint({5.4f, 9.6f, 0}), {1, 1, 10});
    ExpectNear(camera->WorldToViewportPoint({0, 0, 0}), {0.5f, 0.5f, 10});
}

TEST_F(CameraTest, ConversionsFollowTheCameraAndRoundTrip) {
    GameObject* object = GameObject::Create("Main Camera");
    object->GetTransform()->SetPosition({1, 2, -10});
    Camera* camera = object->AddComponent<Camera>();
    ExpectNear(camera->ScreenToWorldPoint({540, 960, 0}), {1, 2, -10});
    const Vector3 world(2.5f, -3.25f, 0);
    // The point becomes pixel (690, 435) at depth 10. The depth has to survive the first
    // conversion, or the second could not bring z back to 0.
    ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world)), world);
}

TEST_F(CameraTest, TallerScreenWithWidenedSizeKeepsTheDesignWidth) {
    Screen::SetSize(1080, 2340);
    GameObject* object = GameObject::Create("Main Camera");
    Camera* camera = object->AddComponent<Camera>();
    // 0.5625 is the design aspect, 1080 / 1920. The result is 5.4 / 0.4615 = 11.7, and 11.7 times
    // the new aspect gives the half width of 5.4 again.
    camera->SetOrthographicSize(9.6f * 0.5625f / (1080.0f / 2340.0f));
    ExpectNear(camera->ScreenToWorldPoint({1080, 1170, 0}), {5.4f, 0, 0});

    // Zero and negative sizes are ignored, so the 11.7 set above stays.
    camera->SetOrthographicSize(0);
    camera->SetOrthographicSize(-1);
    EXPECT_NEAR(camera->OrthographicSize(), 11.7f, 1e-4f);
}

TEST_F(CameraTest, MainIsTheLatestEnabledCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* first = GameObject::Create("First")->AddComponent<Camera>();
    GameObject* secondObject = GameObject::Create("Second");
    Camera* second = secondObject->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), second);
    secondObject->SetActive(false);
    EXPECT_EQ(Camera::Main(), first);
    // No frame runs before the next check: a destroyed camera must stop being the main one at
    // once.
    engine::Object::Destroy(first->GetGameObject());
    EXPECT_EQ(Camera::Main(), nullptr);
    // Activating the object again is enough to make its camera the main one; no new component is
    // needed.
    secondObject->SetActive(true);
    EXPECT_EQ(Camera::Main(), second);
}

}  // namespace
