// BossDemand: the task's kind and its progress.
#include "game/restaurant/boss_demand.h"

#include <string>

#include <fmt/format.h>

#include "engine/prefab.h"
#include "engine/ui_slider.h"
#include "engine/ui_text.h"
#include "game/data/dr_challenge.h"

namespace Quillory {

namespace {

// Drives the panel's objects from a challenge task. InitChallengeData stores the task pointer and
// picks the picture, and UpdateValue later reads the target through that same pointer, so the task
// must outlive the panel's use of it. ReadFields fills the references both methods work on. An
// empty reference is passed over, here as for the slider and the text.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

}  // namespace

// A null task changes nothing on the panel, but it clears m_Task and so turns later UpdateValue
// calls into no-ops.
void BossDemand::InitChallengeData(const DRChallengeTask* task) {
    m_Task = task;
    if (task == nullptr) return;
    const ChallengeType type = task->Type();
    SetActive(PanelBurger, type == ChallengeType::BurgerCount);
    SetActive(PanelGolden, type == ChallengeType::GoldenBurgerCount);
    const bool stars = type != ChallengeType::BurgerCount && type != ChallengeType::GoldenBurgerCount;
    const engine::Ref<engine::GameObject>* starPanels[] = {&PanelStar2, &PanelStar3, &PanelStar4, &PanelStar5};
    // Index i stands for i + 2 stars: a SpecialValue of 4 matches at i = 2, which is PanelStar4.
    // The other three are switched off.
    for (int i = 0; i < 4; ++i) SetActive(*starPanels[i], stars && task->SpecialValue() == i + 2);
    if (engine::Slider* slider = CountSlider.Get()) slider->SetValue(0.0f);
    if (engine::Text* text = ProgressText.Get()) text->SetText(fmt::format("0/{0}", task->Target()));
}

// With 3 of 12 the slider gets 0.25 and the text reads "3/12".
void BossDemand::UpdateValue(int curCnt) {
    if (m_Task == nullptr) return;
    const int target = m_Task->Target();
    // A task that wants nothing is complete.
    if (engine::Slider* slider = CountSlider.Get())
        slider->SetValue(target > 0 ? static_cast<float>(curCnt) / static_cast<float>(target) : 1.0f);
    if (engine::Text* text = ProgressText.Get()) text->SetText(fmt::format("{0}/{1}", curCnt, target));
}

void BossDemand::ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) {
    // The macro below passes each member's own name as the key, so renaming a member also changes
    // the template key it is read from.
    auto require = [&](std::string_view key, auto& member) {
        if (!reader.ReadRef(fields, key, member))
            engine::PrefabReader::Fail(key, "the task panel needs this reference");
    };
#define QUILLORY_FIELD(name) require(#name, name)
    QUILLORY_FIELD(PanelBurger);
    QUILLORY_FIELD(PanelGolden);
    QUILLORY_FIELD(PanelStar2);
    QUILLORY_FIELD(PanelStar3);
    QUILLORY_FIELD(PanelStar4);
    QUILLORY_FIELD(PanelStar5);
    QUILLORY_FIELD(CountSlider);
    QUILLORY_FIELD(ProgressText);
#undef QUILLORY_FIELD
}

}  // namespace Quillory
