// GameForm: the main game screen, open over the restaurant scene for the whole main phase. The main-game
// controller opens it with itself (as IMainGameController) as user data and calls its refresh operations.
//
// - Lifecycle and events (game_form.cpp): on open it subscribes its handlers, fills every area (Init), plays
//   the top frame's tween, announces itself (GameFormShown), stores the first boss time, wires the boss,
//   pause and navigation buttons and asks the controller to unload the splash scene. The navigation entries
//   show by player level (boss from 2, tasks from 3, income from 4, scenes, shop and achievements from 5);
//   the tip badges; Clear resets the upgrade lines and the ad offer after a scene switch.
// - Top bar (game_form_top_bar.cpp): coin and diamond count-ups, the player level and its progress slider,
//   which gives way to the level-up button once the score reaches the next level's target; the button
//   raises the level. The new-player gift's diamonds.
// - Upgrade panel (game_form_upgrades.cpp): the price, speed and customer lines of the current scene, bought
//   with coins one level at a time, locked below player level 1; until the first purchase completes the
//   guide's upgrade step, the lines zoom and their hands show.
// - Ad offer (game_form_offers.cpp): above a player level and in the highest unlocked scene, a short-lived
//   offer on the right side at random intervals; its video sends a VIP customer or a super-burger run.
// - Boosts and managers (game_form_boosts.cpp): the manager badges and the lobby manager's factor; the panel
//   of the bought or the video earning boost with its countdown, which sets the coin multipliers.
// - Boss panel (game_form_boss.cpp): the boss entry's cooldown clock or start mark; the doors that close over
//   the screen to swap the normal areas for the challenge's panel and back (the controller's continuation
//   runs once they are closed); the panel's clock and remaining target from the scene's challenge events;
//   the four tools with their saved counts and cooldowns; the collection entrance.
//
// Template fields: one reference per field below, all required (tools/ui/make_forms.py writes them); the
// names looked up below them are in game_form_paths.h.
#pragma once

#include <any>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/date_time.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "framework/game_event_args.h"
#include "game/core/big_integer.h"
#include "game/core/common_event.h"
#include "game/data/dr_types.h"
#include "game/data/ui_form_id.h"
#include "game/host/ad_source.h"
#include "game/ui/ipx_layout.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
class Transform;
class Tween;
}  // namespace engine

namespace Quillory {

class DRChallenge;
class DRCustomerUpgrade;
class DRPriceUpgrade;
class DRSpeedUpgrade;
class IMainGameController;
class PersistentDataComponent;

class GameForm : public IPxLayout, public IAdSource {
public:
    static constexpr const char* TypeName = "Quillory.GameForm";
    static constexpr float CountUpSeconds = 0.5f;
    static constexpr float LevelSliderSeconds = 0.2f;
    // The highest level the level-up button gives.
    static constexpr int MaxPlayerLevel = 200;
    // The second tip of the gift bought with the no-ads purchase follows the first after this long.
    static constexpr float GiftTipDelaySeconds = 1.5f;

    // --- refreshes the controller calls ---
    // Coin text, level and progress, then the buy buttons' states.
    void UpdateScoreAndCoins();
    void UpdateDiamondText();
    void UpdateLobbyManagerPanel();
    void UpdateDutyManagerPanel();
    void UpdateEarningPanel();
    // After a scene switch: the new scene's upgrade lines, the top frame's tween, the ad offer cancelled.
    void Clear();
    // Relabels the screen in the current language.
    void ChangeLanguage();
    // The badge on the scene-switch button (an unlockable scene or a waiting treasure box).
    void ShowSwitchTipImage();
    void HideSwitchTipImage();
    // The badge on the task button (a task can be claimed).
    bool TaskTipShown() const;
    void SwitchTaskTip(bool show);
    // Screen transitions into and out of challenge mode; the continuation runs once the doors have closed.
    void StartChallenge(const std::function<void()>& callback);
    void EndChallenge(const std::function<void()>& callback);
    void SetupCDMode();
    // The boss entry shows while some scene has a boss left to beat.
    void UpdateChallengeButton();

    // --- top bar ---
    void UpdateScoreCoinsUI();
    // Counts the coin label from startCoinCnt to the saved balance (replacing a running count).
    void UpdateCoinText();
    void UpdateLevelText();
    // Saves the diamonds and counts the label by diff.
    void AddDiamond(int diff);

    // --- upgrade panel ---
    void InitBurgerButton();
    void InitSpeedButton();
    void InitCustomerButton();
    // Redraws one line; buttonClicked is true only from the line's own buy handler.
    void UpdateBurgerButton(bool buttonClicked);
    void UpdateSpeedButton(bool buttonClicked);
    void UpdateCustomerButton(bool clickedButton);
    // Each buy button is interactable exactly when the coins cover its next level.
    void UpdateButtonsStatus();
    // The navigation entries by player level, then the upgrade panel's lock and guide.
    void GuideRefreshUI();
    // After a purchase: completes the guide's upgrade step (once) and stops its zooms and hands.
    void HandlePlayerGuide();
    void UpdateLockLevelText();

    // --- ad offer ---
    // Schedules the next offer after a random delay.
    void PrepareRightAd();
    // Chooses the VIP or the super-burger offer by the weights and shows it.
    void ShowRightAdButton();
    // Slides the offer in; its visible time drains from the start of the slide-in.
    void DoBonusAd_In();
    // The shown picture's colour change at half time.
    void ShowBonusAdColorAnimation();
    void DoBonusOut();

    // --- boss panel ---
    // The collection entrance shows once some scene's boss has been beaten.
    void ShowCollectionEntrance();
    void OnCollectionClicked();
    // The challenge clock's text for the seconds of the challenge after `tick` seconds: "45" or "01:30.00"
    // before it runs, then the time left with hundredths ("01:29.75", "00.50").
    static std::string ChallengeTime(int seconds, float tick);
    // CommonEvent PropertyUsed with the tool, for the controller to apply it to the scene.
    void FirePropertyEvent(PropertyType type);

    void AdEvent(bool played, AdType adType) override;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnReveal() override;
    // The base update, then the ad offer's clock.
    void OnUpdate(float elapsed, float realElapsed) override;

    void ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) override;

private:
    struct UpgradeLine;

    // Lifecycle and events.
    void Init();
    void _OnCommonEvent(void* sender, const framework::GameEventArgs& e);
    void OnGiftBought(void* sender, const framework::GameEventArgs& e);
    void _OnAchievementSystemEvent(void* sender, const framework::GameEventArgs& e);
    void _AchievementRefreshUI();
    // Replaces the button's listeners by one that plays the tap sound first when `tap` is set, then opens
    // the form.
    void SetOpener(engine::Button* button, UIFormId uiFormId, bool tap, std::any userData = {});
    void FireCommonEvent(CommonEventType eventType, std::any extraData = {});

    // Top bar.
    void OnLevelUpClicked();
    engine::GameObject* LevelUpButton() const;
    engine::Routine UpdateCoinsCo(float duration);
    engine::Routine AddDiamondCo(float duration, int orgDiamond, int diff);
    engine::Routine SetLevelSliderValue(float value, float duration);
    engine::Routine GiftTipsCo(int diamonds);

    // Ad offer.
    // One frame of the offer's clock: scheduling, the delay, and the drain of the visible offer.
    void UpdateRightAd(float elapsed);
    void OnRightAdClicked();

    // Boss panel.
    struct ChallengeTool;
    ChallengeTool Tool(PropertyType type) const;
    // The boss entry's countdown to the end of the cooldown, then its start mark.
    engine::Routine CDTimeCo(int seconds);
    // Closes the transition's doors; onClosed runs once they have closed.
    void CloseDoors(std::function<void()> onClosed);
    // Fades the closed doors away, then hides the transition.
    void OpenDoors();
    void RewindChallengeAnims();
    engine::Tween* TimeOutTween() const;
    engine::Tween* TimeUpTween() const;
    void OnBossChallengeEvent(void* sender, const framework::GameEventArgs& e);
    // The tools' click listeners.
    void InitChallengeTools();
    // One tool used: its saved count less one, its cooldown, and the event for the scene.
    void UseTool(PropertyType type);
    engine::Routine ToolCDCo(PropertyType type, int seconds);
    // The tool's panels by its saved count, its cooldown hidden.
    void ShowToolCount(PropertyType type);

    // Boosts.
    void OnGetAdEarning(void* sender, const framework::GameEventArgs& e);
    // The countdown of a running boost set at setTime for that many seconds; when it has run out the
    // multipliers return to 1.
    engine::Routine EarningCounterDown(engine::DateTime setTime, int seconds);
    // The ad-earning entry: the parent object of its button.
    void ShowAdEarningEntry(bool show);

    // Upgrade panel.
    UpgradeLine PriceLine() const;
    UpgradeLine SpeedLine() const;
    UpgradeLine CustomerLine() const;
    template <class Row>
    void RedrawLine(const UpgradeLine& line, bool clicked);
    template <class Row>
    void BuyLine(const UpgradeLine& line);
    void ShowLineTexts(const DRPriceUpgrade* row);
    void ShowLineTexts(const DRSpeedUpgrade* row);
    void ShowLineTexts(const DRCustomerUpgrade* row);
    void HandleUpgradeAchieve();
    // The guide part of GuideRefreshUI, for an unlocked panel: zooms and hands while the upgrade step is open,
    // the containers back at rest once it is passed.
    void UpgradeGuideRefreshUI();
    void FireSpendEvent();
    // The lock label of each line, "Close_Image/Image_lock/Text" under the parent of its container.
    std::vector<engine::Text*> LockTexts() const;

    // References set in the template.
    engine::Ref<engine::Image> ImgTopPanel;
    engine::Ref<engine::Slider> levelSlider;
    engine::Ref<engine::Text> coinCntText, diamondText, levelText;
    engine::Ref<engine::Text> BurgerPriceFactorText, GoldenBurgerFactorText;
    engine::Ref<engine::Slider> GoldenFactorSlider;
    engine::Ref<engine::Text> PriceUpgradePriceText;
    engine::Ref<engine::Button> PriceUpgradeButton;
    engine::Ref<engine::Text> SpeedFactorText, SpacingFactorText, SpeedUpgradePriceText;
    engine::Ref<engine::Button> SpeedUpgradeButton;
    engine::Ref<engine::Slider> SpacingSlider;
    engine::Ref<engine::Text> CustomerFrequencyText, MaxCustomerText, CustomerUpgradePrice;
    engine::Ref<engine::Slider> CustomerUpgradeSlider;
    engine::Ref<engine::Button> CustomerButton;
    engine::Ref<engine::Image> RightAdCont;
    engine::Ref<engine::Button> RightAdButton;
    engine::Ref<engine::Image> RightAdProgress, ImgBurgerBonus, ImgVipBonus;
    engine::Ref<engine::Button> SwitchSceneButton, ShopButton;
    engine::Ref<engine::Image> ImgLobbyManager, ImgDutyManager, ImgEarningCont;
    engine::Ref<engine::Slider> EarningSlider;
    engine::Ref<engine::Text> EarningFacText, EarningText;
    engine::Ref<engine::Button> SettingButton;
    engine::Ref<engine::Text> UpgradePriceText, UpgradeSpeedText, UpgradeCustomerText;
    engine::Ref<engine::Button> TaskButton, AdEarningButton;
    engine::Ref<engine::Image> TaskTip;
    engine::Ref<engine::Image> PriceButtonCont, SpeedButtonCont, CustomerButtonCont;
    engine::Ref<engine::Text> PriceLevelText, SpeedLevelText, CustomerLevelText;
    engine::Ref<engine::Button> PauseButton;
    engine::Ref<engine::Slider> BossTimeSlider;
    engine::Ref<engine::Text> BossTimeText;
    engine::Ref<engine::Slider> BossValueSlider;
    engine::Ref<engine::Text> BossNameText, BossValueText;
    engine::Ref<engine::Button> QuickMakingButton, GoldBurgerButton, VIPBurgerButton, SpeedUpButton;
    engine::Ref<engine::GameObject> QMToolPanel, QMCDPanel, QMNonePanel, GBToolPanel, GBCDPanel, GBNonePanel;
    engine::Ref<engine::GameObject> VBToolPanel, VBCDPanel, VBNonePanel, SUToolPanel, SUCDPanel, SUNonePanel;
    engine::Ref<engine::Image> QMCDProgress, GBCDProgress, VBCDProgress, SUCDProgress;
    engine::Ref<engine::Text> QMCDProgressText, GBCDProgressText, VBCDProgressText, SUCDProgressText;
    // The navigation entries (the objects of the transforms the layout names).
    engine::Ref<engine::GameObject> TopButtonScene, TopButtonTask, TopButtonIncome, TopButtonShop, TopButtonAchievement;
    engine::Ref<engine::Button> AchievementButton;
    engine::Ref<engine::Image> AchievementTipsImage;
    engine::Ref<engine::Button> BossButton;
    engine::Ref<engine::GameObject> TopBonus, PanelTop, PanelBottom, PanelTransition, PanelBoss;
    engine::Ref<engine::GameObject> Hand1, Hand2, Hand3;
    engine::Ref<engine::GameObject> BtnBossCD, BtnBossStart;
    engine::Ref<engine::Text> TxtBossCD, TxtFinish;
    engine::Ref<engine::GameObject> BtnCollection;

    // State.
    IMainGameController* m_ProcedureMain = nullptr;
    // Localization keys of the lines' formatted texts.
    std::string upgradeGoldenFormat, upgradeSpacingFormat, customerFrequencyFormat, maxCustomerFormat;
    // The ad offer: the delay before the next one (0: none scheduled) and the seconds counted toward it.
    int adTime = 0;
    float adTimeCnt = 0;
    // Offers are scheduled above this player level and stay this many seconds (read on open).
    int allowAdLevel = 0;
    int rightAdDuration = 0;
    // Seconds the visible offer has drained, while its drain runs.
    float adDisTicker = 0;
    bool rightAdTicking = false;
    // The shown offer is the VIP offer (else the super-burger offer); its half-time tween has started.
    bool vipBonus = false;
    bool BonusImageColorAnimFlag = false;
    // The earning boost's time left, as the clock origin plus that time, and its countdown.
    engine::DateTime EarningCounterDownTime;
    engine::RoutineHandle earningCoroutine;
    // The coin balance the next coin count-up starts from.
    BigInteger startCoinCnt;
    engine::RoutineHandle m_CoinCountUp;
    // The challenge being played, the boss entry's countdown and each tool's cooldown (by PropertyType - 1).
    const DRChallenge* CurChallenge = nullptr;
    engine::RoutineHandle CountDownCoroutine;
    std::array<engine::RoutineHandle, 4> m_ToolCooldowns;
    // Labels showing a dictionary key's text, with the key, relabelled by ChangeLanguage.
    std::vector<std::pair<engine::Ref<engine::Text>, std::string>> m_KeyedLabels;
};

}  // namespace Quillory
