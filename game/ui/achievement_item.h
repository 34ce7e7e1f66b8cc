// AchievementItem: one row of the achievements dialog (the template "Item_Achieve"): the achievement's icon
// and text, the progress towards its next level, and that level's trophy and reward, either locked or, while
// the level is claimable, with the claim button; once every level is claimed, the completed plate.
//
// - Progress: for a threshold achievement (target type 1) "counter / target" (the target shown for both
//   while claimable) and the bar counter / target; for a one-time achievement "0 / target" or, claimable,
//   "1 / target" and an empty or full bar. Numbers in short form (BigInteger::CustomString). Completed: a
//   full bar and "Achieve_Complete".
// - A tap on the claim button (sound ButtonTap) claims one level through
//   AchievementInstance::UpdateAchievement and, when that succeeds, restarts the claimable panel's tween,
//   pays the reward of the level claimed through the dialog (particles from the row's trophy to the counter,
//   then AddCoins or AddDiamond), plays the completion tween after the last level and redraws the row; every
//   handled tap sends the "achivement" analytics (row Id, player level). Paid once per claim: taps while the
//   claim's tween plays are ignored, and a tap when no level is claimable pays nothing.
// - While the row is enabled it follows RefreshAchievement of its own type (progress and visibility); its
//   start wires the claim button.
//
// Template fields (references, all required): "AchievementImage", "AchievementLockImage",
// "AchievementUnLockImage", "AchievementMaxImage" (images), "AchievemenText", "AchievementSliderText",
// "AchievementRewardLockText", "AchievementRewardUnLockText" (texts; the first image below each reward text
// shows the reward's currency), "AchievementSlider" (slider), "AchievementLockTransform",
// "AchievementMaxTransform" (objects), "AchievementUnLockAnimation", "AchievementCompleteAnimation" (tweens;
// the first one's object is the claimable panel), "AchievementUnLockButton" (button).
#pragma once

#include <cstddef>
#include <string>

#include "engine/component.h"
#include "engine/ref.h"
#include "framework/game_event_args.h"
#include "game/core/big_integer.h"
#include "game/data/achievement_type.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
class Tween;
}  // namespace engine

namespace Quillory {

class AchievementForm;
class DRAcheive;

class AchievementItem : public engine::Component {
public:
    static constexpr const char* TypeName = "Quillory.AchievementItem";

    // Shows the row of the dialog for that table row.
    void SetData(AchievementForm* parent, const DRAcheive* acheive);
    // isInit: also the icon, the text, the trophy and the reward; isButtonClick: the trophy and the reward.
    void _RefreshAllUI(bool isInit, bool isButtonClick);
    void OnClaimClicked();
    void _OnAchievementSystemEvent(void* sender, const framework::GameEventArgs& e);

    const DRAcheive* Row() const { return _AchievementTable; }
    AchievementType Type() const { return _AchievementType; }

    void ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Shows or hides the claimable panel.
    void ShowClaimable(bool shown);
    // The level's trophy and reward on both the locked and the claimable panel.
    void ShowLevel(std::size_t level);
    void Pay(const BigInteger& reward);

    engine::Ref<engine::Image> AchievementImage;
    engine::Ref<engine::Text> AchievemenText;
    engine::Ref<engine::Slider> AchievementSlider;
    engine::Ref<engine::Text> AchievementSliderText;
    engine::Ref<engine::GameObject> AchievementLockTransform;
    engine::Ref<engine::Image> AchievementLockImage;
    engine::Ref<engine::Text> AchievementRewardLockText;
    engine::Ref<engine::Tween> AchievementUnLockAnimation;
    engine::Ref<engine::Image> AchievementUnLockImage;
    engine::Ref<engine::Text> AchievementRewardUnLockText;
    engine::Ref<engine::Button> AchievementUnLockButton;
    engine::Ref<engine::GameObject> AchievementMaxTransform;
    engine::Ref<engine::Image> AchievementMaxImage;
    engine::Ref<engine::Tween> AchievementCompleteAnimation;

    const DRAcheive* _AchievementTable = nullptr;
    AchievementType _AchievementType = AchievementType::None;
    engine::Ref<AchievementForm> _Parent;
};

}  // namespace Quillory
