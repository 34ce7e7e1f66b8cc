// BossForm: the boss dialog. Its user data is the mode, a boxed int:
//   1 (the main screen's boss entry): the next boss of the current scene with its rewards and the scene's
//     boss progress; the start button once the cooldown since the last boss time is over, else the time left;
//   2 (the controller after a won challenge): the boss just beaten, the victory frame and the claim button;
//   3 (the controller after a lost challenge): the defeat mark over the boss and the cooldown.
// When the current scene has no boss left, the next boss of the first scene that has one is shown with the
// "all beaten" panel and no action button; when no scene has one, the dialog closes at once.
//
// - Closing: the close button plainly, the start button with CommonEvent StartChallenge and the claim button
//   (which first saves now as the last boss time) with CommonEvent ChallengeClaimed, each fired once the
//   dialog has closed ("Shadow_Out" completes; "Frame_ContentOut" and, for the claim, "Frame_WinOut" play
//   meanwhile). A closing dialog takes no second tap. In mode 2 the close button and the back key claim too
//   (the controller leaves the challenge only once the rewards are claimed); otherwise the back key closes
//   plainly. On close every tween below it is rewound
//   and the boss picture is destroyed.
// - The boss picture is the UI item template named by the row's UIPrefab, made under BigBossImage (then its
//   "Boss_show" plays) or SmallBossImage (then "Table_show" below PanelSmallBoss plays).
// - Progress: six slots of markers, 0 to (scene boss count - 2) the regular bosses, 5 the final boss.
//
// Template fields (references, all required): StartImage, WaitImage, ClaimImage (images); CloseButton,
// StartButton, ClaimButton (buttons); CDText, CoinText, DiamondText, TextProperty1, TextProperty2,
// SceneNameText, BossNumberText, NextSceneNameText (texts); PanelVictory, PanelFrame, PanelWin, ImageLose,
// PanelBigBoss, PanelSmallBoss, PanelCoin, PanelDiamond, PanelProperty1, PanelProperty2,
// ChallengesClearPanel (objects); BigBossImage, SmallBossImage, ImgProperty1, ImgProperty2 (images); and the
// arrays ImageOpenObjects and ImageFinishObjects of six objects each.
#pragma once

#include <any>
#include <array>
#include <cstdint>

#include "engine/ref.h"
#include "engine/routine.h"
#include "game/ui/ugui_form.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Quillory {

class DRChallenge;

class BossForm : public UGuiForm {
public:
    static constexpr const char* TypeName = "Quillory.BossForm";
    static constexpr int ModeNormal = 1;
    static constexpr int ModeWon = 2;
    static constexpr int ModeLost = 3;
    static constexpr int Slots = 6;
    // The slot of the scene's final boss.
    static constexpr int FinalSlot = 5;

    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void AndroidBackButtonClicked() override;

    // The start button once the cooldown since the last boss time is over; else the cooldown's countdown.
    void SetupCDMode();
    // Animated close: flag 0 plain, 1 then StartChallenge, 2 then ChallengeClaimed.
    void AnimateClose(int flag);

    void ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) override;

private:
    // Each frame the time left of the cooldown; at its end the start state.
    engine::Routine CDTimeCo(int seconds);
    void ShowBossPicture(const DRChallenge& challenge);
    void ShowRewards(const DRChallenge& challenge);
    void ShowProgress(const DRChallenge& challenge, int mode);
    void ShowTexts(const DRChallenge& challenge, int mode);
    void LoadToolIcon(int itemId, engine::Image* image);
    void DestroyBossPicture();
    // The close and start buttons (flags as AnimateClose) and the claim button.
    void OnButtonClicked(int flag);
    void OnClaimClicked();

    engine::Ref<engine::Image> StartImage, WaitImage, ClaimImage;
    engine::Ref<engine::Button> CloseButton, StartButton, ClaimButton;
    engine::Ref<engine::Text> CDText;
    engine::Ref<engine::GameObject> PanelVictory, PanelFrame, PanelWin, ImageLose;
    engine::Ref<engine::GameObject> PanelBigBoss, PanelSmallBoss;
    engine::Ref<engine::Image> BigBossImage, SmallBossImage;
    std::array<engine::Ref<engine::GameObject>, Slots> ImageOpenObjects, ImageFinishObjects;
    engine::Ref<engine::GameObject> PanelCoin, PanelDiamond, PanelProperty1, PanelProperty2;
    engine::Ref<engine::Text> CoinText, DiamondText;
    engine::Ref<engine::Image> ImgProperty1, ImgProperty2;
    engine::Ref<engine::Text> TextProperty1, TextProperty2;
    engine::Ref<engine::Text> SceneNameText, BossNumberText;
    engine::Ref<engine::GameObject> ChallengesClearPanel;
    engine::Ref<engine::Text> NextSceneNameText;
    // The boss picture shown now.
    engine::Ref<engine::GameObject> DynBoss;

    int m_Mode = ModeNormal;
    engine::RoutineHandle m_CountDown;
    // Counts the picture requests, so that a late answer of an earlier opening is dropped.
    std::uint64_t m_PictureRequest = 0;
    // A closing animation has begun: the buttons do nothing until the next opening.
    bool m_Closing = false;
};

}  // namespace Quillory
