// GameBackground: customers. A timed routine brings common customers at the rhythm of the customer upgrade
// (the boss and then challenge customers during a challenge), a rewarded video brings a VIP customer to
// seat 3; the scene seats every arriving person, queues it at the stations once it sits, lets a served
// customer leave and hides it when it has walked out.
#include <algorithm>
#include <memory>
#include <string>

#include "engine/random.h"
#include "framework/entity_component.h"
#include "framework/event_pool.h"
#include "framework/log.h"
#include "framework/reference_pool.h"
#include "game/core/constant_entity_data.h"
#include "game/core/game_entry.h"
#include "game/data/achievement_events.h"
#include "game/data/burger_utility.h"
#include "game/data/dr_burger.h"
#include "game/data/dr_challenge.h"
#include "game/data/dr_customer.h"
#include "game/data/dr_scene.h"
#include "game/data/entity_extension.h"
#include "game/data/global.h"
#include "game/data/persistent_data_component.h"
#include "game/data/table_lookup.h"
#include "game/restaurant/boss.h"
#include "game/restaurant/customer.h"
#include "game/restaurant/game_background.h"
#include "game/restaurant/line_conveyor.h"
#include "game/restaurant/main_conveyor.h"
#include "game/restaurant/person.h"
#include "game/restaurant/scene_paths.h"
#include "game/restaurant/work_station.h"

namespace Quillory {

namespace {

// Divided by the customer ratio to give the pause between common customers: a ratio of 4 makes it
// 15 seconds.
constexpr float CustomerSpawnSeconds = 60.0f;
constexpr float VipSeatPosition = 4.5f;

// Whole seconds drawn from "a,b": a up to but not including b (a when b equals a). what names the text in
// the warning when it is not two comma-separated integers; the wait is then 0.
int RandomWaitSeconds(const std::string& range, std::string_view what) {
    const std::size_t comma = range.find(',');
    try {
        if (comma != std::string::npos) {
            // std::stoi throws on text without a leading number and on overflow. Both land in the
            // catch below and share the warning with a missing comma. For "3,6" the comma is at
            // index 1, so a is 3, b is 6 and the result is 3, 4 or 5.
            const int a = std::stoi(range.substr(0, comma));
            const int b = std::stoi(range.substr(comma + 1));
            return engine::Random::Range(a, b);
        }
    } catch (const std::exception&) {}
    framework::Log::Warning("{0} is not two integers 'a,b': '{1}'.", what, range);
    return 0;
}

}  // namespace

int GameBackground::UnlockedWorkStationCount() const {
    if (mScene == nullptr) return 0;
    int count = 0;
    for (int i = 0; i < WorkStationCount; ++i)
        if (GameEntry::PersistentData()->WorkStationIsUnlock(i, mScene->Id())) ++count;
    return count;
}

// A person on the VIP seat does not use up a common place. With a maximum of 4, four common
// customers are full, while three and a VIP (n == m, seat 3 taken) leave room for one more; the
// fifth person then makes n > m.
bool GameBackground::NoRoomForCommonCustomer() const {
    const int m = BurgerUtility::MaxCustomerNumber();
    const int n = static_cast<int>(m_Persons.size());
    return n > m || (n == m && m_Persons.count(ScenePaths::VipSeat) == 0);
}

// Runs as one of two loops, chosen once at the start. The challenge branch ends by itself when its
// customers are used up; the normal branch goes on until it replaces itself.
engine::Routine GameBackground::StartProductCustomer() {
    if (Global::InChallenge()) {
        const DRChallenge* challenge = DRChallenge::CurChallengeInScene(0);
        if (challenge == nullptr) {
            framework::Log::Warning("The current scene has no challenge for its customers.");
            co_return;
        }
        // A final boss comes once its introduction has finished, any other boss at once.
        while (challenge->FinalBoss() && !bossAnimationPlayed) co_await engine::EndOfFrame{};
        ShowBoss(challenge);
        co_await engine::EndOfFrame{};
        // A challenge without sub roles consists of the boss alone, so no common customers follow.
        if (challenge->SubRoleCount() <= 0) co_return;
        // Each wait is computed before its co_await: g++ 12 mishandles temporaries that live across a
        // suspension.
        const DRParam* showParam = FindParam("Challenge_CustomeShow");
        // A missing parameter row passes an empty string, which has no comma: a warning is logged
        // and the first customer comes without a delay.
        const float firstWait = static_cast<float>(
            RandomWaitSeconds(showParam ? showParam->Value() : std::string(), "Parameter 'Challenge_CustomeShow'"));
        co_await engine::WaitSeconds(firstWait);
        // The count is kept in Global rather than in the coroutine, so it does not start over
        // merely because the routine does.
        while (Global::ChallengeCommonUserCnt() < challenge->SubRoleCount()) {
            // A full room does not use up one of the challenge's customers; the count stays and
            // the next try comes after another wait.
            if (!NoRoomForCommonCustomer()) {
                ShowCustomer(challenge);
                Global::SetChallengeCommonUserCnt(Global::ChallengeCommonUserCnt() + 1);
            }
            const float nextWait = static_cast<float>(
                RandomWaitSeconds(challenge->SubTargetDuration(), "The challenge's SubTargetDuration"));
            co_await engine::WaitSeconds(nextWait);
        }
        co_return;
    }

    while (true) {
        // customerFlag counts passes, including those where no room was left. Starting at -1 it
        // reaches 4 after five passes; after a renewal it starts at 0 and needs four.
        if (customerFlag > 3) {
            // The routine renews itself every few spawns; the new one checks the challenge flag again.
            customerFlag = 0;
            StopRoutine(customerCor);
            // customerCor has to name the new routine, because it is the handle through which the
            // routine is stopped. With customerFlag at 0 the new one waits a full interval before
            // its first customer.
            customerCor = StartRoutine(StartProductCustomer());
            co_return;
        }
        // The first customer of a show comes at once, without waiting for a frame.
        if (customerFlag != -1) co_await engine::WaitSeconds(CustomerSpawnSeconds / BurgerUtility::CustomerRatio());
        if (!NoRoomForCommonCustomer()) ShowCustomer(nullptr);
        ++customerFlag;
    }
}

// Passes one common customer to the entity component, or gives up without a free seat, a customer
// row or, in a challenge, a fitting task. The seat is not reserved here: m_Persons gets its entry
// in OnAttached, which turns away a second customer for the same seat.
void GameBackground::ShowCustomer(const DRChallenge* challenge) {
    std::vector<int> freeSeats;
    for (int seat : ScenePaths::CommonSeats)
        if (m_Persons.count(seat) == 0) freeSeats.push_back(seat);
    if (freeSeats.empty()) {
        framework::Log::Warning("No free seat for a customer.");
        return;
    }
    const int seat = freeSeats[engine::Random::Range(0, static_cast<int>(freeSeats.size()))];

    const auto* customers = Table<DRCustomer>();
    const DRCustomer* row = customers ? customers->GetDataRow([](const DRCustomer& r) { return !r.IsVip(); }) : nullptr;
    if (row == nullptr) {
        framework::Log::Warning("Can not find a customer that is not a VIP in data table.");
        return;
    }
    // The figure, short or tall with even chances, is drawn independently of the data row; the row
    // supplies only the customer id passed below.
    const int typeId =
        engine::Random::Value() < 0.5f ? Constant::EntityData::ShortCustomer : Constant::EntityData::TallCustomer;

    const DRChallengeTask* task = nullptr;
    if (challenge != nullptr) {
        // The two lists are filled in step, so equal indices describe the burger of the same
        // station.
        std::vector<int> burgerIds;
        std::vector<int> starCounts;
        // Only unlocked stations can serve a task, by burger and by stars alike.
        for (std::size_t k = 0; k < m_StationBurgers.size(); ++k) {
            if (!GameEntry::PersistentData()->WorkStationIsUnlock(static_cast<int>(k), mScene->Id())) continue;
            burgerIds.push_back(m_StationBurgers[k]->Id());
            starCounts.push_back(m_StationBurgers[k]->BurgerStar());
        }
        task = DRChallengeTask::Pick(challenge->Id(), starCounts, burgerIds);
        if (task == nullptr) return;
    }

    auto data = std::make_shared<CustomerData>(EntityExtension::GenerateSerialId(GameEntry::Entity()), typeId, Id(),
                                               false, row->Id(), seat);
    // Must be set before the data is handed over below. It stays null outside a challenge.
    data->ChallengeTask = task;
    EntityExtension::ShowCustomer(*GameEntry::Entity(), data);
}

void GameBackground::ShowBoss(const DRChallenge* challenge) {
    auto data = std::make_shared<BossData>(EntityExtension::GenerateSerialId(GameEntry::Entity()),
                                           challenge->PrefabId(), Id(), challenge);
    EntityExtension::ShowBoss(*GameEntry::Entity(), data);
}

// Seat 3 counts as busy through the whole visit of a VIP: while the entity loads, while it sits in
// m_Persons, and while it walks out after its entry there has been erased. Checking m_Persons
// alone would let a new VIP in during the first and last phase.
bool GameBackground::VipSeatBusy() const {
    if (m_Persons.count(ScenePaths::VipSeat) != 0) return true;
    if (m_VipEntityId != 0 && GameEntry::Entity()->IsLoadingEntity(m_VipEntityId)) return true;
    return m_LeavingVip && m_LeavingVip->Available();
}

// Brings a VIP at once or remembers the request until the seat is free. Only a single request is
// remembered: a second one while the flag is set logs a warning and adds nothing.
void GameBackground::ShowVipCustomer() {
    if (mScene == nullptr) return;
    if (VipSeatBusy()) {
        if (m_VipCustomerPending) framework::Log::Warning("A VIP customer is already waiting for seat 3.");
        m_VipCustomerPending = true;
        return;
    }
    m_VipCustomerPending = false;

    const float r = engine::Random::Value();
    const auto* customers = Table<DRCustomer>();
    const int sceneId = mScene->Id();
    const std::vector<const DRCustomer*> candidates =
        customers
            ? customers->GetDataRows([sceneId](const DRCustomer& c) { return c.IsVip() && c.ShowFlag() <= sceneId; })
            : std::vector<const DRCustomer*>{};
    if (candidates.empty()) {
        framework::Log::Warning("No VIP customer can come in scene '{0}'.", sceneId);
        return;
    }
    const int count = static_cast<int>(candidates.size());
    // Scales r to an index: with 3 candidates, r = 0.5 gives 1. The min keeps the index at 2
    // should r be exactly 1.0, where the product would be 3.
    const int k = std::min(static_cast<int>(r * static_cast<float>(count)), count - 1);
    const int typeId = candidates[k]->EntityId();
    // The search cannot come back empty, since the chosen candidate itself has this entity id;
    // that is why row is used without a null check.
    const DRCustomer* row = customers->GetDataRow([typeId](const DRCustomer& c) { return c.EntityId() == typeId; });

    auto data = std::make_shared<CustomerData>(EntityExtension::GenerateSerialId(GameEntry::Entity()), typeId, Id(),
                                               true, row->Id(), ScenePaths::VipSeat);
    // Lets VipSeatBusy recognise this VIP while its entity is still loading and has no entry in
    // m_Persons yet.
    m_VipEntityId = data->Id();
    EntityExtension::ShowCustomer(*GameEntry::Entity(), data);
    if (!GameEntry::PersistentData()->VipShown(row->Id())) GameEntry::PersistentData()->SetVipShown(row->Id());
}

// The busy check comes first because ShowVipCustomer would otherwise find the request still
// pending, log its warning and leave everything as it was.
void GameBackground::ShowPendingVipCustomer() {
    if (m_VipCustomerPending && !VipSeatBusy()) ShowVipCustomer();
}

// This is where a person takes its seat in m_Persons. The first one attached keeps the seat; a
// later one never overwrites the entry.
void GameBackground::OnAttached(framework::EntityLogic* childEntity, engine::Transform* parentTransform,
                                const std::any& userData) {
    Entity::OnAttached(childEntity, parentTransform, userData);
    if (auto* boss = dynamic_cast<Boss*>(childEntity)) {
        // The boss walks in by its own tween.
        if (m_Persons.count(ScenePaths::VipSeat) != 0)
            framework::Log::Warning("Seat {0} is taken; boss '{1}' is not seated.", ScenePaths::VipSeat, boss->Id());
        else
            m_Persons[ScenePaths::VipSeat] = boss;
        return;
    }
    auto* customer = dynamic_cast<Customer*>(childEntity);
    if (customer == nullptr) return;
    const int seat = customer->IsVip() ? ScenePaths::VipSeat : customer->CustomerIndex();
    if (m_Persons.count(seat) != 0) {
        framework::Log::Warning("Seat {0} is taken; customer '{1}' walks away.", seat, customer->Id());
        // Without an entry in m_Persons this customer gets no plates, and with the flag set
        // OnCustomerReady takes the hiding path for it instead of queuing it at the stations.
        customer->SetLeavingFlag();
        return;
    }
    // Has to come before GoSeat, so that the walk starts with the VIP's own target.
    if (customer->IsVip()) customer->SetTargetPosition(VipSeatPosition);
    m_Persons[seat] = customer;
    customer->GoSeat();
}

// Serves two moments with one event, told apart by the leaving flag: a customer that has arrived
// gets its burger count and is queued at the stations, one that has walked out is hidden. A boss
// is only queued.
void GameBackground::OnCustomerReady(void* sender, const framework::GameEventArgs&) {
    // A static_cast from void* adjusts nothing, so the sender must have been passed as a Person*.
    // The dynamic_casts below rely on that.
    auto* person = static_cast<Person*>(sender);
    if (auto* boss = dynamic_cast<Boss*>(person)) {
        if (mScene == nullptr) return;
        for (int i = 0; i < static_cast<int>(m_WorkStations.size()); ++i)
            if (GameEntry::PersistentData()->WorkStationIsUnlock(i, mScene->Id()))
                m_WorkStations[i]->StartNext(ScenePaths::VipSeat, boss);
        return;
    }
    auto* customer = dynamic_cast<Customer*>(person);
    if (customer == nullptr) return;

    if (Global::InChallenge() && !customer->GetLeavingFlag()) {
        // During a challenge a customer without a task is not queued at any station. The others
        // start with a product count of 0, keyed by the customer's pointer.
        if (customer->GetChallengeTask() == nullptr) return;
        Global::TaskProductCnt()[customer] = 0;
    }

    if (customer->GetLeavingFlag()) {
        if (customer->IsVip()) {
            for (LineConveyor* line : m_LineConvoyers) line->VipLeave();
            for (MainConveyor* conveyor : {m_VerticalConvoyer, m_HorLeftConvoyer, m_HorRightConvoyer})
                if (conveyor != nullptr) conveyor->VipLeave();
        }
        if (customer->Available()) GameEntry::Entity()->HideEntity(customer->Id());
        if (m_LeavingVip == customer) {
            // The reference must be cleared before the pending request is tried, since VipSeatBusy
            // also looks at m_LeavingVip.
            m_LeavingVip.Reset();
            ShowPendingVipCustomer();
        }
        return;
    }

    const int unlocked = UnlockedWorkStationCount();
    if (customer->IsVip()) {
        const DRCustomer* row = customer->DRCustomer();
        // A nonzero count from the VIP level replaces the one in the customer's row. With 3
        // unlocked stations and 2 burgers per station the VIP wants 6.
        const int perStation = VipLevelupBurgerCnt != 0 ? VipLevelupBurgerCnt : (row ? row->BurgerCount() : 0);
        customer->SetWantBurgerCount(unlocked * perStation);
        for (LineConveyor* line : m_LineConvoyers) line->VipShown(row);
        if (row != nullptr)
            for (WorkStation* station : m_WorkStations) station->VipShown(*row);
        for (MainConveyor* conveyor : {m_VerticalConvoyer, m_HorLeftConvoyer, m_HorRightConvoyer})
            if (conveyor != nullptr) conveyor->VipShown(row);
    } else {
        // A common customer wants one burger from each unlocked station.
        customer->SetWantBurgerCount(unlocked);
    }
    for (int i = 0; i < static_cast<int>(m_WorkStations.size()); ++i)
        if (GameEntry::PersistentData()->WorkStationIsUnlock(i, mScene->Id()))
            m_WorkStations[i]->StartNext(customer->CustomerIndex(), customer);
}

// Starts the departure but leaves m_Persons alone: the caller erases the seat afterwards. A boss
// is not a Customer and is ignored here.
void GameBackground::CustomerLeave(Person* person) {
    auto* customer = dynamic_cast<Customer*>(person);
    if (customer == nullptr) return;
    if (Global::InChallenge()) Global::SetTaskCommonUserRealCnt(Global::TaskCommonUserRealCnt() - 1);
    customer->SetLeavingFlag();
    // Keeps seat 3 busy after the caller has erased the entry, until OnCustomerReady reports that
    // the VIP has walked out.
    if (customer->IsVip()) m_LeavingVip = customer;
    auto* leave = framework::ReferencePool::Acquire<AchievementSystemEvent>();
    leave->Type = AchievementEventType::CustomerLeave;
    leave->Data = LeavingCustomer{customer->IsVip(), customer->DRCustomer()};
    GameEntry::Event()->Fire(this, leave);
}

}  // namespace Quillory
