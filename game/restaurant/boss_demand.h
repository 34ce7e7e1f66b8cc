// BossDemand: the task panel a challenge customer shows over its head (the effect Boss_Demand): the kind of
// burger its task asks for (a burger, a golden burger, or a number of stars) and how many of them it has
// got. The panel's objects are set in the template.
#pragma once

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace Quillory {

class DRChallengeTask;

class BossDemand : public engine::Component {
public:
    // Shows the panel of the task's kind (for a star task the panel of its SpecialValue 2 to 5, none for
    // another value) and the progress 0 of the task's Target.
    void InitChallengeData(const DRChallengeTask* task);
    // Shows curCnt of the task's Target on the slider and as "curCnt/Target".
    void UpdateValue(int curCnt);

    const DRChallengeTask* Task() const { return m_Task; }

    // Every reference is required (a missing one fails the template's load).
    void ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) override;

private:
    engine::Ref<engine::GameObject> PanelBurger;
    engine::Ref<engine::GameObject> PanelGolden;
    engine::Ref<engine::GameObject> PanelStar2;
    engine::Ref<engine::GameObject> PanelStar3;
    engine::Ref<engine::GameObject> PanelStar4;
    engine::Ref<engine::GameObject> PanelStar5;
    engine::Ref<engine::Slider> CountSlider;
    engine::Ref<engine::Text> ProgressText;
    const DRChallengeTask* m_Task = nullptr;
};

}  // namespace Quillory
