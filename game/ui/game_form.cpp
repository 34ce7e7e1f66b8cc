// The main screen's lifecycle, event handlers, navigation buttons, tip badges, reset after a scene switch and
// its template references.
#include "game/ui/game_form.h"

#include <span>
#include <string_view>

#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "engine/ui_button.h"
#include "engine/ui_field_reader.h"
#include "engine/ui_image.h"
#include "engine/ui_slider.h"
#include "engine/ui_text.h"
#include "framework/event_pool.h"
#include "framework/localization_component.h"
#include "framework/reference_pool.h"
#include "game/core/common_event.h"
#include "game/core/constant.h"
#include "game/core/game_entry.h"
#include "game/core/game_events.h"
#include "game/data/achievement_events.h"
#include "game/data/achievement_instance.h"
#include "game/data/ad_earning_event.h"
#include "game/data/dr_param.h"
#include "game/data/persistent_data_component.h"
#include "game/data/ui_form_id.h"
#include "game/data/ui_form_opener.h"
#include "game/restaurant/boss.h"
#include "game/ui/game_form_paths.h"
#include "game/ui/guide_instance.h"
#include "game/ui/main_game_controller.h"

namespace Quillory {

namespace {

// Player levels from which the navigation entries show.
constexpr int BossEntryLevel = 2;
constexpr int TaskEntryLevel = 3;
constexpr int IncomeEntryLevel = 4;
// One threshold for three entries: scene, shop and achievement appear together.
constexpr int SceneShopAchievementLevel = 5;

// Takes null, so callers can pass the result of Get() on an empty reference without a test of
// their own.
void SetActive(engine::Component* component, bool active) {
    if (component != nullptr) component->GetGameObject()->SetActive(active);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

// The child of the component's object at that path, null when none.
engine::GameObject* ChildOf(engine::Component* component, std::string_view name) {
    // Find is relative to the component's own object, so the path must not begin with that
    // object's name.
    if (component == nullptr) return nullptr;
    engine::Transform* child = component->GetTransform()->Find(name);
    return child ? child->GetGameObject() : nullptr;
}

}  // namespace

// ---- lifecycle ----

void GameForm::OnInit(const std::any& userData) {
    // The labels that show a dictionary key's text, before the base replaces the keys by their texts.
    m_KeyedLabels.clear();
    // Keeps each label with its key. Once the base has run, the label holds the translated text
    // and the key could no longer be read from it.
    if (const framework::LocalizationComponent* localization = GameEntry::Localization())
        for (engine::Text* label : GetComponentsInChildren<engine::Text>(true))
            if (localization->HasRawString(label->GetText())) m_KeyedLabels.emplace_back(label, label->GetText());
    IPxLayout::OnInit(userData);
}

void GameForm::OnOpen(const std::any& userData) {
    IPxLayout::OnOpen(userData);
    // The pointer form of any_cast gives null for empty or different user data instead of
    // throwing. The form then runs without a controller, which is why each use of m_ProcedureMain
    // here is tested.
    const auto* controller = std::any_cast<IMainGameController*>(&userData);
    m_ProcedureMain = controller ? *controller : nullptr;
    // The form can be opened more than once, so the state of the previous opening is reset before
    // Init refreshes the panels that may depend on it.
    earningCoroutine = {};
    rightAdTicking = false;
    allowAdLevel = DRParam::AdvertisementLevel();
    rightAdDuration = DRParam::AdvertisementTimeDisppear();

    framework::EventPool* events = GameEntry::Event();
    // Subscribed before Init and before GameFormShown is fired, so events raised during the
    // opening have their handlers in place. Each pair of id and method here needs its counterpart
    // in OnClose.
    events->Subscribe(CommonEvent::EventId(), {this, &GameForm::_OnCommonEvent});
    events->Subscribe(AdEarningEvent::EventId(), {this, &GameForm::OnGetAdEarning});
    events->Subscribe(GiftBoughtEvent::EventId(), {this, &GameForm::OnGiftBought});
    events->Subscribe(AchievementSystemEvent::EventId(), {this, &GameForm::_OnAchievementSystemEvent});
    events->Subscribe(BossChallengeEvent::EventId(), {this, &GameForm::OnBossChallengeEvent});
    adTime = 0;

    Init();
    if (engine::Image* top = ImgTopPanel.Get())
        engine::Tween::PlayById(*top->GetGameObject(), GameFormPaths::Tween::TopFrameIn);
    FireCommonEvent(CommonEventType::GameFormShown);

    PersistentDataComponent& saveData = *GameEntry::PersistentData();
    // A save without a boss time gets one before SetupCDMode runs.
    if (!saveData.HasBossTime()) saveData.SetPrevBossTime();
    SetupCDMode();
    if (engine::Button* boss = BossButton.Get()) {
        // OnOpen runs at each opening; without the removal a second opening would add a second
        // listener, and one click would open the boss dialog twice. The other buttons bound in
        // this file follow the same rule.
        boss->onClick.RemoveAllListeners();
        // The first click also passes the BossChallenge guide step; later clicks find it passed
        // and just open the dialog, with 1 as its user data.
        boss->onClick.AddListener([] {
            GuideInstance& guide = GuideInstance::Instance();
            if (!guide.HasPassGuide(GuideStepEnum::BossChallenge)) guide.PassGuide(GuideStepEnum::BossChallenge);
            UIExtension::OpenUIForm(*GameEntry::UI(), UIFormId::BossForm, std::any(1));
        });
    }
    UpdateBurgerButton(false);
    UpdateChallengeButton();
    CurChallenge = nullptr;
    SetOpener(PauseButton.Get(), UIFormId::PauseForm, false);
    InitChallengeTools();

    // Comes last, so the previous scene is unloaded only after the screen has been set up.
    if (m_ProcedureMain) m_ProcedureMain->UnloadPreviousScene();
}

void GameForm::Init() {
    // Remembers the coins held at the start of this opening.
    startCoinCnt = GameEntry::PersistentData()->GetCoinCount();
    UpdateScoreCoinsUI();
    UpdateDiamondText();

    if (engine::GameObject* levelUp = LevelUpButton())
        if (auto* button = levelUp->GetComponentInChildren<engine::Button>(true)) {
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener(this, &GameForm::OnLevelUpClicked);
        }

    // Each upgrade line is bound first and then refreshed, and UpdateButtonsStatus follows once
    // all three are set up.
    InitBurgerButton();
    UpdateBurgerButton(false);
    InitSpeedButton();
    UpdateSpeedButton(false);
    InitCustomerButton();
    UpdateCustomerButton(false);
    // So the buy buttons look as the coins allow from the start, not only after the first delivered burger.
    UpdateButtonsStatus();
    if (engine::Button* offer = RightAdButton.Get()) {
        offer->onClick.RemoveAllListeners();
        offer->onClick.AddListener(this, &GameForm::OnRightAdClicked);
    }

    // The fourth argument is left at its default here; the third decides whether the click plays
    // the tap sound.
    SetOpener(SwitchSceneButton.Get(), UIFormId::SwitchScene, true);
    SetOpener(ShopButton.Get(), UIFormId::ShopForm, true);
    UpdateLobbyManagerPanel();
    UpdateDutyManagerPanel();
    UpdateEarningPanel();
    SetOpener(SettingButton.Get(), UIFormId::SettingForm, true);
    SetOpener(TaskButton.Get(), UIFormId::TaskForm, false);
    SetOpener(AdEarningButton.Get(), UIFormId::AdEarningForm, false);
    SetOpener(AchievementButton.Get(), UIFormId::AchievementForm, false);
    // The template can not bind a click to a method, so the collection entrance's button is bound here.
    if (engine::Transform* entrance =
            BtnCollection ? BtnCollection->GetTransform()->Find(GameFormPaths::CollectionButton) : nullptr)
        if (auto* button = entrance->GetGameObject()->GetComponent<engine::Button>()) {
            // The listener goes on the button found below BtnCollection, not on BtnCollection
            // itself. If the path or the button is absent, nothing is bound.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener(this, &GameForm::OnCollectionClicked);
        }

    // Run at the end of Init, so the level rules decide last which entries and upgrade lines are
    // visible.
    GuideRefreshUI();
    _AchievementRefreshUI();
}

void GameForm::OnClose(bool isShutdown, const std::any& userData) {
    IPxLayout::OnClose(isShutdown, userData);
    framework::EventPool* events = GameEntry::Event();
    // The same five pairs of id and method that OnOpen subscribes, in another order. A pair left
    // out would keep a handler on a closed form, and the next OnOpen would subscribe it again.
    events->Unsubscribe(AdEarningEvent::EventId(), {this, &GameForm::OnGetAdEarning});
    events->Unsubscribe(GiftBoughtEvent::EventId(), {this, &GameForm::OnGiftBought});
    events->Unsubscribe(CommonEvent::EventId(), {this, &GameForm::_OnCommonEvent});
    events->Unsubscribe(AchievementSystemEvent::EventId(), {this, &GameForm::_OnAchievementSystemEvent});
    events->Unsubscribe(BossChallengeEvent::EventId(), {this, &GameForm::OnBossChallengeEvent});
}

void GameForm::OnReveal() {
    IPxLayout::OnReveal();
    // Done on reveal, when a form that covered this one has gone, so the entrance is brought up to
    // date without a new opening.
    ShowCollectionEntrance();
}

void GameForm::OnUpdate(float elapsed, float realElapsed) {
    IPxLayout::OnUpdate(elapsed, realElapsed);
    // The offer's timing is driven by elapsed, not by realElapsed.
    UpdateRightAd(elapsed);
}

// Replaces whatever the button did before with opening the given form. A missing button is
// skipped.
void GameForm::SetOpener(engine::Button* button, UIFormId uiFormId, bool tap, std::any userData) {
    if (button == nullptr) return;
    button->onClick.RemoveAllListeners();
    // Captures by value, because the arguments are gone by the time of the click; each click hands
    // over the same userData. Only this is held as a pointer, for PlaySound.
    button->onClick.AddListener([this, uiFormId, tap, userData] {
        if (tap) PlaySound(Constant::Sound::ButtonTap);
        UIExtension::OpenUIForm(*GameEntry::UI(), uiFormId, userData);
    });
}

void GameForm::FireCommonEvent(CommonEventType eventType, std::any extraData) {
    auto* e = framework::ReferencePool::Acquire<CommonEvent>();
    // Both fields are written before the event is fired, so nothing left from an earlier use of a
    // pooled event can reach a handler.
    e->EventType = eventType;
    e->ExtraData = std::move(extraData);
    GameEntry::Event()->Fire(this, e);
}

// ---- events ----

void GameForm::_OnCommonEvent(void* /*sender*/, const framework::GameEventArgs& e) {
    // The cast relies on this handler being subscribed to CommonEvent's id alone.
    const CommonEventType type = static_cast<const CommonEvent&>(e).EventType;
    // A shown scene (after a switch or a challenge) sets CoinTimes to 1: a boost that still runs applies again.
    if (type == CommonEventType::BackgroundReady) UpdateEarningPanel();
    // What follows is for a level-up only; the other event types end here.
    if (type != CommonEventType::PlayerLevelUpgrade) return;
    // The first boss cooldown starts when the player reaches level 2.
    if (GameEntry::PersistentData()->GetPlayerLevel() == BossEntryLevel) {
        // The comparison above is for equality, so only the step to level 2 restarts the time;
        // reaching level 3 leaves the cooldown as it is.
        GameEntry::PersistentData()->SetPrevBossTime();
        SetupCDMode();
    }
    GuideRefreshUI();
}

void GameForm::_OnAchievementSystemEvent(void* /*sender*/, const framework::GameEventArgs& e) {
    switch (static_cast<const AchievementSystemEvent&>(e).Type) {
    // A change in coins also refreshes the workstation board, which belongs to the controller and
    // not to this form.
    case AchievementEventType::GetCoin:
        UpdateCoinText();
        if (m_ProcedureMain) m_ProcedureMain->UpdateWorkstationBoard();
        break;
    case AchievementEventType::GetDiamond: UpdateDiamondText(); break;
    // Both types end in the same refresh, since the badge depends only on whether a reward is
    // waiting.
    case AchievementEventType::NewAchievementLevel:
    case AchievementEventType::RefreshAchievement: _AchievementRefreshUI(); break;
    default: break;
    }
}

// ---- navigation and badges ----

void GameForm::GuideRefreshUI() {
    // At level 3, for example, the task and boss entries show, income waits for 4, and scene, shop
    // and achievement wait for 5.
    const int level = GameEntry::PersistentData()->GetPlayerLevel();
    SetActive(TopButtonScene, level >= SceneShopAchievementLevel);
    SetActive(TopButtonTask, level >= TaskEntryLevel);
    SetActive(TopButtonIncome, level >= IncomeEntryLevel);
    SetActive(TopButtonShop, level >= SceneShopAchievementLevel);
    SetActive(TopButtonAchievement, level >= SceneShopAchievementLevel);
    // The parent is switched, not the button, so whatever else lies under the entry appears and
    // vanishes with it.
    if (engine::Button* boss = BossButton.Get())
        if (engine::Transform* entry = boss->GetTransform()->Parent())
            entry->GetGameObject()->SetActive(level >= BossEntryLevel);

    // The upgrade panel opens at player level 1; until then each line shows its lock.
    const bool open = level > 0;
    // The containers and the locks below are opposites: open shows the first and hides the second.
    for (engine::Image* container : {PriceButtonCont.Get(), SpeedButtonCont.Get(), CustomerButtonCont.Get()})
        SetActive(container, open);
    for (engine::Text* lock : LockTexts()) {
        // The object to switch is two levels above the lock text: the text's parent is the icon,
        // and the icon's parent holds the whole lock.
        if (engine::Transform* icon = lock->GetTransform()->Parent())
            if (engine::Transform* object = icon->Parent()) object->GetGameObject()->SetActive(!open);
    }
    // At level 0 only the lock texts need refreshing, so the upgrade refresh is left for level 1
    // and above.
    if (!open) {
        UpdateLockLevelText();
        return;
    }
    UpgradeGuideRefreshUI();
}

void GameForm::ShowSwitchTipImage() {
    // The badge is looked up below the button at each call and not kept as a field; a missing
    // button or badge makes the call do nothing.
    if (engine::GameObject* tip = ChildOf(SwitchSceneButton.Get(), GameFormPaths::SwitchTipImage)) tip->SetActive(true);
}

void GameForm::HideSwitchTipImage() {
    if (engine::GameObject* tip = ChildOf(SwitchSceneButton.Get(), GameFormPaths::SwitchTipImage))
        tip->SetActive(false);
}

bool GameForm::TaskTipShown() const {
    const engine::Image* tip = TaskTip.Get();
    // Reads the badge's own active flag, not whether its parents are visible, so it returns what
    // SwitchTaskTip last set even while the entry is hidden by level.
    return tip != nullptr && tip->GetGameObject()->ActiveSelf();
}

void GameForm::SwitchTaskTip(bool show) { SetActive(TaskTip.Get(), show); }

void GameForm::_AchievementRefreshUI() {
    SetActive(AchievementTipsImage.Get(), AchievementInstance::Instance().HasNewAchievementReward());
}

// ---- reset after a scene switch ----

void GameForm::Clear() {
    // Shows the prices and hides the max panels before the buttons are refreshed, so the Update
    // calls below start from the plain look and can change it for the new scene.
    for (engine::Text* cost : {CustomerUpgradePrice.Get(), SpeedUpgradePriceText.Get(), PriceUpgradePriceText.Get()})
        SetActive(cost, true);
    for (engine::Image* container : {CustomerButtonCont.Get(), SpeedButtonCont.Get(), PriceButtonCont.Get()}) {
        if (container == nullptr) continue;
        // The max panel is found from the container's parent, the upgrade line, not inside the
        // container.
        if (engine::Transform* line = container->GetTransform()->Parent())
            if (engine::Transform* max = line->Find(GameFormPaths::MaxPanel)) max->GetGameObject()->SetActive(false);
    }
    UpdateBurgerButton(false);
    UpdateSpeedButton(false);
    UpdateCustomerButton(false);
    UpdateButtonsStatus();
    if (engine::Image* top = ImgTopPanel.Get()) {
        // Rewound before it is played, so the entry movement starts again from its beginning after
        // the switch.
        engine::Tween::RewindAll(*top->GetGameObject());
        engine::Tween::PlayById(*top->GetGameObject(), GameFormPaths::Tween::TopFrameIn);
    }
    // Ends the offer on the right: both time counters return to 0 and its container is hidden, so
    // nothing carries over from the previous scene.
    adTime = 0;
    SetActive(RightAdCont.Get(), false);
    adTimeCnt = 0;
}

// ---- template references ----

void GameForm::ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) {
    std::vector<std::string_view> known;
    // The member is taken as auto& because the fields refer to different component types; one
    // lambda serves them all and records each key.
    auto require = [&](std::string_view key, auto& member) {
        known.push_back(key);
        if (!reader.ReadRef(fields, key, member))
            engine::PrefabReader::Fail(key, "the main screen needs this reference");
    };
// The macro makes the key from the member's name. Renaming a member therefore changes the key
// looked for, and the template must be changed with it.
#define QUILLORY_FIELD(name) require(#name, name)
    QUILLORY_FIELD(ImgTopPanel);
    QUILLORY_FIELD(levelSlider);
    QUILLORY_FIELD(coinCntText);
    QUILLORY_FIELD(diamondText);
    QUILLORY_FIELD(levelText);
    QUILLORY_FIELD(BurgerPriceFactorText);
    QUILLORY_FIELD(GoldenBurgerFactorText);
    QUILLORY_FIELD(GoldenFactorSlider);
    QUILLORY_FIELD(PriceUpgradePriceText);
    QUILLORY_FIELD(PriceUpgradeButton);
    QUILLORY_FIELD(SpeedFactorText);
    QUILLORY_FIELD(SpacingFactorText);
    QUILLORY_FIELD(SpeedUpgradePriceText);
    QUILLORY_FIELD(SpeedUpgradeButton);
    QUILLORY_FIELD(SpacingSlider);
    QUILLORY_FIELD(CustomerFrequencyText);
    QUILLORY_FIELD(MaxCustomerText);
    QUILLORY_FIELD(CustomerUpgradePrice);
    QUILLORY_FIELD(CustomerUpgradeSlider);
    QUILLORY_FIELD(CustomerButton);
    QUILLORY_FIELD(RightAdCont);
    QUILLORY_FIELD(RightAdButton);
    QUILLORY_FIELD(RightAdProgress);
    QUILLORY_FIELD(ImgBurgerBonus);
    QUILLORY_FIELD(ImgVipBonus);
    // ShowSwitchTipImage and HideSwitchTipImage find their badge below this button, so the path
    // there has to match the template.
    QUILLORY_FIELD(SwitchSceneButton);
    QUILLORY_FIELD(ShopButton);
    QUILLORY_FIELD(ImgLobbyManager);
    QUILLORY_FIELD(ImgDutyManager);
    QUILLORY_FIELD(ImgEarningCont);
    QUILLORY_FIELD(EarningSlider);
    QUILLORY_FIELD(EarningFacText);
    QUILLORY_FIELD(EarningText);
    QUILLORY_FIELD(SettingButton);
    QUILLORY_FIELD(UpgradePriceText);
    QUILLORY_FIELD(UpgradeSpeedText);
    QUILLORY_FIELD(UpgradeCustomerText);
    QUILLORY_FIELD(TaskButton);
    QUILLORY_FIELD(AdEarningButton);
    QUILLORY_FIELD(TaskTip);
    // Clear and GuideRefreshUI both use these three containers; Clear also expects each one's
    // parent to be the line with the max panel.
    QUILLORY_FIELD(PriceButtonCont);
    QUILLORY_FIELD(SpeedButtonCont);
    QUILLORY_FIELD(CustomerButtonCont);
    QUILLORY_FIELD(PriceLevelText);
    QUILLORY_FIELD(SpeedLevelText);
    QUILLORY_FIELD(CustomerLevelText);
    QUILLORY_FIELD(PauseButton);
    QUILLORY_FIELD(BossTimeSlider);
    QUILLORY_FIELD(BossTimeText);
    QUILLORY_FIELD(BossValueSlider);
    QUILLORY_FIELD(BossNameText);
    QUILLORY_FIELD(BossValueText);
    QUILLORY_FIELD(QuickMakingButton);
    QUILLORY_FIELD(GoldBurgerButton);
    QUILLORY_FIELD(VIPBurgerButton);
    QUILLORY_FIELD(SpeedUpButton);
    QUILLORY_FIELD(QMToolPanel);
    QUILLORY_FIELD(QMCDPanel);
    QUILLORY_FIELD(QMNonePanel);
    QUILLORY_FIELD(GBToolPanel);
    QUILLORY_FIELD(GBCDPanel);
    QUILLORY_FIELD(GBNonePanel);
    QUILLORY_FIELD(VBToolPanel);
    QUILLORY_FIELD(VBCDPanel);
    QUILLORY_FIELD(VBNonePanel);
    QUILLORY_FIELD(SUToolPanel);
    QUILLORY_FIELD(SUCDPanel);
    QUILLORY_FIELD(SUNonePanel);
    QUILLORY_FIELD(QMCDProgress);
    QUILLORY_FIELD(QMCDProgressText);
    QUILLORY_FIELD(GBCDProgress);
    QUILLORY_FIELD(GBCDProgressText);
    QUILLORY_FIELD(VBCDProgress);
    QUILLORY_FIELD(VBCDProgressText);
    QUILLORY_FIELD(SUCDProgress);
    QUILLORY_FIELD(SUCDProgressText);
    QUILLORY_FIELD(TopButtonScene);
    QUILLORY_FIELD(TopButtonTask);
    QUILLORY_FIELD(TopButtonIncome);
    QUILLORY_FIELD(TopButtonShop);
    QUILLORY_FIELD(TopButtonAchievement);
    QUILLORY_FIELD(AchievementButton);
    QUILLORY_FIELD(AchievementTipsImage);
    // GuideRefreshUI switches this button's direct parent, so the template must keep the button
    // right under its entry object.
    QUILLORY_FIELD(BossButton);
    QUILLORY_FIELD(TopBonus);
    QUILLORY_FIELD(PanelTop);
    QUILLORY_FIELD(PanelBottom);
    QUILLORY_FIELD(PanelTransition);
    QUILLORY_FIELD(PanelBoss);
    QUILLORY_FIELD(Hand1);
    QUILLORY_FIELD(Hand2);
    QUILLORY_FIELD(Hand3);
    QUILLORY_FIELD(BtnBossCD);
    QUILLORY_FIELD(BtnBossStart);
    QUILLORY_FIELD(TxtBossCD);
    QUILLORY_FIELD(TxtFinish);
    // Init looks for the clickable button below this object, by the CollectionButton path.
    QUILLORY_FIELD(BtnCollection);
#undef QUILLORY_FIELD
    // Must stay after the last field: known is complete only here, and a template key without a
    // line above counts as unknown.
    engine::RejectUnknownFields(fields, {std::span<const std::string_view>(known)});
}

}  // namespace Quillory
