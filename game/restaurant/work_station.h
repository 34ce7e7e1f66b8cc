// WorkStation: one of the six kitchen places of a restaurant scene. It keeps the queue of persons it has to
// serve, makes one burger after the other for the head of the queue (a plate shown at its table, golden by
// chance), settles the head when the vertical conveyor has taken the plate, plays the chef's clips on the
// scene's request and marks its board while it serves challenge customers. The scene adds one to each
// work-table object and destroys it when the scene is hidden.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "framework/game_event_args.h"
#include "game/core/pair.h"

namespace engine {
class Animation;
}

namespace Quillory {

class DRBurger;
class DRCustomer;
class Person;
class Plate;

// The plate the station asked for has been shown: the station is ready for the parts of its burger. The
// sender is the WorkStation*.
class WorkStationIdleEvent : public framework::GameEventArgsOf<WorkStationIdleEvent> {};

// The station's plate has finished its burger and wants a place on the vertical conveyor. The sender is the
// WorkStation*.
class WantQueueEvent : public framework::GameEventArgsOf<WantQueueEvent> {};

class WorkStation : public engine::Component {
public:
    // The board colour while the station serves challenge customers.
    static constexpr std::string_view ChallengeBoardColor = "#E64545";
    // Frames a free station waits before it shows the plate of its next burger.
    static constexpr int NextBurgerDelayFrames = 5;

    // The chef's object and clip name in the current scene: the name itself below scene 2, else
    // "<name>_<scene id>".
    static std::string GetAnimationName(std::string_view name);

    void Reset();
    void SetBurger(const DRBurger* burger) { Burger = burger; }
    void UpdateVipLevelupBurgerCnt(int cnt) { VipLevelupBurgerCnt = cnt; }
    // A VIP customer has reached seat 3: its row's burger count applies while no VIP level count does.
    void VipShown(const DRCustomer& vip);
    // The golden-burger tool: every burger started while it lasts is golden.
    void UseGoldenProperty();

    // Queues a person that reached seat index, when this station serves it (a VIP or the boss at seat 3 goes
    // right behind the head being served, or to the front; during a challenge a customer goes before the
    // boss).
    void StartNext(int index, Person* person);
    bool WouldWork(const Person* person) const;

    // The plate of the burger in the making; null between the start of a new burger and that plate's show.
    Plate* GetCurPlate() const { return mPlate.Get(); }
    // The vertical conveyor took the station's plate: settles the head of the queue and frees the station.
    void BurgerOut();

    void OnPlateShown(void* sender, const framework::GameEventArgs& e);
    void OnBurgerDone(void* sender, const framework::GameEventArgs& e);

    // Chef clips on the chef's body and face (ScenePaths; names through GetAnimationName).
    void StartMakingAnimation(bool isHurry);
    void StopMakingAnimation();
    void ToClickIdle(bool idle);
    void ChefIdleAnimation();

    // The scene is being hidden: stops listening to plates.
    void OnHide();

    // The queue, head first: (seat index, person).
    const std::vector<Pair<int, engine::Ref<Person>>>& PersonList() const { return personList; }
    // A burger is being prepared or made for the head.
    bool BurgerMaking() const { return burgerMaking; }
    // Burgers made for the VIP customer at the head so far.
    int VipBurgerCntFlag() const { return vipBurgerCntFlag; }
    bool PlayingHurry() const { return playingHurry; }

    // The station's own burger (set once by the scene); rows belong to the data table.
    const DRBurger* Burger = nullptr;
    // Burgers per VIP at the bought VIP level; 0 when the VIP row's own count applies.
    int VipLevelupBurgerCnt = 0;
    // Burgers per VIP from the VIP customer's row.
    int VipInnerBurgerCnt = 0;
    // The golden-burger tool is active.
    bool UsingGoldenProperty = false;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine NextBurger();
    void AddPlate();
    engine::Routine GoldenPropertyCo();
    engine::Routine RewindHurry();
    engine::Routine RewindMakingAnimation();
    engine::Routine ToClickIdleCo(bool idle);
    void SetBoardColor(const engine::Color& color);
    void Unsubscribe();
    engine::Animation* Body() const;
    engine::Animation* Face() const;
    // Stops body and face.
    void StopChef();
    void QueueClip(engine::Animation* animation, std::string_view clip);

    engine::Ref<Plate> mPlate;
    int plateId = 0;
    std::vector<Pair<int, engine::Ref<Person>>> personList;
    bool burgerMaking = false;
    int vipBurgerCntFlag = 0;
    bool playingHurry = false;
    bool m_Subscribed = false;
};

}  // namespace Quillory
