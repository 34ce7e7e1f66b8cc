// GameBackground: the boss challenge. The start prepares VIP plates below the scene and announces the clock;
// the boss's entrance darkens the restaurant and starts the clock once it sits; the clock reports every
// frame and ends the challenge when its time is up; the tools speed up lines and conveyors, make burgers
// golden or send the prepared VIP plates to the boss; the end stops the boss, presents the result and hands
// back to the caller two seconds later.
#include <algorithm>
#include <array>
#include <utility>

#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/prefab.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "framework/entity_component.h"
#include "framework/event_pool.h"
#include "framework/log.h"
#include "framework/reference_pool.h"
#include "framework/ui_component.h"
#include "game/core/asset_utility.h"
#include "game/core/common_event.h"
#include "game/core/constant_entity_data.h"
#include "game/core/game_entry.h"
#include "game/core/pair.h"
#include "game/data/dr_burger.h"
#include "game/data/dr_challenge.h"
#include "game/data/dr_scene.h"
#include "game/data/entity_extension.h"
#include "game/data/global.h"
#include "game/data/persistent_data_component.h"
#include "game/data/table_lookup.h"
#include "game/data/ui_form_opener.h"
#include "game/restaurant/boss.h"
#include "game/restaurant/boss_names.h"
#include "game/restaurant/game_background.h"
#include "game/restaurant/line_conveyor.h"
#include "game/restaurant/main_conveyor.h"
#include "game/restaurant/plate.h"
#include "game/restaurant/scene_paths.h"
#include "game/restaurant/work_station.h"

namespace Quillory {

namespace {

// The stock is topped up while it holds this many plates or fewer, so it grows to one more.
constexpr std::size_t VipPlateStockRefill = 14;
// Sets the pace both for preparing plates and for sending them. The first 15 requests go out at 0,
// 0.5, 1.0 seconds and so on, so a full stock takes about 7 seconds at least.
constexpr float VipPlateSeconds = 0.5f;
constexpr float EndCallbackSeconds = 2.0f;
// Where prepared VIP plates wait: below the visible scene (its lower edge is at -9.6), far enough for the
// burger picture on the plate to stay out of view as well.
const engine::Vector3 VipPlateWaitingPosition(0.0f, -11.0f, 1.0f);

// A missing table and a missing row both end in the same logged null, and UseProperty then skips
// the tool.
const DRChallengeItem* ToolRow(PropertyType type) {
    const auto* items = Table<DRChallengeItem>();
    const DRChallengeItem* row =
        items ? items->GetDataRow([type](const DRChallengeItem& item) { return item.Type() == type; }) : nullptr;
    if (row == nullptr)
        framework::Log::Warning("The table 'ChallengeItem' has no row of tool type {0}; the tool does nothing.",
                                static_cast<int>(type));
    return row;
}

// The type of the payload depends on the event: TimeInit carries the challenge time alone,
// TimeTick a Pair<float, int> of elapsed and total seconds. Listeners must cast to exactly that
// type.
void FireChallengeEvent(void* sender, ChallengeEventType type, std::any extraData) {
    auto* record = framework::ReferencePool::Acquire<BossChallengeEvent>();
    record->EventType = type;
    record->ExtraData = std::move(extraData);
    GameEntry::Event()->Fire(sender, record);
}

}  // namespace

// The vector is a local copy, but the pointer returned is to the burger row and not into the
// vector, so it stays usable after the return.
const DRBurger* GameBackground::FirstSuperBurger() const {
    const std::vector<const DRBurger*> superBurgers = SuperBurgers();
    return superBurgers.empty() ? nullptr : superBurgers.front();
}

// Null for an empty seat and also when someone other than a boss sits there, so callers need only
// one test.
Boss* GameBackground::SeatedBoss() const {
    const auto seated = m_Persons.find(ScenePaths::VipSeat);
    return seated != m_Persons.end() ? dynamic_cast<Boss*>(seated->second.Get()) : nullptr;
}

// Null when either the back image or the tween is missing; callers then leave out that animation
// and carry on.
engine::Tween* GameBackground::BackImageTween(std::string_view id) const {
    engine::Transform* backImage = GetTransform()->Find(ScenePaths::BackImage);
    return backImage != nullptr ? engine::Tween::GetInChildren(*backImage->GetGameObject(), id, true) : nullptr;
}

// Prepares the challenge but does not start its clock, which waits for the BossShown event in
// OnBossShow. The product counts are cleared even if no challenge is left.
void GameBackground::StartChallenge() {
    Global::TaskProductCnt().clear();
    const DRChallenge* challenge = DRChallenge::CurChallengeInScene(0);
    if (challenge == nullptr) {
        framework::Log::Warning("The current scene has no challenge left; the challenge does not start.");
        return;
    }

    // Stock and requests are dropped together. A plate still on its way from an earlier request
    // then matches nothing in OnPlateShown and is not added to the new stock.
    VipBurgerPlates.clear();
    m_VipPlateRequests.clear();
    PlateId = 0;
    // Each VIP plate is given this burger when it is shown, so without one the routine is not
    // started at all.
    if (FirstSuperBurger() != nullptr)
        StartRoutine(VipPlateRoutine());
    else
        framework::Log::Warning("Scene '{0}' has no super burger; the challenge prepares no VIP plates.",
                                mScene != nullptr ? mScene->Id() : 0);

    FireChallengeEvent(this, ChallengeEventType::TimeInit, challenge->ChallengeTime());
    if (challenge->FinalBoss())
        if (framework::UIComponent* ui = GameEntry::UI()) UIExtension::OpenUIForm(*ui, UIFormId::BossShowForm);
}

engine::Routine GameBackground::VipPlateRoutine() {
    while (true) {
        // With 14 plates in stock another is requested, with 15 none. Only plates that have been
        // shown count, and the check repeats every half second, so plates sent to the boss are
        // replaced.
        if (VipBurgerPlates.size() <= VipPlateStockRefill) GenerateVipBurger();
        co_await engine::WaitSeconds(VipPlateSeconds);
    }
}

void GameBackground::GenerateVipBurger() {
    framework::EntityComponent* entities = GameEntry::Entity();
    PlateId = EntityExtension::GenerateSerialId(entities);
    // Recorded before ShowPlate, so the request is already known when the plate reports itself,
    // however soon that is.
    m_VipPlateRequests.push_back(PlateId);
    auto data = std::make_shared<PlateData>(PlateId, Constant::EntityData::Plate, 0, false);
    data->IsVip = true;
    data->CustomerIndex = ScenePaths::VipSeat;
    data->SetPosition(VipPlateWaitingPosition);
    EntityExtension::ShowPlate(*entities, data);
}

// Hears of every plate shown, ordinary ones included, and picks out its own by comparing the
// sender with the plates behind the requested ids. A sender that matches no request is left alone.
void GameBackground::OnPlateShown(void* sender, const framework::GameEventArgs&) {
    framework::EntityComponent* entities = GameEntry::Entity();
    const auto requested = std::find_if(m_VipPlateRequests.begin(), m_VipPlateRequests.end(), [&](int id) {
        const framework::Entity* entity = entities->GetEntity(id);
        // The sender arrives as void*, so the plate is converted from Plate* to void* for the
        // comparison. This relies on the sender having been passed as a Plate* as well.
        return entity != nullptr && static_cast<void*>(dynamic_cast<Plate*>(entity->Logic())) == sender;
    });
    if (requested == m_VipPlateRequests.end()) return;
    auto* plate = static_cast<Plate*>(sender);
    m_VipPlateRequests.erase(requested);
    // PlateId holds the latest request only. If 7 and 8 are requested before 7 appears, 7 is
    // hidden on arrival and 8 joins the stock. The request is erased before this test, so a hidden
    // plate leaves no entry behind.
    if (plate->Id() != PlateId) {
        // A newer request has been made: this plate would stay below the scene unseen for good.
        entities->HideEntity(plate->Id());
        return;
    }
    VipBurgerPlates.emplace_back(plate);
    plate->SetBurger(FirstSuperBurger());
    if (mScene != nullptr) plate->LoadVipBurger(BossNames::VipBurgerAsset(mScene->Id()));
}

void GameBackground::OnBossShow(void* /*sender*/, const framework::GameEventArgs& e) {
    const auto& shown = static_cast<const BossShowEvent&>(e);
    if (shown.EventType == BossShowType::BossAnimationCompleted) {
        bossAnimationPlayed = true;
    } else if (shown.EventType == BossShowType::BossShown) {
        // The clock starts only in an active scene that was opened for a challenge. Its handle is
        // kept because EndChallenge needs it to stop the clock.
        if (GetGameObject()->ActiveInHierarchy() && mData != nullptr && mData->StartChallenge)
            challengeCor = StartRoutine(ChallengeCo());
    }
}

// Reacts only to a boss coming in; ordinary customers and other animation types return early. For
// the final boss the thunder tween follows when the darkening is complete.
void GameBackground::OnCustomerAnimation(void* /*sender*/, const framework::GameEventArgs& e) {
    const auto& animation = static_cast<const CustomerAnimationEvent&>(e);
    if (animation.Type != CustomerAnimationEvent::AnimationType::In) return;
    const auto* boss = dynamic_cast<const Boss*>(animation.Customer);
    if (boss == nullptr) return;
    engine::Tween* in = BackImageTween(BossNames::BossInTween);
    if (in == nullptr) return;
    // Read now and captured as a bool, so the callback does not need the boss to exist when the
    // tween ends.
    const bool finalBoss = boss->GetChallenge() != nullptr && boss->GetChallenge()->FinalBoss();
    engine::Ref<GameBackground> self(this);
    in->SetOnComplete([self, finalBoss] {
        if (!self || !finalBoss) return;
        if (engine::Tween* thunder = self->BackImageTween(BossNames::BossThunderTween)) thunder->Play();
    });
    in->Play();
}

engine::Routine GameBackground::ChallengeCo() {
    const DRChallenge* challenge = DRChallenge::CurChallengeInScene(0);
    if (challenge == nullptr) co_return;
    // Copied before the first wait, so the table row is not needed again while the clock runs.
    const int seconds = challenge->ChallengeTime();
    float elapsed = 0.0f;
    // A challenge time of 0 skips the loop and goes straight to the closing tick and the
    // ChallengeOver event.
    while (elapsed < static_cast<float>(seconds)) {
        elapsed += engine::Time::DeltaTime();
        FireChallengeEvent(this, ChallengeEventType::TimeTick, Pair<float, int>(elapsed, seconds));
        // One tick a frame, each with the time of its own frame.
        co_await engine::NextFrame{};
    }
    // The last tick of the loop can overshoot: with 30 seconds, 29.99 plus a frame of 0.02 reports
    // 30.01. This closing tick sets the display to exactly 30.
    FireChallengeEvent(this, ChallengeEventType::TimeTick, Pair<float, int>(static_cast<float>(seconds), seconds));
    auto* over = framework::ReferencePool::Acquire<CommonEvent>();
    over->EventType = CommonEventType::ChallengeOver;
    over->ExtraData.reset();
    GameEntry::Event()->Fire(this, over);
}

// Stops the clock and the boss for either outcome, then plays the losing animation alone or the
// winning one with its effects. It also works without a seated boss, leaving out the boss's own
// animations.
void GameBackground::EndChallenge(bool suc, std::function<void()> callback) {
    // Comes first, so the clock sends no further tick and no ChallengeOver while the result is
    // being shown.
    StopRoutine(challengeCor);
    challengeCor = {};
    Boss* boss = SeatedBoss();
    if (boss != nullptr)
        boss->Stop();
    else
        framework::Log::Warning("A challenge ends without a boss at seat 3.");

    // Scheduled before the outcome is looked at, so the early return for a lost challenge does not
    // skip the callback.
    StartRoutine(CallAfter(EndCallbackSeconds, std::move(callback)));
    if (!suc) {
        if (boss != nullptr) boss->PlayLoseAnimation();
        return;
    }
    if (boss != nullptr) boss->PlayWinAnimation();
    ShowGameEndEffect(BossNames::GameEndEffect, GameEndEffect);
    // The seated boss knows which challenge it belongs to; the current challenge of the scene is
    // asked only when there is no boss.
    const DRChallenge* challenge = boss != nullptr ? boss->GetChallenge() : DRChallenge::CurChallengeInScene(0);
    if (challenge != nullptr && challenge->FinalBoss())
        ShowGameEndEffect(BossNames::GameEndLineEffect, GameEndLineEffect);
    // Restart instead of Play, so a repeated win shows the animation from its beginning.
    if (engine::Tween* win = BackImageTween(BossNames::BossWinTween)) win->Restart();
}

// The callback keeps `name` as a view and `slot` as a reference, so both must outlive the load.
// Pass a constant and a member of this object, never a temporary string or a local Ref.
void GameBackground::ShowGameEndEffect(std::string_view name, engine::Ref<engine::GameObject>& slot) {
    const std::string path = AssetUtility::GetEffectAssets(name);
    LoadPrefabForThisShow(path, [this, name, &slot](const engine::Prefab& effect) {
        auto created = engine::Instantiate(effect, GetTransform());
        if (!created) {
            framework::Log::Error("Can not instantiate effect '{0}': {1}", name, created.Error());
            return;
        }
        // The former effect is removed only once the new one exists, so a failed instantiation
        // leaves it in place.
        engine::Object::Destroy(slot.Get());
        slot = created.Value();
    });
}

// The callback is taken by value so that it lives in the routine during the wait; a reference
// could dangle by then. An empty callback is allowed.
engine::Routine GameBackground::CallAfter(float seconds, std::function<void()> callback) {
    co_await engine::WaitSeconds(seconds);
    if (callback) callback();
}

// Two tools act at once on lines or stations, while the other two start a routine driven by their
// table row. The same Effect() value means a number of plates for VIPBurger and a number of
// seconds for SpeedUpConveyor.
void GameBackground::UseProperty(PropertyType type) {
    switch (type) {
    case PropertyType::SpeedUpMaking:
        for (LineConveyor* line : m_LineConvoyers) line->SpeedUp(true);
        break;
    case PropertyType::GolderBuger:
        for (int i = 0; i < static_cast<int>(m_WorkStations.size()); ++i)
            if (mScene != nullptr && GameEntry::PersistentData()->WorkStationIsUnlock(i, mScene->Id()))
                m_WorkStations[i]->UseGoldenProperty();
        break;
    case PropertyType::VIPBurger:
        if (const DRChallengeItem* row = ToolRow(type)) StartRoutine(VipBurgerRoutine(row->Effect()));
        break;
    case PropertyType::SpeedUpConveyor:
        if (const DRChallengeItem* row = ToolRow(type)) StartRoutine(ConveyorSpeedRoutine(row->Effect()));
        break;
    default: break;
    }
}

// `count` is the number of attempts, not of plates delivered: 3 means attempts at about 0, 0.5 and
// 1 second, and one that finds no plate is not made up for later.
engine::Routine GameBackground::VipBurgerRoutine(int count) {
    for (int i = 0; i < count; ++i) {
        // Repeated in every round, because plates may be destroyed or hidden during the wait
        // between two attempts.
        std::erase_if(VipBurgerPlates, [](const engine::Ref<Plate>& plate) { return !plate || !plate->Available(); });
        if (!VipBurgerPlates.empty() && m_VerticalConvoyer != nullptr) {
            Plate* plate = VipBurgerPlates.front().Get();
            // The plate leaves the stock only if the conveyor accepts it; a refused one stays in
            // front and is offered again in the next round.
            if (m_VerticalConvoyer->QueuePlate(plate, true)) VipBurgerPlates.erase(VipBurgerPlates.begin());
        }
        co_await engine::WaitSeconds(VipPlateSeconds);
    }
}

// Uses the conveyors' VIP signals for the effect: VipShown at the start and a matching VipLeave
// after the wait. Keep the two loops paired when changing either one.
engine::Routine GameBackground::ConveyorSpeedRoutine(int seconds) {
    // The pointers are copied into the routine, so the end signal goes to the same conveyors as
    // the start signal even if the members change during the wait.
    const std::array<MainConveyor*, 3> conveyors = {m_HorLeftConvoyer, m_HorRightConvoyer, m_VerticalConvoyer};
    for (MainConveyor* conveyor : conveyors)
        if (conveyor != nullptr) conveyor->VipShown(nullptr);
    co_await engine::WaitSeconds(static_cast<float>(seconds));
    for (MainConveyor* conveyor : conveyors)
        if (conveyor != nullptr) conveyor->VipLeave();
}

}  // namespace Quillory
