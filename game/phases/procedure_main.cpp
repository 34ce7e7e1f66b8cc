// The main phase: the scene and the screen it shows, the checkout payment, the task tips, the treasure and
// unlock checks, the daily login and the challenge cycle.
#include "game/phases/procedure_main.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/date_time.h"
#include "framework/entity_component.h"
#include "framework/event_pool.h"
#include "framework/event_subscriptions.h"
#include "framework/log.h"
#include "framework/object_pool_component.h"
#include "framework/reference_pool.h"
#include "framework/ui_component.h"
#include "game/core/asset_utility.h"
#include "game/core/common_event.h"
#include "game/core/constant.h"
#include "game/core/game_entry.h"
#include "game/core/game_events.h"
#include "game/data/achievement_instance.h"
#include "game/data/burger_utility.h"
#include "game/data/dr_burger.h"
#include "game/data/dr_challenge.h"
#include "game/data/dr_scene.h"
#include "game/data/dr_task.h"
#include "game/data/entity_extension.h"
#include "game/data/global.h"
#include "game/data/persistent_data_component.h"
#include "game/data/save_keys.h"
#include "game/data/sound_extension.h"
#include "game/data/table_lookup.h"
#include "game/data/ui_form_opener.h"
#include "game/host/host_events.h"
#include "game/host/mobile_sdk_component.h"
#include "game/restaurant/game_background.h"
#include "game/ui/game_form.h"
#include "game/ui/guide_instance.h"

namespace Quillory {
namespace {

// Dereferences the component pointer without a check, so it may be called only while GameEntry
// holds a persistent data component.
PersistentDataComponent& Save() { return *GameEntry::PersistentData(); }

// Boss dialog modes.
constexpr int BossFormWon = 2;
// Both modes reach BossForm as the user data that OpenBossForm passes on.
constexpr int BossFormLost = 3;

// A route of CommonEventRoutes without a handler.
constexpr std::nullptr_t NotHandled = nullptr;

}  // namespace

// The event handlers must be in place before the scene and the screen are requested, because both
// report back through CommonEvent (BackgroundReady and GameFormShown). The guide and the
// achievements start last.
void ProcedureMain::OnEnter(ProcedureOwner& owner) {
    ProcedureBase::OnEnter(owner);
    Global::SetInChallenge(false);
    // The flag is set before the host is looked up, so without a host bridge the two reports are
    // dropped and not sent on a later entry.
    if (!Global::PlayDaySent()) {
        Global::SetPlayDaySent(true);
        const std::string coins = Save().GetCoinCount().CustomString();
        if (MobileSDKComponent* host = GameEntry::MobileSDK()) {
            host->SendEvent_PlayTime(coins);
            host->SendEvent_PlayDay(coins);
        }
    }
    // Until BackgroundReady arrives there is no scene, and the handlers that go through
    // mBackground do nothing.
    mBackground.Reset();
    framework::SubscribeAll(*GameEntry::Event(), EventHandlers());
    SetCurrentSceneName(owner, AssetUtility::GetSceneAsset(Constant::ProcedureData::MainSceneName));
    ShowBackground(false);
    ShowMainForm();
    GuideInstance::Instance().Start(this);
    AchievementInstance::Instance().Start();
}

// Clears the ids together with the cached references. With m_GameFormId empty and m_GameForm
// reset, GetGameForm returns null instead of looking up the old screen again.
void ProcedureMain::OnLeave(ProcedureOwner& owner, bool isShutdown) {
    ProcedureBase::OnLeave(owner, isShutdown);
    // EventHandlers builds a fresh list here, so it has to name the same event ids and methods as
    // the one subscribed in OnEnter.
    framework::UnsubscribeAll(*GameEntry::Event(), EventHandlers());
    m_GameFormId.reset();
    bgEntityId = 0;
    mBackground.Reset();
    m_GameForm.Reset();
}

framework::EventSubscriptions ProcedureMain::EventHandlers() {
    return {{CommonEvent::EventId(), {this, &ProcedureMain::OnCommonEvent}},
            {BurgerCheckOutEvent::EventId(), {this, &ProcedureMain::OnBurgerCheckOut}},
            {ProductBoughtArgs::EventId(), {this, &ProcedureMain::OnProductBought}}};
}

// Only requests the entity. StartGame runs later, when OnBackgroundReady finds the entity under
// bgEntityId. A caller that replaces a scene calls HideBackground first, since this method
// overwrites the id by which a scene still loading can be cancelled.
void ProcedureMain::ShowBackground(bool startChallenge) {
    framework::EntityComponent& entities = *GameEntry::Entity();
    bgEntityId = EntityExtension::GenerateSerialId(&entities);
    const int level = Save().GetCurrentLevel();
    const auto* scenes = Table<DRScene>();
    // The saved level is the row id in the scene table. A missing table and a missing row end the
    // same way, with an error logged and no entity requested.
    const DRScene* scene = scenes ? scenes->GetDataRow(level) : nullptr;
    if (scene == nullptr) {
        framework::Log::Error("Current scene '{0}' has no row in the table Scene; no restaurant is shown.", level);
        return;
    }
    auto data = std::make_shared<GameBackgroundData>(bgEntityId, scene->BackgroundId());
    data->SetPosition(engine::Vector3(0, 0, 3));
    // Tells the new scene whether it opens for a challenge; the callback in OnStartChallenge is
    // the one caller that passes true.
    data->StartChallenge = startChallenge;
    EntityExtension::ShowGameBackground(entities, data);
}

void ProcedureMain::ShowMainForm() {
    // The cast passes the interface pointer and not a ProcedureMain pointer, which would be a
    // different type and, with two base classes, possibly a different address.
    m_GameFormId =
        UIExtension::OpenUIForm(*GameEntry::UI(), UIFormId::GameForm, static_cast<IMainGameController*>(this));
}

// Looks the screen up on demand and caches it. The form id is known from the request on, but the
// form or its logic may not exist yet; the result is then null and the next call tries again.
// Callers therefore have to check for null.
GameForm* ProcedureMain::GetGameForm() {
    if (!m_GameForm && m_GameFormId)
        if (framework::UIForm* form = GameEntry::UI()->GetUIForm(*m_GameFormId))
            m_GameForm = dynamic_cast<GameForm*>(form->Logic());
    return m_GameForm.Get();
}

void ProcedureMain::UpdateWorkstationBoard() {
    if (GameBackground* scene = mBackground.Get()) scene->UpdateWorkstationBoard();
}

// The argument only selects which current task to look up; the switch then goes by the task's own
// type. It picks one progress number from the save data, which has met the target once it is equal
// or higher.
bool ProcedureMain::CheckTask(TaskType type) {
    const DRTask* task = Global::GetCurrentTask(type);
    if (task == nullptr) return false;
    PersistentDataComponent& save = Save();
    int value = 0;
    switch (task->TaskType()) {
    case TaskType::PlayerLevelTask: value = save.GetPlayerLevel(); break;
    // For a burger task the tag type says which burger's level to read, while the tag value is the
    // level to reach.
    case TaskType::BurgerLevelTask: value = save.GetBurgerLevel(task->TaskTagType()); break;
    // The function type picks one of three upgrade levels of the task's scene. With function type
    // 2, scene 3 and a target of 5, the task is met once GetSpeedLevel(3) returns 5 or more.
    // Values other than 1 and 2 read the customer upgrade level.
    case TaskType::FunctionLevelTask:
        if (task->FunctionType() == 1)
            value = save.GetBurgerPriceLevel(task->SceneId());
        else if (task->FunctionType() == 2)
            value = save.GetSpeedLevel(task->SceneId());
        else
            value = save.GetCustomerUpgradeLevel(task->SceneId());
        break;
    // The remaining task types compare a counter: tag type 1 takes the VIP customers shown,
    // another value the super burgers shown.
    default: value = task->TaskTagType() == 1 ? save.GetVipShownCount() : save.GetSuperBurgerShownCnt(); break;
    }
    return value >= task->TaskTagValue();
}

// Stops at the first box found, as callers need just a yes or no for the switch tip.
bool ProcedureMain::HasAnyTreasureReward() {
    PersistentDataComponent& save = Save();
    for (int scene : save.GetUnlockLevels()) {
        const int stars = Global::StarCount(scene);
        // Seven stars earn the copper box, the lowest step, so a scene below that has nothing to
        // offer.
        if (stars < 7) continue;
        if (!save.GotBoxReward(TreasureType::Copper, scene)) return true;
        // Each box is tested on its own. With 16 stars and only copper taken, the silver box makes
        // the result true; with silver taken too, 16 is below 23 and the search goes on to the
        // next scene.
        if (stars >= 15 && !save.GotBoxReward(TreasureType::Silver, scene)) return true;
        if (stars >= 23 && !save.GotBoxReward(TreasureType::Golden, scene)) return true;
    }
    return false;
}

std::vector<int> ProcedureMain::CanUnlockSceneByDiamond() { return UnlockableScenes(true); }

std::vector<int> ProcedureMain::CanUnlockSceneByAd() { return UnlockableScenes(false); }

// Collects the locked scenes whose level requirement is met and whose notice flag is not set yet.
// The flag selects both the requirement and the notice, so the diamond and video lists are
// independent and a scene can be in both.
std::vector<int> ProcedureMain::UnlockableScenes(bool byDiamond) {
    std::vector<int> sceneIds;
    sceneIds.reserve(6);
    const auto* table = Table<DRScene>();
    // Without the scene table the list is empty, which callers read as nothing new to unlock.
    if (!table) return sceneIds;
    PersistentDataComponent& save = Save();
    // Scene 1 is left out of the candidates, so it is not offered for unlocking.
    const std::vector<const DRScene*> scenes = table->GetDataRows([](const DRScene& scene) { return scene.Id() != 1; });
    const std::vector<int> unlocked = save.GetUnlockLevels();
    if (unlocked.size() == scenes.size()) return sceneIds;
    const int playerLevel = save.GetPlayerLevel();
    for (const DRScene* scene : scenes) {
        if (std::find(unlocked.begin(), unlocked.end(), scene->Id()) != unlocked.end()) continue;
        // If a scene needs level 5 for diamonds and level 8 for videos, a player at level 6 gets
        // it in the diamond list but not in the video list.
        if (playerLevel < (byDiamond ? scene->DiamondUnlockLevel() : scene->AdUnlockLevel())) continue;
        // OnSwitchFormShown sets these flags, after which the scene no longer counts as news.
        const bool known = byDiamond ? save.CanUnlockByDiamondFlag(scene->Id()) : save.CanUnlcokByAdFlag(scene->Id());
        if (!known) sceneIds.push_back(scene->Id());
    }
    return sceneIds;
}

// Pays first and refreshes afterwards, so that the screen and the workstation board read the new
// totals. BurgerOutEvent goes out last, when the save data and the display are up to date.
void ProcedureMain::OnBurgerCheckOut(void*, const framework::GameEventArgs& e) {
    const auto& checkOut = static_cast<const BurgerCheckOutEvent&>(e);
    // The amount is computed from the burger row, so without one there is nothing to pay and no
    // BurgerOutEvent is fired.
    if (checkOut.Burger == nullptr) {
        framework::Log::Warning("A burger checkout without a burger row is not paid.");
        return;
    }
    PersistentDataComponent& save = Save();
    const BigInteger coins = BurgerUtility::CheckOutCoin(*checkOut.Burger, checkOut.IsGolden);
    // A sum beyond the big integer's capacity is refused (logged) and that amount stays as it was.
    save.AddScore(coins);
    SoundExtension::PlaySound(*GameEntry::Sound(), Constant::Sound::GotCoin);
    save.AddCoinCount(coins);
    ++m_BurgersServed;
    if (GameForm* screen = GetGameForm()) screen->UpdateScoreAndCoins();
    UpdateWorkstationBoard();
    auto* out = framework::ReferencePool::Acquire<BurgerOutEvent>();
    // Filled in before Fire, because the event belongs to the event system from then on. The
    // amount is the computed payment.
    out->AddedCoin = coins;
    GameEntry::Event()->Fire(this, out);
}

// A tip that is already on may come from another chain, so a failed check of this one type must
// not switch it off. Only SwitchTaskTipOfAllTasks can do that.
void ProcedureMain::RefreshTaskTip(TaskType type) {
    GameForm* screen = GetGameForm();
    if (screen != nullptr && !screen->TaskTipShown()) screen->SwitchTaskTip(CheckTask(type));
}

// Checks the four chains together, so it can also clear the tip once none of them has a reached
// target.
void ProcedureMain::SwitchTaskTipOfAllTasks() {
    GameForm* screen = GetGameForm();
    if (screen == nullptr) return;
    screen->SwitchTaskTip(CheckTask(TaskType::BurgerLevelTask) || CheckTask(TaskType::FunctionLevelTask) ||
                          CheckTask(TaskType::PlayerLevelTask) || CheckTask(TaskType::SpecialTask));
}

// The day of the year is at most 366 and fits below the factor 1000, so later days have larger
// keys across a new year as well: 2024366 is followed by 2025001.
int ProcedureMain::LoginDayKey(const engine::DateTime& day) { return day.Year() * 1000 + day.DayOfYear(); }

int ProcedureMain::NormalizedLoginDayKey(int savedKey) {
    // Four year digits and one or two day digits.
    if (savedKey >= 10000 && savedKey < 100000) return savedKey / 10 * 1000 + savedKey % 10;
    // Four year digits and two day digits: 202545 gives 2025 x 1000 + 45 = 2025045. Without this
    // step the shorter key would be smaller than keys of earlier days.
    if (savedKey >= 100000 && savedKey < 1000000) return savedKey / 100 * 1000 + savedKey % 100;
    // Seven-digit keys already have the right form, and the default of -1 must stay below the key
    // of a real day.
    return savedKey;
}

// Runs whenever the main screen is shown, and the saved key keeps it to one count per day.
void ProcedureMain::CheckDailyLogin() {
    PersistentDataComponent& save = Save();
    const int today = LoginDayKey(engine::Clock::Now());
    // A player without a saved key gets -1, so the first login counts. The test is for a later day
    // and not for a different one, so setting the clock back adds no login.
    if (today > NormalizedLoginDayKey(save.GetIntValue(SaveKeys::AchievementLoginSaveKey, -1))) {
        // Saved in the new form, so an old short key is replaced at the first login that counts.
        save.SetIntValue(SaveKeys::AchievementLoginSaveKey, today);
        AchievementInstance::Instance()._AddAchievementCount(AchievementType::TotalLoginDayCount, 1);
    }
}

// Two scenes can be involved: mBackground is the last one that reported ready, while bgEntityId
// may already name a newer one that has no logic yet. Both are checked, otherwise a scene still
// loading would appear after the switch.
void ProcedureMain::HideBackground() {
    framework::EntityComponent& entities = *GameEntry::Entity();
    if (GameBackground* scene = mBackground.Get(); scene != nullptr && entities.HasEntity(scene->Id()))
        entities.HideEntity(scene->Id());
    if (entities.IsLoadingEntity(bgEntityId)) entities.HideEntity(bgEntityId);
}

void ProcedureMain::OpenBossForm(int mode) { UIExtension::OpenUIForm(*GameEntry::UI(), UIFormId::BossForm, mode); }

// Status 1 reports a win and 0 a loss. Without a challenge row the id is sent as 0, and without a
// host bridge nothing is sent.
void ProcedureMain::SendChallengeEvent(const DRChallenge* challenge, int status) {
    if (MobileSDKComponent* host = GameEntry::MobileSDK())
        host->SendEvent_Challenge(challenge ? challenge->Id() : 0, status, Save().GetPlayerLevel());
}

// Without a scene there is nothing to present and the continuation runs at once, inside this call.
// Callers must therefore set their state before calling and cannot rely on the continuation
// running later.
void ProcedureMain::EndChallengeScene(bool won, const std::function<void()>& continuation) {
    if (GameBackground* scene = mBackground.Get())
        scene->EndChallenge(won, continuation);
    else
        continuation();
}

// Runs in stages: the scene presents the loss, the screen leaves its challenge mode, and then the
// normal scene replaces the challenge scene. The boss dialog opens after that swap has been
// requested.
void ProcedureMain::OnChallengeLost(void*, const CommonEvent&) {
    // A challenge ends once: the first of the time-out, the give-up and the win.
    if (Global::ChallengeSuc() || !m_ChallengeRunning) return;
    // Cleared before the presentation starts, so a second ChallengeOver or a late
    // ChallengeFinished returns at its first check.
    m_ChallengeRunning = false;
    EndChallengeScene(false, [this] {
        Global::SetInChallenge(false);
        Save().SetPrevBossTime();
        if (GameForm* screen = GetGameForm())
            screen->EndChallenge([this] {
                // Hiding must come before showing, because ShowBackground replaces the id that
                // HideBackground uses.
                HideBackground();
                ShowBackground(false);
                OpenBossForm(BossFormLost);
                // Fetched again rather than captured, since this callback may run well after the
                // outer one.
                if (GameForm* form = GetGameForm()) form->SetupCDMode();
            });
    });
    // Sent without waiting for the screen to finish, whereas a win is reported from its
    // continuation.
    SendChallengeEvent(DRChallenge::CurrentChallenge(), 0);
}

// Presents the win and opens the reward dialog. The challenge scene stays until OnChallengeClaimed
// pays the rewards and swaps it.
void ProcedureMain::OnChallengeWon(void*, const CommonEvent&) {
    if (!m_ChallengeRunning) return;
    m_ChallengeRunning = false;
    // At once, so that a time-out during the presentation of the win does nothing.
    Global::SetChallengeSuc(true);
    // Looked up now and captured, so that the continuation records and reports the challenge that
    // was won even if the current one has changed by then.
    const DRChallenge* challenge = DRChallenge::CurrentChallenge();
    EndChallengeScene(true, [this, challenge] {
        if (challenge) Save().SetPrevBossId(challenge->Id(), 0);
        // Set before the dialog opens, so that a claim made from it is accepted. Without a
        // challenge row nothing is due and a claim is ignored.
        m_ChallengeRewardDue = challenge != nullptr;
        OpenBossForm(BossFormWon);
        SendChallengeEvent(challenge, 1);
    });
}

// Adds the rewards to the save data one by one. It does not check whether they were paid before;
// OnChallengeClaimed guards that with m_ChallengeRewardDue.
void ProcedureMain::PayChallengeRewards() {
    const DRChallenge* challenge = DRChallenge::PrevChallenge();
    if (challenge == nullptr) return;
    std::vector<Pair<RewardType, BigInteger>> rewards;
    // The list is read completely before the first payment, so a malformed one pays nothing rather
    // than a part.
    try {
        rewards = challenge->GetRewards();
    } catch (const std::invalid_argument& e) {
        framework::Log::Error("The rewards of challenge '{0}' are not paid: {1}", challenge->Id(), e.what());
        return;
    }
    PersistentDataComponent& save = Save();
    const auto* items = Table<DRChallengeItem>();
    for (const Pair<RewardType, BigInteger>& reward : rewards) {
        // The try block sits inside the loop, so a reward that is out of range is logged and
        // skipped while the others are still paid.
        try {
            switch (reward.First()) {
            case RewardType::Coin: save.AddCoinCount(reward.Second()); break;
            case RewardType::Diamond: save.AddDiamondCount(reward.Second()); break;
            case RewardType::Props: {
                // For a tool the second value is a row id and not an amount. A value of 3 looks up
                // row 3 of the challenge items and adds one tool of that row's type.
                const int itemId = reward.Second().ToInt();
                const DRChallengeItem* item = items ? items->GetDataRow(itemId) : nullptr;
                if (item == nullptr) {
                    framework::Log::Warning(
                        "Challenge '{0}' rewards tool '{1}', which has no row in the table "
                        "ChallengeItem.",
                        challenge->Id(), itemId);
                    // Leaves the switch and not the loop, so the next reward is still handled.
                    break;
                }
                save.SetPropertyCount(item->Type(), save.GetPropertyCount(item->Type()) + 1);
                break;
            }
            default:
                framework::Log::Warning("Challenge '{0}' has a reward of unknown type '{1}'.", challenge->Id(),
                                        static_cast<int>(reward.First()));
                break;
            }
        } catch (const std::overflow_error& e) {
            framework::Log::Warning("Challenge '{0}' reward '{1}' is out of range: {2}", challenge->Id(),
                                    reward.Second().ToString(), e.what());
        }
    }
}

void ProcedureMain::OnChallengeClaimed(void*, const CommonEvent&) {
    // Each won challenge pays once.
    if (!m_ChallengeRewardDue) return;
    // Cleared before paying, so a repeated claim returns above and cannot pay twice.
    m_ChallengeRewardDue = false;
    GameForm* screen = GetGameForm();
    if (screen) screen->UpdateChallengeButton();
    // Paid before the screen is checked again, so the player gets the rewards even when there is
    // no screen to refresh.
    PayChallengeRewards();
    if (screen == nullptr) return;
    // The texts are refreshed after the payment so that they show the new coins and diamonds.
    screen->UpdateScoreAndCoins();
    screen->UpdateDiamondText();
    screen->EndChallenge([this] {
        HideBackground();
        // The challenge state ends between hiding the challenge scene and requesting the normal
        // one, so the new scene is not created as part of a challenge.
        Global::SetInChallenge(false);
        ShowBackground(false);
        if (GameForm* form = GetGameForm()) form->SetupCDMode();
    });
}

// Types 2, 10, 11 and 26 are never fired.
constexpr std::array<ProcedureMain::CommonEventRoute, ProcedureMain::CommonEventTypeCount>
    ProcedureMain::CommonEventRoutes = {{
        {CommonEventType::BackgroundReady, &ProcedureMain::OnBackgroundReady},
        {CommonEventType::ConveyorReady, NotHandled},
        {CommonEventType::PlayerLevelUpgrade, &ProcedureMain::OnPlayerLevelUpgrade},
        {CommonEventType::ConveyorSpeedChanged, &ProcedureMain::OnConveyorSpeedChanged},
        {CommonEventType::CoinsSpent, &ProcedureMain::OnCoinsSpent},
        {CommonEventType::GotLevelBonus, &ProcedureMain::OnBonusPaid},
        {CommonEventType::GotOfflineBonus, &ProcedureMain::OnBonusPaid},
        {CommonEventType::ShowVipCustomer, &ProcedureMain::OnShowVipCustomer},
        {CommonEventType::ShowAdvBurger, &ProcedureMain::OnShowAdvBurger},
        {CommonEventType::LeftAdBonusStart, NotHandled},
        {CommonEventType::LeftAdBonusEnd, NotHandled},
        {CommonEventType::SwitchScene, &ProcedureMain::OnSwitchScene},
        {CommonEventType::LobbyManagerBought, &ProcedureMain::OnLobbyManagerBought},
        {CommonEventType::DutyManagerBought, &ProcedureMain::OnDutyManagerBought},
        {CommonEventType::TmpEarningBought, &ProcedureMain::OnTmpEarningBought},
        {CommonEventType::SuperBurgerLevelUp, &ProcedureMain::OnSuperBurgerLevelUp},
        {CommonEventType::VipLevelUp, &ProcedureMain::OnVipLevelUp},
        {CommonEventType::ChangeLanguage, &ProcedureMain::OnChangeLanguage},
        {CommonEventType::DiamondChanged, &ProcedureMain::OnDiamondChanged},
        {CommonEventType::BurgerReachMaxLevel, &ProcedureMain::OnBurgerReachMaxLevel},
        {CommonEventType::GameFormShown, &ProcedureMain::OnGameFormShown},
        {CommonEventType::GotTreasureReward, &ProcedureMain::OnGotTreasureReward},
        {CommonEventType::SwitchFormShown, &ProcedureMain::OnSwitchFormShown},
        {CommonEventType::TaskFormClosing, &ProcedureMain::OnTaskFormClosing},
        {CommonEventType::BurgerFormClosed, &ProcedureMain::OnBurgerFormClosed},
        {CommonEventType::ShowFreshGift, NotHandled},
        {CommonEventType::ManualSpeedUp, &ProcedureMain::OnManualSpeedUp},
        {CommonEventType::GotNewStar, &ProcedureMain::OnGotNewStar},
        {CommonEventType::StartChallenge, &ProcedureMain::OnStartChallenge},
        {CommonEventType::ChallengeOver, &ProcedureMain::OnChallengeLost},
        {CommonEventType::ChallengeFinished, &ProcedureMain::OnChallengeWon},
        {CommonEventType::ChallengeClaimed, &ProcedureMain::OnChallengeClaimed},
        {CommonEventType::PropertyUsed, &ProcedureMain::OnPropertyUsed},
    }};

// Uses the event type as an index into CommonEventRoutes. The cast relies on the subscription,
// which ties this method to the id of CommonEvent.
void ProcedureMain::OnCommonEvent(void* sender, const framework::GameEventArgs& e) {
    // The lookup below trusts the position alone, so a swapped or left-out route would call the
    // wrong handler. This check turns such a mistake into a build error.
    static_assert(
        [] {
            // Index 0 must hold type 1, index 1 type 2, and so on. A missing last entry would be
            // zero-filled, and its type 0 fails the comparison too.
            for (std::size_t i = 0; i < CommonEventRoutes.size(); ++i)
                if (static_cast<std::size_t>(CommonEventRoutes[i].Type) != i + 1) return false;
            return true;
        }(),
        "CommonEventRoutes lists every event type once, in type order");
    const auto& event = static_cast<const CommonEvent&>(e);
    const int type = static_cast<int>(event.EventType);
    // Must come before the lookup: type 0 would give index -1, and a type above the last one would
    // read past the end.
    if (type < 1 || type > static_cast<int>(CommonEventTypeCount)) return;
    // A null handler marks a type that is deliberately not handled, so the event ends here.
    if (const CommonEventHandler handler = CommonEventRoutes[type - 1].Handler) (this->*handler)(sender, event);
}

void ProcedureMain::OnBackgroundReady(void*, const CommonEvent&) {
    // The event's own data is not used; the entity is found by the id that ShowBackground
    // requested last. The cast gives null for an entity with a different logic, and StartGame is
    // then skipped.
    if (framework::Entity* entity = GameEntry::Entity()->GetEntity(bgEntityId))
        mBackground = dynamic_cast<GameBackground*>(entity->Logic());
    if (GameBackground* ready = mBackground.Get()) ready->StartGame();
}

// Upgrades the scene first, then opens the level-up dialog and refreshes the tips and the guide.
void ProcedureMain::OnPlayerLevelUpgrade(void*, const CommonEvent&) {
    GameForm* screen = GetGameForm();
    if (GameBackground* scene = mBackground.Get()) scene->UpgradePlayerLevel();
    UIExtension::OpenUIForm(*GameEntry::UI(), UIFormId::LevelUpForm);
    // The lists hold just the scenes the player has not been told about, so this tip is not raised
    // again for scenes already seen in the switch dialog.
    if (screen && (!CanUnlockSceneByDiamond().empty() || !CanUnlockSceneByAd().empty())) screen->ShowSwitchTipImage();
    RefreshTaskTip(TaskType::PlayerLevelTask);
    GuideInstance& guide = GuideInstance::Instance();
    // The guide step is passed at level 3 or above. Below that, only its hand is removed and the
    // step stays open for the next level-up.
    if (!guide.HasPassGuide(GuideStepEnum::PlayerLevelTo3)) {
        if (Save().GetPlayerLevel() >= 3)
            guide.PassGuide(GuideStepEnum::PlayerLevelTo3);
        else
            guide._DestoryGuideHand(GuideStepEnum::PlayerLevelTo3);
    }
    guide._CheckLevelUp();
}

void ProcedureMain::OnConveyorSpeedChanged(void*, const CommonEvent&) {
    if (GameBackground* scene = mBackground.Get()) scene->UpdateMainConveyorSpeed();
}

void ProcedureMain::OnCoinsSpent(void* sender, const CommonEvent&) {
    GameForm* screen = GetGameForm();
    GameBackground* scene = mBackground.Get();
    // Compares addresses, so the screen has to fire the event with its own GameForm pointer as
    // sender. Another sender counts as spending elsewhere.
    if (screen != nullptr && sender == screen) {
        RefreshTaskTip(TaskType::FunctionLevelTask);
        if (scene) scene->ShowInterstitialAd(false, 2);
    } else {
        if (screen) screen->UpdateScoreAndCoins();
        RefreshTaskTip(TaskType::BurgerLevelTask);
    }
    // Needed in both cases, since the coin balance has changed whoever spent it.
    UpdateWorkstationBoard();
}

void ProcedureMain::OnBonusPaid(void*, const CommonEvent&) {
    GameForm* screen = GetGameForm();
    UpdateWorkstationBoard();
    if (screen) screen->UpdateScoreAndCoins();
}

void ProcedureMain::OnShowVipCustomer(void*, const CommonEvent&) {
    if (GameBackground* scene = mBackground.Get()) scene->ShowVipCustomer();
    // Checked after the scene call, so that a shown count raised by that call is already included.
    RefreshTaskTip(TaskType::SpecialTask);
}

void ProcedureMain::OnShowAdvBurger(void*, const CommonEvent&) {
    if (GameBackground* scene = mBackground.Get()) scene->ShowAdvanceBurger();
    RefreshTaskTip(TaskType::SpecialTask);
}

void ProcedureMain::OnSwitchScene(void*, const CommonEvent& e) {
    GameForm* screen = GetGameForm();
    // The pointer form of any_cast gives null for an empty payload or another type instead of
    // throwing, so a bad event leaves the current scene in place.
    const int* sceneId = std::any_cast<int>(&e.ExtraData);
    if (sceneId == nullptr) {
        framework::Log::Error("SwitchScene without a scene id is ignored.");
        return;
    }
    // The order matters: the old scene is hidden while its id is still known, and the new level is
    // saved before ShowBackground reads it to choose the scene row.
    HideBackground();
    Save().SetCurrentLevel(*sceneId);
    if (screen) screen->Clear();
    ShowBackground(false);
}

void ProcedureMain::OnLobbyManagerBought(void*, const CommonEvent&) {
    if (GameForm* screen = GetGameForm()) screen->UpdateLobbyManagerPanel();
}

void ProcedureMain::OnDutyManagerBought(void*, const CommonEvent&) {
    if (GameForm* screen = GetGameForm()) screen->UpdateDutyManagerPanel();
}

void ProcedureMain::OnTmpEarningBought(void*, const CommonEvent&) {
    if (GameForm* screen = GetGameForm()) screen->UpdateEarningPanel();
}

void ProcedureMain::OnSuperBurgerLevelUp(void*, const CommonEvent&) {
    if (GameBackground* scene = mBackground.Get()) scene->UpdateAdvBurgerCount();
}

void ProcedureMain::OnVipLevelUp(void*, const CommonEvent&) {
    if (GameBackground* scene = mBackground.Get()) scene->UpdateVipBurgerCnt();
}

void ProcedureMain::OnChangeLanguage(void*, const CommonEvent&) {
    GameForm* screen = GetGameForm();
    GameBackground* scene = mBackground.Get();
    // Only the first pool with "UI" in its full name is emptied. Its unused objects are not
    // reached by the ChangeLanguage calls below, which go to the current scene and screen.
    for (framework::IObjectPool* pool : GameEntry::ObjectPool()->GetAllObjectPools())
        if (pool->FullName().find("UI") != std::string::npos) {
            pool->ReleaseAllUnused();
            break;
        }
    if (scene) scene->ChangeLanguage();
    if (screen) screen->ChangeLanguage();
    if (MobileSDKComponent* host = GameEntry::MobileSDK()) host->RefreshPushMessageText();
}

void ProcedureMain::OnDiamondChanged(void*, const CommonEvent&) {
    if (GameForm* screen = GetGameForm()) screen->UpdateDiamondText();
}

void ProcedureMain::OnBurgerReachMaxLevel(void*, const CommonEvent&) {
    AchievementInstance::Instance().HandleBurgerMaxLevelAchieve();
}

// The work that needs an open screen is done here and not in OnEnter, where the form has merely
// been requested.
void ProcedureMain::OnGameFormShown(void*, const CommonEvent&) {
    GameForm* screen = GetGameForm();
    if (screen && HasAnyTreasureReward()) screen->ShowSwitchTipImage();
    CheckDailyLogin();
    GuideInstance::Instance()._CheckGameFormShow();
    SwitchTaskTipOfAllTasks();
}

void ProcedureMain::OnGotTreasureReward(void*, const CommonEvent&) {
    GameForm* screen = GetGameForm();
    if (screen == nullptr) return;
    // Taking one box may leave others open, so the tip is worked out again over the unlocked
    // scenes rather than simply hidden.
    if (HasAnyTreasureReward())
        screen->ShowSwitchTipImage();
    else
        screen->HideSwitchTipImage();
}

// Seeing the switch dialog counts as being told, so the scenes it could announce are flagged and
// drop out of both lists.
void ProcedureMain::OnSwitchFormShown(void*, const CommonEvent&) {
    GameForm* screen = GetGameForm();
    // The loop runs over a returned copy of the list, so setting flags meanwhile does not disturb
    // it.
    for (int sceneId : CanUnlockSceneByDiamond()) Save().SetCanUnlockByDiamondFlag(sceneId);
    for (int sceneId : CanUnlockSceneByAd()) Save().SetCanUnlockByAdFlag(sceneId);
    // The tip also stands for treasure boxes, so it stays on while one is waiting.
    if (screen && !HasAnyTreasureReward()) screen->HideSwitchTipImage();
}

void ProcedureMain::OnTaskFormClosing(void*, const CommonEvent&) { SwitchTaskTipOfAllTasks(); }

void ProcedureMain::OnBurgerFormClosed(void*, const CommonEvent&) {
    if (GameBackground* scene = mBackground.Get()) scene->ShowInterstitialAd(false, 1);
}

void ProcedureMain::OnManualSpeedUp(void*, const CommonEvent&) {
    AchievementInstance::Instance()._AddAchievementCount(AchievementType::TotalUseSpeedUpCount, 1);
    GuideInstance& guide = GuideInstance::Instance();
    // The achievement counts every use, but the guide step is passed just the first time.
    if (!guide.HasPassGuide(GuideStepEnum::ClickConveyor)) guide.PassGuide(GuideStepEnum::ClickConveyor);
}

void ProcedureMain::OnGotNewStar(void*, const CommonEvent&) {
    GameForm* screen = GetGameForm();
    // A new star can earn a box but not take one away, so the tip is only switched on here.
    if (screen && HasAnyTreasureReward()) screen->ShowSwitchTipImage();
}

// The state is set at once, while the scene is swapped in the screen's callback. A challenge that
// ends during that transition is therefore still recognised as running.
void ProcedureMain::OnStartChallenge(void*, const CommonEvent&) {
    GameForm* screen = GetGameForm();
    Global::StartChallenge();
    m_ChallengeRunning = true;
    // A reward left unclaimed from an earlier win lapses here, and a late claim for it pays
    // nothing.
    m_ChallengeRewardDue = false;
    if (screen)
        screen->StartChallenge([this] {
            HideBackground();
            // Set before the challenge scene is requested, so that the scene is created with the
            // challenge state already on.
            Global::SetInChallenge(true);
            ShowBackground(true);
        });
}

void ProcedureMain::OnPropertyUsed(void*, const CommonEvent& e) {
    // The payload must hold exactly a PropertyType. A plain int with the same value gives null and
    // is rejected.
    const auto* tool = std::any_cast<PropertyType>(&e.ExtraData);
    if (tool == nullptr) {
        framework::Log::Error("PropertyUsed without a tool (PropertyType) is ignored.");
        return;
    }
    if (GameBackground* scene = mBackground.Get()) scene->UseProperty(*tool);
}

}  // namespace Quillory
