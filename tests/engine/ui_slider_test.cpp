// Slider: value clamped to its range, change listeners and the fill rectangle that shows the value.
#include "engine/ui_slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/rect_transform.h"
#include "tests/support/headless_harness.h"

namespace {

using engine::GameObject;

// The bar is 400 wide and centred at x 540, so it spans 340..740, and each quarter of the range is
// worth 100 pixels of fill.
TEST(UiSliderTest, TheValueIsClampedAndTheFillGrowsFromTheLeft) {
    testsupport::HeadlessHarness harness;
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    GameObject* bar = GameObject::Create("EarningSlider", canvas->GetTransform());
    engine::RectTransform::Of(bar)->SetSizeDelta({400, 40});
    GameObject* fill = GameObject::Create("Fill", bar->GetTransform());
    engine::RectTransform::Of(fill)->StretchToParent();
    auto* slider = bar->AddComponent<engine::Slider>();
    slider->SetFillRect(fill);
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });

    // The fill started out stretched over the whole bar; handing it to the slider is enough to
    // shrink it to the value 0, before any SetValue.
    EXPECT_EQ(engine::RectTransform::Of(fill)->Size().x, 0.0f);
    slider->SetValue(0.25f);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(fill)->Size().x, 100.0f);
    // The fill's left edge stays at 340, so at 100 wide its centre is at 390.
    EXPECT_EQ(engine::RectTransform::Of(fill)->GetTransform()->Position().x, 340.0f + 50.0f);
    slider->SetValue(3.0f);
    slider->SetValue(1.0f);  // unchanged: no call
    slider->SetValue(-1.0f);
    // Listeners get the clamped values: 3 arrives as 1 and -1 as 0.
    EXPECT_EQ(values, (std::vector<float>{0.25f, 1.0f, 0.0f}));
    EXPECT_EQ(slider->Value(), 0.0f);

    // The fill follows the share of the range, not the raw value: 150 of 600 is 0.25, which is 100
    // pixels again.
    slider->SetRange(0.0f, 600.0f);
    slider->SetValue(150.0f);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.25f);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(fill)->Size().x, 100.0f);
}

}  // namespace
