// GameBackground: the entity logic of one restaurant scene. When shown it binds the scene's conveyors and
// work stations by fixed object paths, gives them their components, subscribes to the scene events and
// starts its timed routines; from then on it runs the road of every burger (production), brings customers
// to the seats and sends them away (customer flow), runs the boss challenge it is shown for (challenge),
// and keeps the station boards, effects and the interstitial gate (boards). Everything it adds or starts
// ends when it is hidden.
//
// The members are defined in five sources by concern: game_background.cpp (binding and lifecycle),
// game_background_production.cpp, game_background_customers.cpp, game_background_challenge.cpp and
// game_background_boards.cpp.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "framework/event_pool.h"
#include "framework/game_event_args.h"
#include "game/core/entity.h"
#include "game/core/entity_data.h"
#include "game/core/pair.h"
#include "game/data/dr_types.h"
#include "game/restaurant/scene_paths.h"

namespace engine {
class Button;
class GameObject;
class Tween;
}  // namespace engine

namespace Quillory {

class Boss;
class DRBurger;
class DRChallenge;
class DRScene;
class LineConveyor;
enum class LineState : int;
class MainConveyor;
class Person;
class Plate;
class WorkStation;

// Show data of the restaurant scene.
class GameBackgroundData : public EntityData {
public:
    using EntityData::EntityData;

    // The scene is shown for a boss challenge.
    bool StartChallenge = false;
};

// A station board's state; the values are the codes UpdateWorkstationStatus has always taken.
enum class WorkstationStatus : int {
    Locked = -1,
    // The player's level allows opening it.
    CanUnlock = 0,
    Unlocked = 1,
};

class GameBackground : public Entity {
public:
    static constexpr int WorkStationCount = ScenePaths::WorkStationCount;

    // ---- lifecycle (game_background.cpp) ----
    void OnInit(const std::any& userData) override;
    // userData must hold a std::shared_ptr<EntityData> that is a GameBackgroundData.
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapsed, float realElapsed) override;
    // A person entity attached to the scene: seats it.
    void OnAttached(framework::EntityLogic* childEntity, engine::Transform* parentTransform,
                    const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

    // Once per run of the game: the enter-game analytics event.
    void StartGame();
    // The three main conveyors read their speed and plate spacing again.
    void UpdateMainConveyorSpeed();
    // Throws std::out_of_range ("Invalid workstation index") outside 0 to 5 or before the stations are bound.
    WorkStation* GetWorkStation(int index) const;
    // Three main and six line conveyors.
    int ConveyorCount() const { return 9; }

    // The scene's station burgers: its DRBurger rows with IsAdvBurger 0 by ascending Id; station i makes
    // the i-th. Read when the scene is shown.
    const std::vector<const DRBurger*>& StationBurgers() const { return m_StationBurgers; }
    // The seat map: seat index to the person seated there.
    const std::map<int, engine::Ref<Person>>& Persons() const { return m_Persons; }

    // ---- production (game_background_production.cpp) ----
    void OnWorkStationIdle(void* sender, const framework::GameEventArgs& e);
    void OnResGotEnd(void* sender, const framework::GameEventArgs& e);
    void OnWantQueue(void* sender, const framework::GameEventArgs& e);
    void OnPlateGotTarget(void* sender, const framework::GameEventArgs& e);
    // A super-burger run: every unlocked station makes AdvBurgerCount super burgers, the main conveyors run
    // fast until all of them are delivered.
    void ShowAdvanceBurger();
    void UpdateAdvBurgerCount();
    void UpdateVipBurgerCnt();

    // ---- customers (game_background_customers.cpp) ----
    // Shows one common customer; with a challenge, one challenge customer.
    void ShowCustomer(const DRChallenge* challenge);
    // Brings a VIP customer to seat 3; while seat 3 is taken it waits until the seat is free.
    void ShowVipCustomer();
    bool NoRoomForCommonCustomer() const;
    void OnCustomerReady(void* sender, const framework::GameEventArgs& e);
    // A served customer leaves (the boss and null are ignored); the caller frees its seat.
    void CustomerLeave(Person* person);
    int UnlockedWorkStationCount() const;

    // ---- boss challenge (game_background_challenge.cpp) ----
    // At the show of a challenge scene: prepares VIP plates, announces the clock, and opens a final boss's
    // introduction.
    void StartChallenge();
    void OnBossShow(void* sender, const framework::GameEventArgs& e);
    void OnCustomerAnimation(void* sender, const framework::GameEventArgs& e);
    // Takes the VIP plate requested last into the stock.
    void OnPlateShown(void* sender, const framework::GameEventArgs& e);
    // Requests one VIP plate below the scene.
    void GenerateVipBurger();
    // Stops the clock and the boss and presents the result; callback runs 2 seconds later while the scene
    // is still shown.
    void EndChallenge(bool suc, std::function<void()> callback);
    void UseProperty(PropertyType type);
    // The VIP plates prepared for the VIP burger tool, oldest first.
    const std::vector<engine::Ref<Plate>>& VipPlateStock() const { return VipBurgerPlates; }

    // ---- boards, unlocks, effects and the interstitial gate (game_background_boards.cpp) ----
    // Shows the board panel of the status. Throws "Invalid workstation index" for 6 or more.
    void UpdateWorkstationStatus(int workstationIndex, WorkstationStatus status);
    void InitWorkstationUnlockedStatus(int workstationIndex);
    void UpgradePlayerLevel();
    void UpdateWorkstationBoard();
    void OnBoardBurgerChanged(void* sender, const framework::GameEventArgs& e);
    void UpdateBoardBurger();
    void UpdateBoardBurgerAtIndex(int index);
    void DestroyDynamicBurger(int index);
    void ChangeLanguage();
    // The tap handler of one station board.
    void OnBoardButtonClick(engine::Button* button);
    void ShowBurgerOutEffect(Plate* plate);
    // pos in screen pixels; uiParent the interface object under the touch, or null.
    void ShowTouchEffect(engine::Vector2 pos, engine::GameObject* uiParent);
    // The nearest ancestor of go (from its parent up) that carries a dialog; null when none does.
    engine::GameObject* GetRootUIForm(engine::GameObject* go) const;
    void ShowInterstitialAd(bool isLevelup, int flag);

private:
    // ---- binding and lifecycle ----
    void ResetData();
    // The scene's event handlers, by event id, in subscription order.
    std::vector<std::pair<int, framework::EventHandler>> EventHandlers();
    void SubscribeEvents();
    void UnsubscribeEvents();
    void InitConveyor();
    void InitWorkStation();
    // The boards, buttons and unlock state of the six stations, then the board burger models.
    void InitWorkStationBoards();
    void HideLeftoverPartsAndFlags();
    void UpdateTouchEffect();
    engine::Routine PlayTimeRoutine();

    // ---- production ----
    void HandOverPlates();
    void UpdateChefStates();
    // The scene's super burgers (IsAdvBurger 1), in table order.
    std::vector<const DRBurger*> SuperBurgers() const;
    int StationIndexOf(const void* sender) const;
    int LineIndexOf(const void* sender) const;
    // Whether a delivered plate counts for the super-burger run (a super burger, or a run's stand-in
    // burger in a scene without one); forgets a stand-in plate.
    bool TakeRunPlate(Plate* plate);
    void EndAdvBurgerRunWhenDelivered();

    // ---- customers ----
    engine::Routine StartProductCustomer();
    void ShowBoss(const DRChallenge* challenge);
    // Seat 3 is taken, a VIP customer is on its way to it, or the last one is still walking out (its exit
    // ends the conveyors' VIP speed).
    bool VipSeatBusy() const;
    void ShowPendingVipCustomer();

    // ---- boss challenge ----
    engine::Routine VipPlateRoutine();
    engine::Routine ChallengeCo();
    engine::Routine CallAfter(float seconds, std::function<void()> callback);
    engine::Routine VipBurgerRoutine(int count);
    engine::Routine ConveyorSpeedRoutine(int seconds);
    // The scene's first super burger (the burger of the VIP plates), or null.
    const DRBurger* FirstSuperBurger() const;
    Boss* SeatedBoss() const;
    // The first tween of that id on the back image or below it.
    engine::Tween* BackImageTween(std::string_view id) const;
    void ShowGameEndEffect(std::string_view name, engine::Ref<engine::GameObject>& slot);

    MainConveyor* m_VerticalConvoyer = nullptr;
    MainConveyor* m_HorLeftConvoyer = nullptr;
    MainConveyor* m_HorRightConvoyer = nullptr;
    std::vector<LineConveyor*> m_LineConvoyers;
    std::vector<WorkStation*> m_WorkStations;
    std::vector<Pair<engine::Ref<WorkStation>, engine::Ref<Plate>>> m_plateList;
    std::vector<engine::Ref<engine::GameObject>> particleList;
    std::vector<engine::Ref<engine::GameObject>> touchParticleList;
    std::vector<engine::Ref<engine::GameObject>> touchSceneParticleList;
    int customerFlag = -1;
    std::map<int, engine::Ref<Person>> m_Persons;
    std::vector<engine::Button*> buttonList;
    std::map<int, Pair<int, engine::Ref<engine::GameObject>>> boardBurgerList;
    // The line state each station's chef last followed, by station index (none before the first).
    std::vector<std::optional<LineState>> MakingFlags;
    std::map<int, Pair<bool, int>> AdvBurgerFlags;
    int AdvBurgerCount = 0;
    int IntAdInterval = 60;
    int VipLevelupBurgerCnt = 0;
    std::string WorkTableLockedFormat = "WorkTable_Locked";
    std::string WorkTableOpenFormat = "WorkTable_Open";
    const DRScene* mScene = nullptr;
    int advBurgerWorkStationCounter = 0;
    const DRBurger* cachedAdvBurger = nullptr;
    int unlockedWorkstationCnt = 0;
    engine::RoutineHandle challengeCor;
    engine::RoutineHandle customerCor;
    std::vector<engine::Ref<Plate>> VipBurgerPlates;
    int PlateId = 0;
    engine::Ref<engine::GameObject> GameEndEffect;
    engine::Ref<engine::GameObject> GameEndLineEffect;
    int advBurgerCounter = 0;
    std::map<int, std::string> LevelStarImageNames;
    std::shared_ptr<GameBackgroundData> mData;
    bool bossAnimationPlayed = false;

    std::vector<const DRBurger*> m_StationBurgers;
    // Plates of a super-burger run that carry a station's own burger (the scene has no super burger).
    std::vector<engine::Ref<Plate>> m_StandInRunPlates;
    // A VIP customer was asked for while seat 3 was busy; it comes once the seat is free.
    bool m_VipCustomerPending = false;
    // Entity id of the VIP customer shown last, 0 before the first.
    int m_VipEntityId = 0;
    engine::Ref<Person> m_LeavingVip;
    // VIP plates requested and not yet shown.
    std::vector<int> m_VipPlateRequests;
};

}  // namespace Quillory
