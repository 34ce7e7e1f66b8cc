// RectMask2D and raycasts: the part of a button outside a mask above it takes no taps, nested masks cut to
// their overlap, and a disabled mask cuts nothing.
#include "engine/ui_mask.h"

#include <gtest/gtest.h>

#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/rect_transform.h"
#include "engine/ui_button.h"
#include "engine/ui_event_system.h"
#include "engine/ui_image.h"
#include "engine/ui_raycaster.h"
#include "tests/support/headless_harness.h"

namespace {

using engine::GameObject;
using engine::Vector2;

GameObject* Box(GameObject* parent, const char* name, Vector2 size, Vector2 centre) {
    GameObject* object = GameObject::Create(name, parent->GetTransform());
    engine::RectTransform::Of(object)->SetSizeDelta(size);
    object->GetTransform()->SetPosition({centre.x, centre.y, 0});
    return object;
}

TEST(UiMaskTest, OnlyTheVisiblePartOfAMaskedButtonTakesTaps) {
    testsupport::HeadlessHarness harness;
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    auto* events = GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    // The viewport covers y 760..1160; the inner one x 440..640. The row's button, y 1060..1260, sticks out at
    // the top.
    GameObject* viewport = Box(canvas, "Viewport", {800, 400}, {540, 960});
    auto* mask = viewport->AddComponent<engine::RectMask2D>();
    GameObject* inner = Box(viewport, "Panel_Inner", {200, 1000}, {540, 960});
    auto* innerMask = inner->AddComponent<engine::RectMask2D>();
    GameObject* button = Box(inner, "Image_Button", {600, 200}, {540, 1160});
    button->AddComponent<engine::Image>();
    int clicks = 0;
    button->AddComponent<engine::Button>()->onClick.AddListener([&clicks] { ++clicks; });
    harness.Step();

    const struct {
        Vector2 point;
        bool outerOn, innerOn;
        bool hit;
    } cases[] = {
        {{540, 1100}, true, true, true},    // inside both masks
        {{540, 1200}, true, true, false},   // above the viewport
        {{300, 1100}, true, true, false},   // beside the inner panel
        {{300, 1100}, true, false, true},   // the inner mask is off
        {{540, 1200}, false, true, true},   // the inner panel reaches up to 1460
        {{300, 1200}, false, false, true},  // no mask at all
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y << " " << c.outerOn << c.innerOn);
        mask->SetEnabled(c.outerOn);
        innerMask->SetEnabled(c.innerOn);
        EXPECT_EQ(events->FirstHitObject(c.point), c.hit ? button : nullptr);
        EXPECT_EQ(engine::RectMask2D::IsVisibleAt(button, c.point), c.hit);
        clicks = 0;
        harness.Tap(c.point);
        harness.Step(2);
        EXPECT_EQ(clicks, c.hit ? 1 : 0);
    }
}

}  // namespace
