// LineConveyor: the short belt of one work station. It gets the parts of the station's next burger, puts them
// in a row behind the belt's start, waits until every part has its picture, runs them quickly onto the belt
// (pre-move), pauses 15 fixed ticks and then brings them to the station end at a speed that delivers the
// whole row within the burger's making time. Each part that reaches the end is hidden and reported with
// HRGotEndPoint (sender: this LineConveyor*). A tap on the belt or its work table, or the making tool,
// speeds it up for a few seconds.
//
// The component sits on the belt object, whose SpriteRenderer gives the belt's size and whose material's
// main texture scrolls. Speeds are distances per fixed tick: the belt moves in the fixed-step hook.
#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/routine.h"
#include "game/core/pair.h"
#include "game/core/world_position_cache.h"
#include "game/restaurant/conveyor_base.h"

namespace engine {
class GameObject;
}

namespace Quillory {

// The line's state for its chef; the values are the codes the scene keeps per line and compares.
enum class LineState : int {
    // Also during the pre-move and the pause.
    Standing = 0,
    Working = 1,
    // Parts on the line at VIP speed or during a speed-up.
    Hurrying = 2,
    // A speed-up runs with no part on the line.
    SpeedUpIdle = 3,
};

class LineConveyor : public ConveyorBase {
public:
    // Width of one part slot.
    static constexpr float resWidth = 0.75f;

    // Stores the direction and computes the station end from the belt's position and width.
    void SetDirection(ConveyorDirection direction) override;

    // Work table beside the station end; only the tap area uses them.
    float WorkStationWidth() const { return m_WorkStationWidth; }
    void SetWorkStationWidth(float width) { m_WorkStationWidth = width; }
    float WorkStationHeight() const { return m_WorkStationHeight; }
    void SetWorkStationHeight(float height) { m_WorkStationHeight = height; }

    // The next burger: items are (entity serial id, material id), front (station side) first. Shows every
    // part behind the belt's start and sets the speeds for the making time in seconds.
    void PrePutResource(std::vector<Pair<int, int>> items, float makingTime);
    // Shows one part entity on this line at the world position.
    void PutResource(int entityId, int resTypeId, const engine::Vector3& position);
    // A part of this line has its picture; the row starts once all of them have.
    void ChildResLoaded();

    // The line state for the chef (asked for every line each frame).
    LineState MakingFlag() const {
        const bool hasParts = !mChildList.empty();
        if (VipSpeed > 1) return hasParts ? LineState::Hurrying : LineState::Standing;
        if (!clicked) return moving ? LineState::Working : LineState::Standing;
        return hasParts ? LineState::Hurrying : LineState::SpeedUpIdle;
    }

    // Starts (or restarts) a speed-up: for the making tool's duration with useProperty, else for the
    // "Touch_SpeedUp" seconds; fires CommonEvent ManualSpeedUp.
    void SpeedUp(bool useProperty);

    // Station end of the belt, where parts are taken off.
    const engine::Vector3& TagPos() const { return tagPos; }

protected:
    void Start() override;
    void FixedUpdate() override;
    // Taps are read once per frame, so each tap starts exactly one speed-up.
    void Update() override;
    void OnDestroy() override;

private:
    void TextureAnimate();
    void RemoveFirstRes();
    // Whether the pointer is over the belt or the work table beside its station end.
    bool IsInnerClicked() const;
    bool TappedThisFrame() const;
    engine::Routine SpeedUpCo(int duration);
    // The belt's world position and its sprite size.
    engine::Vector3 BeltPosition() const;
    engine::Vector2 BeltSize() const;
    engine::GameObject* PartObject(int entityId) const;

    std::vector<Pair<int, int>> mChildList;
    bool moving = false;
    engine::Vector3 tagPos;
    int resCnt = 0;
    float clickedSpeed = 0.0f;
    bool clicked = false;
    bool preMoving = false;
    bool delay = false;
    int movingDelayCnt = 0;
    float vipSp = 0.0f;
    float m_WorkStationWidth = 0.0f;
    float m_WorkStationHeight = 0.0f;
    engine::RoutineHandle speedCor;
    // The front part's world position: read after each tick's move and again before the next one.
    WorldPositionCache m_FrontPosition;
};

}  // namespace Quillory
