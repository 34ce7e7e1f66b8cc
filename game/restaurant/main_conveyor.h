// MainConveyor: the vertical belt that lifts finished plates from the stations to the counter (DownToUp),
// and the two top belts that carry them left (RightToLeft, seats 0 to 2) or right (LeftToRight, seats 4 to
// 6). It moves its plates every frame by its speed times the fixed tick length, scrolls its belt texture,
// refuses a plate that would come too close to one it carries, and reports each plate at its target with
// PlateGotTargetEvent (sender: this MainConveyor*). Fast mode (VipSpeed above 1) replaces the speed.
#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "framework/game_event_args.h"
#include "game/restaurant/conveyor_base.h"

namespace Quillory {

class Plate;

// Where a plate arrived; the values are the codes of PlateGotTargetEvent's EventType.
enum class PlateTarget : int {
    // The top of the vertical conveyor.
    VerticalTop = 0,
    // Its seat on a top conveyor.
    Seat = 1,
};

// A plate reached its target.
class PlateGotTargetEvent : public framework::GameEventArgsOf<PlateGotTargetEvent> {
public:
    PlateTarget EventType = PlateTarget::VerticalTop;
    // Empty when the plate was destroyed before the event was handled.
    engine::Ref<Quillory::Plate> Plate;
};

class MainConveyor : public ConveyorBase {
public:
    // Seconds a plate takes to slide from its station onto the vertical conveyor.
    static constexpr float PlateGetInDuration = 0.12f;

    // The speed and the plate spacing read again from the economy calculator (after a speed upgrade).
    void UpdateSpeedAndGap();
    // The vertical conveyor's target (world position); the top conveyors do not read it.
    void SetTargetPosition(const engine::Vector3& pos) { targetPos = pos; }

    // Takes the plate onto the vertical conveyor: at once (x = 0) with ignoreDistance, else sliding in over
    // PlateGetInDuration, unless a carried plate is too close in height; then false, and the caller offers
    // it again later. False as well before the conveyor has started.
    bool QueuePlate(Plate* plate, bool ignoreDistance);
    // Appends a plate that reached the top of the vertical conveyor (nothing before the conveyor started).
    void PutPlateToHorConveyor(Plate* plate);

    // Minimum vertical spacing of plates.
    float PlateMinGap() const { return m_PlateMinGap; }
    // The current speed: VipSpeed in fast mode, else Speed.
    float CurrentSpeed() const;
    const std::vector<engine::Ref<Plate>>& Plates() const { return plates; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine GetPlateIn(engine::Ref<Plate> plate);
    void ScrollBelt(engine::Vector2 delta);
    void Fire(PlateTarget target, const engine::Ref<Plate>& plate);

    std::vector<engine::Ref<Plate>> plates;
    bool m_PlatesReady = false;
    engine::Vector3 targetPos;
    float m_PlateMinGap = 1.0f;
};

}  // namespace Quillory
