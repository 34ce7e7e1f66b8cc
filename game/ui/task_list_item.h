// TaskListItem: one row of the tasks dialog (the template "Item_Task" in UI/UIItems), the current task of one
// task type: its picture, its description, a label plate naming the chain, a progress bar with "v/T", the
// reward (coins or diamonds) and the claim button.
//
// - The tracked value v is the player level, an upgrade line's level in a scene (price, speed, customers),
//   a burger's level, or the VIP customers / super burgers shown since the last special claim. Below the
//   target T the claim button is not usable; from T on the bar is full, the text reads "T/T" and the button
//   is usable, its parent pulsing ("Button_Zoom").
// - A burger-level task shows the UI burger model of that burger at the target level (table BurgerPrefab)
//   over its icon, which turns clear once the model has arrived; a model still loading when the row is
//   refilled or destroyed is dropped.
// - The claim stops the button and the row's other taps, rewinds the row's tweens (but those of the guide's
//   hand, "Guide..."), plays "Task_Zoom" on the row and, when it ends, fires TaskItemEvent with the task. A
//   row claims once per SetData: a second tap while it plays reaches nothing.
//
// Template fields (references, all required): "ImgIcon", "ImgReward", "ImgType" (images; ImgType holds the
// plate's text), "ImgScene" (image, hidden unless a function-level task names a scene picture), "TextDesc",
// "RewardText" (texts), "Slider" (slider holding the progress text), "BtnGet" (button holding its text).
#pragma once

#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace Quillory {

class DRTask;

class TaskListItem : public engine::Component {
public:
    static constexpr const char* TypeName = "Quillory.TaskListItem";
    static constexpr std::string_view ButtonZoomTween = "Button_Zoom";
    static constexpr std::string_view TaskZoomTween = "Task_Zoom";
    // Tweens whose id starts so belong to the guide's hand and are left playing by a claim.
    static constexpr std::string_view GuideTweenPrefix = "Guide";
    // The burger model's scale over the icon (the models are drawn at the station boards' size).
    static constexpr float BurgerModelScale = 1.3f;

    // Fills (or refills) the row with the task and wires its claim.
    void SetData(const DRTask& task);
    // Makes the claim button usable and starts its pulse.
    void EnableButton();
    // Where the reward effect starts: the rectangle of ImgReward.
    engine::RectTransform* GetDiamondOrCoinTransform() const;

    // The row's task; null before SetData.
    const DRTask* Task() const { return mTask; }
    // The burger model shown over the icon; null when none.
    engine::GameObject* BurgerModel() const { return dynBurger.Get(); }
    // The tracked value of a task (the save data's player level, line level, burger level or shown count).
    static int ProgressValue(const DRTask& task);

    void ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) override;

protected:
    void OnDestroy() override;

private:
    void OnClaimClicked();
    void FireClaimed();
    void ShowBurgerModel(const DRTask& task);
    void DestroyBurgerModel();

    engine::Ref<engine::Image> ImgIcon;
    engine::Ref<engine::Text> TextDesc;
    engine::Ref<engine::Slider> Slider;
    engine::Ref<engine::Button> BtnGet;
    engine::Ref<engine::Image> ImgReward;
    engine::Ref<engine::Image> ImgType;
    engine::Ref<engine::Text> RewardText;
    engine::Ref<engine::Image> ImgScene;
    engine::Ref<engine::GameObject> dynBurger;

    const DRTask* mTask = nullptr;
    // Set by the claim until the next SetData: the row claims once.
    bool m_Claimed = false;
    // Bumped by every refill and by the destruction: a model asked for before is dropped.
    int m_ModelRequest = 0;
};

}  // namespace Quillory
