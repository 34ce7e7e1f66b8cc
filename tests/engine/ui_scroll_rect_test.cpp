// ScrollRect: scrolling to the top puts the content's top edge on the viewport's.
#include "engine/ui_scroll_rect.h"

#include <gtest/gtest.h>

#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/rect_transform.h"
#include "tests/support/headless_harness.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

TEST(UiScrollRectTest, ScrollToTopAlignsTheTopEdges) {
    testsupport::HeadlessHarness harness;
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    GameObject* list = GameObject::Create("Panel_TaskList", canvas->GetTransform());
    RectTransform::Of(list)->SetSizeDelta({800, 1000});
    GameObject* viewport = GameObject::Create("Viewport", list->GetTransform());
    RectTransform::Of(viewport)->StretchToParent();
    GameObject* content = GameObject::Create("Content", viewport->GetTransform());
    RectTransform* contentRect = RectTransform::Of(content);
    contentRect->SetSizeDelta({800, 3000});
    contentRect->SetAnchoredPosition({0, 700});  // scrolled somewhere down the list

    auto* scroll = list->AddComponent<engine::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetViewport(viewport);
    scroll->ScrollToTop();

    engine::Vector3 contentCorners[4];
    engine::Vector3 viewportCorners[4];
    contentRect->GetWorldCorners(contentCorners);
    RectTransform::Of(viewport)->GetWorldCorners(viewportCorners);
    EXPECT_FLOAT_EQ(contentCorners[1].y, viewportCorners[1].y);
    EXPECT_FLOAT_EQ(contentCorners[1].y, 960.0f + 500.0f);
    EXPECT_EQ(contentRect->AnchoredPosition().x, 0.0f);
}

}  // namespace
