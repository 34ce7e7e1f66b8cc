// Horizontal layout: active children in one centred row, spaced by their widths and the spacing, also when
// they are added after the first frame; a row too wide for its rectangle shrinks to fit.
#include "engine/ui_layout_group.h"

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/rect_transform.h"
#include "tests/support/headless_harness.h"

namespace {

using engine::GameObject;

GameObject* Icon(GameObject* row, float width) {
    GameObject* icon = GameObject::Create("Icon", row->GetTransform());
    engine::RectTransform::Of(icon)->SetSizeDelta({width, 40});
    return icon;
}

TEST(UiLayoutGroupTest, ActiveChildrenFormACentredRowThatFollowsNewAndHiddenChildren) {
    testsupport::HeadlessHarness harness;
    GameObject* row = GameObject::Create("Panel_Demand");
    engine::RectTransform::Of(row)->SetSizeDelta({130, 70});
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetSpacing(10);
    GameObject* first = Icon(row, 50);
    GameObject* second = Icon(row, 30);
    harness.Step();
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(first)->AnchoredPosition().x, -20.0f);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(second)->AnchoredPosition().x, 30.0f);

    GameObject* third = Icon(row, 50);
    first->SetActive(false);
    harness.Step();
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(second)->AnchoredPosition().x, -30.0f);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(third)->AnchoredPosition().x, 20.0f);

    // 50 + 10 + 30 + 10 + 50 + 10 + 50 = 210 pixels in a rectangle of 130.
    Icon(row, 50);
    first->SetActive(true);
    harness.Step();
    const float fit = 130.0f / 210.0f;
    EXPECT_FLOAT_EQ(first->GetTransform()->LocalScale().x, fit);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(first)->AnchoredPosition().x, (-105.0f + 25.0f) * fit);

    layout->SetSpacing(-5);
    EXPECT_EQ(layout->Spacing(), 0.0f);
}

}  // namespace
