// GameBackground: binding of the scene objects, the show/update/hide lifecycle and the public operations
// of the main-game controller.
#include "game/restaurant/game_background.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "engine/date_time.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/sprite_renderer.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "framework/entity_component.h"
#include "framework/event_pool.h"
#include "framework/event_subscriptions.h"
#include "framework/log.h"
#include "framework/reference_pool.h"
#include "game/core/common_event.h"
#include "game/core/game_entry.h"
#include "game/core/game_events.h"
#include "game/data/burger_utility.h"
#include "game/data/dr_burger.h"
#include "game/data/dr_scene.h"
#include "game/data/global.h"
#include "game/data/persistent_data_component.h"
#include "game/data/table_lookup.h"
#include "game/host/mobile_sdk_component.h"
#include "game/restaurant/boss.h"
#include "game/restaurant/flag.h"
#include "game/restaurant/hamburg_resource_base.h"
#include "game/restaurant/line_conveyor.h"
#include "game/restaurant/main_conveyor.h"
#include "game/restaurant/person.h"
#include "game/restaurant/plate.h"
#include "game/restaurant/scene_paths.h"
#include "game/restaurant/work_station.h"

namespace Quillory {

namespace {

// The line belt of each station (ScenePaths::StationParents order): its running direction and speed.
struct LineBinding {
    ConveyorDirection Direction;
    float Speed;
};

// InitConveyor gives entry i to the belt of station i, so the order matters: station 1 runs right
// to left at 0.5. An entry left out would still compile and leave its belt with speed 0.
constexpr std::array<LineBinding, GameBackground::WorkStationCount> LineBindings{{
    {ConveyorDirection::LeftToRight, 0.6f},
    {ConveyorDirection::RightToLeft, 0.5f},
    {ConveyorDirection::LeftToRight, 0.55f},
    {ConveyorDirection::RightToLeft, 0.56f},
    {ConveyorDirection::LeftToRight, 0.57f},
    {ConveyorDirection::RightToLeft, 0.48f},
}};

// In seconds; PlayTimeRoutine waits this long before each event, the first one included.
constexpr float PlayTimeEventInterval = 60.0f;

// A binding object of the scene; a missing one is a fault of the scene content and is named in the log.
engine::GameObject* FindSceneObject(std::string_view path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    if (object == nullptr) framework::Log::Error("Restaurant scene object '{0}' can not be found.", path);
    return object;
}

}  // namespace

// The keys count from zero while the names count stars from one, so key 2 gives the three-star
// image. The whole map is assigned, so running this again leaves no old entries.
void GameBackground::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    LevelStarImageNames = {{0, "S_image_one_star"},
                           {1, "S_image_two_star"},
                           {2, "S_image_three_star"},
                           {3, "S_image_four_star"},
                           {4, "S_image_five_star"}};
}

void GameBackground::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    auto data = std::dynamic_pointer_cast<GameBackgroundData>(m_EntityData);
    if (data == nullptr) {
        framework::Log::Error("Game background data is invalid.");
        return;
    }
    // Must come before the steps below: it looks up mScene, which InitWorkStation reads, and it
    // empties the station burger list that InitWorkStation then fills.
    ResetData();
    mData = data;
    // Before the conveyors exist: the first VIP plate's shown event comes after this show.
    if (mData->StartChallenge) StartChallenge();

    auto* ready = framework::ReferencePool::Acquire<CommonEvent>();
    ready->EventType = CommonEventType::BackgroundReady;
    // The event object comes from a reference pool, so this field is cleared explicitly instead of
    // relying on what the object held before.
    ready->ExtraData.reset();
    GameEntry::Event()->Fire(this, ready);

    SubscribeEvents();
    // The belts have to be bound before the stations: InitWorkStation makes no station unless it
    // finds exactly six line conveyors.
    InitConveyor();
    InitWorkStation();

    // The main screen sets a running bought boost's multiple again when it hears BackgroundReady.
    BurgerUtility::SetCoinTimes(1);

    // Gives each of the six station indexes an entry, so a lookup by station index finds one from
    // the first frame on.
    AdvBurgerFlags.clear();
    for (int i = 0; i < WorkStationCount; ++i) AdvBurgerFlags[i] = Pair<bool, int>(false, 0);

    customerCor = StartRoutine(StartProductCustomer());

    UpdateVipBurgerCnt();
    UpdateWorkstationBoard();
    UpdateAdvBurgerCount();

    // Stores the moment of the show as the last ad time, although no ad is shown here.
    Global::SetIntAdShowTime(engine::Clock::Now());
    IntAdInterval = DRParam::AdvertisementInterstitial();

    // The handle is not kept, so this routine is ended by StopAllRoutines in OnHide and not
    // singly.
    StartRoutine(PlayTimeRoutine());

    HideLeftoverPartsAndFlags();
}

// Clears what an earlier show left in the members. It only drops references; the objects behind
// them are destroyed or hidden in OnHide. The conveyors, the stations and the VIP plate lists are
// not touched here, because OnHide empties them.
void GameBackground::ResetData() {
    customerFlag = -1;
    advBurgerWorkStationCounter = 0;
    unlockedWorkstationCnt = 0;
    advBurgerCounter = 0;
    cachedAdvBurger = nullptr;
    const auto* scenes = Table<DRScene>();
    // With a null row the show still goes on: InitWorkStation then leaves the burger list empty
    // and gives its stations a null burger.
    mScene = scenes ? scenes->GetDataRow(GameEntry::PersistentData()->GetCurrentLevel()) : nullptr;
    if (mScene == nullptr)
        framework::Log::Error("Can not find scene '{0}' in data table.",
                              GameEntry::PersistentData()->GetCurrentLevel());
    buttonList.clear();
    particleList.clear();
    touchParticleList.clear();
    touchSceneParticleList.clear();
    boardBurgerList.clear();
    MakingFlags.clear();
    m_Persons.clear();
    m_plateList.clear();
    GameEndEffect.Reset();
    GameEndLineEffect.Reset();
    bossAnimationPlayed = false;
    m_VipCustomerPending = false;
    m_VipEntityId = 0;
    m_LeavingVip.Reset();
    m_StationBurgers.clear();
    m_StandInRunPlates.clear();
    Global::SetBurgerFormOpened(false);
}

// Subscribing and unsubscribing both build their list from here, so an event added here is also
// removed again when the scene is hidden.
std::vector<std::pair<int, framework::EventHandler>> GameBackground::EventHandlers() {
    return {{WorkStationIdleEvent::EventId(), {this, &GameBackground::OnWorkStationIdle}},
            {HRGotEndPoint::EventId(), {this, &GameBackground::OnResGotEnd}},
            {WantQueueEvent::EventId(), {this, &GameBackground::OnWantQueue}},
            {CustomerReadyEvent::EventId(), {this, &GameBackground::OnCustomerReady}},
            {PlateGotTargetEvent::EventId(), {this, &GameBackground::OnPlateGotTarget}},
            {BurgerUpgradeEvent::EventId(), {this, &GameBackground::OnBoardBurgerChanged}},
            {PlateShownEvent::EventId(), {this, &GameBackground::OnPlateShown}},
            {BossShowEvent::EventId(), {this, &GameBackground::OnBossShow}},
            {CustomerAnimationEvent::EventId(), {this, &GameBackground::OnCustomerAnimation}}};
}

void GameBackground::SubscribeEvents() { framework::SubscribeAll(*GameEntry::Event(), EventHandlers()); }

void GameBackground::UnsubscribeEvents() { framework::UnsubscribeAll(*GameEntry::Event(), EventHandlers()); }

// Works in two passes: first it finds all nine belt objects, then it adds the components. If one
// object is missing, nothing is added, m_LineConvoyers stays empty, and InitWorkStation stops as
// well.
void GameBackground::InitConveyor() {
    engine::GameObject* vertical = FindSceneObject(ScenePaths::VerticalConveyor);
    engine::GameObject* topLeft = FindSceneObject(ScenePaths::TopLeftConveyor);
    engine::GameObject* topRight = FindSceneObject(ScenePaths::TopRightConveyor);
    std::array<engine::GameObject*, WorkStationCount> lines{};
    bool complete = vertical && topLeft && topRight;
    // The loop does not stop at the first missing belt, so a single show names all missing ones in
    // the log.
    for (int i = 0; i < WorkStationCount; ++i) {
        lines[i] = FindSceneObject(ScenePaths::StationPath(i, ScenePaths::LineBelt));
        complete = complete && lines[i] != nullptr;
    }
    if (!complete) return;

    m_VerticalConvoyer = vertical->AddComponent<MainConveyor>();
    m_VerticalConvoyer->SetDirection(ConveyorDirection::DownToUp);
    // The vertical belt takes its end height from the top left belt, so moving that belt in the
    // scene also moves this target.
    m_VerticalConvoyer->SetTargetPosition(engine::Vector3(0.0f, topLeft->GetTransform()->Position().y, 0.0f));
    m_HorLeftConvoyer = topLeft->AddComponent<MainConveyor>();
    m_HorLeftConvoyer->SetDirection(ConveyorDirection::RightToLeft);
    m_HorRightConvoyer = topRight->AddComponent<MainConveyor>();
    m_HorRightConvoyer->SetDirection(ConveyorDirection::LeftToRight);

    for (int i = 0; i < WorkStationCount; ++i) {
        auto* line = lines[i]->AddComponent<LineConveyor>();
        line->SetDirection(LineBindings[i].Direction);
        line->SetSpeed(LineBindings[i].Speed);
        m_LineConvoyers.push_back(line);
    }
}

void GameBackground::InitWorkStation() {
    if (mScene != nullptr) {
        m_StationBurgers = DRBurger::StationBurgers(mScene->Id());
        // A shortage is only logged. With four burgers, stations 0 to 3 get theirs and stations 4
        // and 5 are set up with null.
        if (m_StationBurgers.size() < static_cast<std::size_t>(WorkStationCount))
            framework::Log::Error("Scene '{0}' has {1} station burgers; its six stations need six.", mScene->Id(),
                                  m_StationBurgers.size());
    }

    std::array<engine::GameObject*, WorkStationCount> stations{};
    // Carries the result of InitConveyor over: without all six line belts no station is added,
    // even when every work table is found.
    bool complete = m_LineConvoyers.size() == static_cast<std::size_t>(WorkStationCount);
    for (int i = 0; i < WorkStationCount; ++i) {
        stations[i] = FindSceneObject(ScenePaths::StationPath(i, ScenePaths::WorkTable));
        complete = complete && stations[i] != nullptr;
    }
    if (!complete) return;

    // The size of the first work table is used for all six lines. If that table has no sprite
    // renderer, the lines keep the sizes they already have.
    if (auto* renderer = stations[0]->GetComponent<engine::SpriteRenderer>()) {
        const engine::Vector2 size = renderer->Size();
        for (LineConveyor* line : m_LineConvoyers) {
            line->SetWorkStationWidth(size.x);
            line->SetWorkStationHeight(size.y);
        }
    }

    for (int i = 0; i < WorkStationCount; ++i) {
        auto* station = stations[i]->AddComponent<WorkStation>();
        station->SetBurger(i < static_cast<int>(m_StationBurgers.size()) ? m_StationBurgers[i] : nullptr);
        // Stations are added in index order, so the position in m_WorkStations is the station
        // index that GetWorkStation takes.
        m_WorkStations.push_back(station);
    }
    InitWorkStationBoards();
}

void GameBackground::HideLeftoverPartsAndFlags() {
    framework::EntityComponent* entities = GameEntry::Entity();
    // The ids are collected first and hidden afterwards, so no entity is hidden while the loaded
    // entities are still being walked.
    std::vector<int> leftovers;
    for (framework::Entity* entity : entities->GetAllLoadedEntities()) {
        framework::EntityLogic* logic = entity->Logic();
        if (dynamic_cast<Flag*>(logic) != nullptr || dynamic_cast<HamBurgResourceBase*>(logic) != nullptr)
            leftovers.push_back(entity->Id());
    }
    for (int id : leftovers)
        if (entities->HasEntity(id)) entities->HideEntity(id);
}

// The loop has no exit of its own and runs until OnHide stops the routines. As it waits first, a
// show of 150 seconds sends two events, at about 60 and 120 seconds, each with the coin count of
// that moment.
engine::Routine GameBackground::PlayTimeRoutine() {
    while (true) {
        co_await engine::WaitSeconds(PlayTimeEventInterval);
        GameEntry::MobileSDK()->SendEvent_PlayTime(GameEntry::PersistentData()->GetCoinCount().ToString());
    }
}

void GameBackground::OnUpdate(float /*elapsed*/, float /*realElapsed*/) {
    HandOverPlates();
    UpdateChefStates();
    UpdateTouchEffect();
}

void GameBackground::UpdateTouchEffect() {
    engine::Vector2 position;
    if (engine::Input::TouchSupported()) {
        // Only the frame in which the first finger lands counts, so holding or dragging does not
        // repeat the effect and further fingers add none. The count is tested before touch 0 is
        // read.
        if (engine::Input::TouchCount() < 1 || engine::Input::GetTouch(0).phase != engine::TouchPhase::Began) return;
        position = engine::Input::GetTouch(0).position;
    } else {
        // The pointer is read only where touch is not supported, so one tap can not be handled by
        // both branches.
        if (!engine::Input::PrimaryButtonDown()) return;
        position = engine::Input::PointerPosition();
    }
    ShowTouchEffect(position, Global::ClickObject(position));
}

void GameBackground::OnHide(bool isShutdown, const std::any& userData) {
    Entity::OnHide(isShutdown, userData);
    // The hide deactivates the object, which ends its routines; stopping them here keeps that true even
    // for a hide that leaves the object active.
    StopAllRoutines();
    customerCor = {};
    challengeCor = {};

    for (WorkStation* station : m_WorkStations) {
        // Each station gets its own OnHide before its component is destroyed, while it can still
        // clean up.
        station->OnHide();
        engine::Object::Destroy(station);
    }
    m_WorkStations.clear();
    m_plateList.clear();

    framework::EntityComponent* entities = GameEntry::Entity();
    // A plate may have been destroyed or hidden since it was stocked, so both the reference and
    // Available are tested before its id is used.
    for (const engine::Ref<Plate>& plate : VipBurgerPlates)
        if (plate && plate->Available()) entities->HideEntity(plate->Id());
    VipBurgerPlates.clear();
    // VIP plates still loading would otherwise wait below the next scene for good.
    for (int id : m_VipPlateRequests)
        if (entities->IsLoadingEntity(id)) entities->HideEntity(id);
    m_VipPlateRequests.clear();

    engine::Object::Destroy(GameEndEffect.Get());
    engine::Object::Destroy(GameEndLineEffect.Get());
    for (auto* pool : {&particleList, &touchParticleList, &touchSceneParticleList}) {
        for (const auto& effect : *pool) engine::Object::Destroy(effect.Get());
        pool->clear();
    }

    for (const auto& [seat, person] : m_Persons)
        if (person && person->Available()) entities->HideEntity(person->Id());
    m_Persons.clear();
    m_VipCustomerPending = false;
    m_LeavingVip.Reset();
    m_StandInRunPlates.clear();

    for (const auto& [index, model] : boardBurgerList) engine::Object::Destroy(model.Second().Get());
    boardBurgerList.clear();

    for (LineConveyor* line : m_LineConvoyers) engine::Object::Destroy(line);
    // Needed for the next show: InitConveyor appends to this list, and six old entries plus six
    // new ones would make twelve, which fails the count check in InitWorkStation.
    m_LineConvoyers.clear();
    // Goes over the addresses of the three members so that the members themselves become null.
    // UpdateMainConveyorSpeed relies on this to skip belts that are gone.
    for (MainConveyor** conveyor : {&m_VerticalConvoyer, &m_HorLeftConvoyer, &m_HorRightConvoyer}) {
        engine::Object::Destroy(*conveyor);
        *conveyor = nullptr;
    }

    UnsubscribeEvents();

    // Puts the back image's tweens back to their start, so that an animation played in this show
    // does not carry into the next one.
    if (engine::Transform* backImage = GetTransform()->Find(ScenePaths::BackImage))
        engine::Tween::RewindAll(*backImage->GetGameObject());
}

void GameBackground::StartGame() {
    // The flag lives in Global and not in this entity, so hiding the scene or showing another one
    // does not send the event again.
    if (Global::GameStartEventSent) return;
    Global::GameStartEventSent = true;
    GameEntry::MobileSDK()->SendEvent_EnterGame(1);
}

void GameBackground::UpdateMainConveyorSpeed() {
    // The pointers are null before the belts are bound, after a failed InitConveyor and after a
    // hide; the call then does nothing.
    for (MainConveyor* conveyor : {m_VerticalConvoyer, m_HorLeftConvoyer, m_HorRightConvoyer})
        if (conveyor != nullptr) conveyor->UpdateSpeedAndGap();
}

WorkStation* GameBackground::GetWorkStation(int index) const {
    // The limit is the current list size, not the constant six: while the list is empty, even
    // index 0 throws.
    if (index < 0 || index >= static_cast<int>(m_WorkStations.size()))
        throw std::out_of_range("Invalid workstation index");
    return m_WorkStations[index];
}

}  // namespace Quillory
