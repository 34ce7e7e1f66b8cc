// The line conveyor: placing a row, the pre-move, the pause and the working run, the chef's making state,
// taps and speed-ups.
#include "game/restaurant/line_conveyor.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/material.h"
#include "engine/sprite_renderer.h"
#include "engine/transform.h"
#include "framework/entity_component.h"
#include "framework/event_pool.h"
#include "framework/log.h"
#include "framework/reference_pool.h"
#include "game/core/common_event.h"
#include "game/core/game_entry.h"
#include "game/data/burger_utility.h"
#include "game/data/data_table_extension.h"
#include "game/data/dr_challenge.h"
#include "game/data/dr_customer.h"
#include "game/data/entity_extension.h"
#include "game/data/global.h"
#include "game/data/table_lookup.h"
#include "game/restaurant/hamburg_resource_base.h"

namespace Quillory {
namespace {

// Pre-move speed (per tick), the pause after it (ticks), and how close to the end the pre-move stops.
constexpr float kPreMoveStep = 0.25f;
// Counted in FixedUpdate, where the tick that ends the pre-move already counts as 1. If that is
// tick 100, the count reaches 15 in tick 114 and the row moves again in tick 115.
constexpr int kPauseTicks = 15;
// Smaller than one pre-move step, so the front part can halt anywhere from 0.15 away to exactly on
// the end: from 0.4 away it halts at 0.15, from 0.2 away MoveTowards puts it on the end itself.
constexpr float kPreMoveStopDistance = 0.15f;
// Parts ride this far below the belt's centre.
constexpr float kPartDrop = 0.2f;
// Belt texture offset per unit of travel.
constexpr float kTextureUnitsPerOffset = 0.6f;
// Turns making seconds into fixed ticks for the per-tick speeds: 3 seconds count as 180 ticks.
constexpr int kFixedTicksPerSecondOfMaking = 60;

// The making time of the first VIP "Customer" row, which sets the VIP speed; none (logged) when there is no
// such row or its time is not positive.
std::optional<float> VipMakingTime() {
    const auto* table = Table<DRCustomer>();
    const DRCustomer* vip = table ? table->GetDataRow([](const DRCustomer& row) { return row.IsVip(); }) : nullptr;
    if (vip == nullptr) {
        framework::Log::Error(
            "Line conveyor: the table 'Customer' has no VIP row; VIP customers do not speed up lines.");
        return std::nullopt;
    }
    // Written as a negated comparison so that a NaN time is rejected too; it would pass a plain
    // test for <= 0.
    if (!(vip->MakingTime() > 0)) {
        framework::Log::Error(
            "Line conveyor: VIP customer {0} has making time {1}; VIP customers do not speed up lines.", vip->Id(),
            vip->MakingTime());
        return std::nullopt;
    }
    return vip->MakingTime();
}

// Whole seconds of a speed-up; none (logged) when the data lacks the row.
std::optional<int> SpeedUpDuration(bool useProperty) {
    // The tool takes its seconds from its item row, a tap from a text parameter. Either way an
    // empty result makes SpeedUp do nothing at all.
    if (useProperty) {
        const auto* table = Table<DRChallengeItem>();
        const DRChallengeItem* item = table ? table->GetDataRow([](const DRChallengeItem& row) {
            return row.Type() == PropertyType::SpeedUpMaking;
        })
                                            : nullptr;
        if (item == nullptr) {
            framework::Log::Error(
                "Line conveyor: the table 'ChallengeItem' has no row of type 1; the tool does not speed up lines.");
            return std::nullopt;
        }
        return item->Effect();
    }
    const DRParam* param = FindParam("Touch_SpeedUp");
    if (param == nullptr) {
        framework::Log::Error(
            "Line conveyor: the parameter 'Touch_SpeedUp' is missing; the tap does not speed up the line.");
        return std::nullopt;
    }
    try {
        // The value is text, so it can be unreadable; the exception ends here as a logged, empty
        // result and does not reach the frame update that read the tap.
        return ParseIntCell(param->Value());
    } catch (const std::invalid_argument& e) {
        framework::Log::Error(
            "Line conveyor: the parameter 'Touch_SpeedUp' value '{0}' can not be read: {1}; the tap does "
            "not speed up the line.",
            param->Value(), e.what());
        return std::nullopt;
    }
}

}  // namespace

// The end lies half a slot inside the belt's edge, where a part's centre is when its outer side
// meets the edge. A belt 4 wide centred at x = 0 gives 2 - 0.375 = 1.625, or -1.625 for the other
// direction; y drops by 0.2 in both. The position is computed once, so a belt that is moved or
// resized afterwards needs another call.
void LineConveyor::SetDirection(ConveyorDirection direction) {
    ConveyorBase::SetDirection(direction);
    const engine::Vector3 p = BeltPosition();
    const float w = BeltSize().x;
    if (direction == ConveyorDirection::LeftToRight) {
        tagPos = p + engine::Vector3(w / 2 - resWidth / 2, -kPartDrop, 0);
    } else {
        tagPos = p - engine::Vector3(w / 2 - resWidth / 2, kPartDrop, 0);
    }
}

void LineConveyor::Start() {
    moving = false;
    // Provisional, like vipSp below: PrePutResource replaces both with values based on the length
    // of the row.
    clickedSpeed = BurgerUtility::OperationSpeedUp() * Speed();
    preMoving = false;
    clicked = false;
    delay = false;
    movingDelayCnt = 0;
    vipSp = 1.0f;
    ConveyorBase::Start();
}

void LineConveyor::PrePutResource(std::vector<Pair<int, int>> items, float makingTime) {
    // The counter and the list are set before the first part is shown, since ChildResLoaded
    // compares one with the other for every picture that arrives.
    resCnt = 0;
    mChildList = std::move(items);
    moving = false;

    const engine::Vector3 p = BeltPosition();
    const float w = BeltSize().x;
    // The front part nearest to the station, the others queued behind it one slot apart.
    if (Direction() == ConveyorDirection::LeftToRight) {
        // With a belt 4 wide centred at x = 0 the first part starts at -2 - 0.75 = -2.75, the next
        // at -3.5 and so on. The drop is the same as in tagPos, so the ride is horizontal.
        engine::Vector3 q = p + engine::Vector3(-w / 2 - resWidth, -kPartDrop, 0);
        for (const auto& item : mChildList) {
            PutResource(item.First(), item.Second(), q);
            q = q - engine::Vector3(resWidth, 0, 0);
        }
    } else {
        engine::Vector3 q = p + engine::Vector3(w / 2 - resWidth, -kPartDrop, 0);
        for (const auto& item : mChildList) {
            PutResource(item.First(), item.Second(), q);
            q = q + engine::Vector3(resWidth, 0, 0);
        }
    }

    // The length of the row, one slot per part; all three speeds below derive from it.
    const float sum = static_cast<float>(mChildList.size()) * resWidth;
    if (makingTime > 0 && std::isfinite(makingTime)) {
        // Example: 6 parts make 4.5 units, and 3 seconds of making time give 4.5 / 3 / 60 = 0.025
        // units per tick.
        SetSpeed(sum / makingTime / kFixedTicksPerSecondOfMaking);
    } else {
        // A speed from a time that is not positive would stop the row or run it backwards for good.
        framework::Log::Error(
            "Line conveyor '{0}': making time {1} is not positive; the parts run at the pre-move speed.", Name(),
            makingTime);
        SetSpeed(kPreMoveStep);
    }
    const std::optional<float> vipMakingTime = VipMakingTime();
    // The same formula with the VIP's making time. Without a usable VIP row it equals the normal
    // speed, so VIP mode then changes nothing in the pace.
    vipSp = vipMakingTime ? sum / *vipMakingTime / kFixedTicksPerSecondOfMaking : Speed();
    // Must follow SetSpeed, as it multiplies the new speed. The second term is an upper limit that
    // covers the row's length in 30 ticks: for 4.5 units it is 0.15 per tick, however large the
    // multiplier is.
    clickedSpeed = std::min(BurgerUtility::OperationSpeedUp() * Speed(), 2 * sum / kFixedTicksPerSecondOfMaking);
}

void LineConveyor::PutResource(int entityId, int resTypeId, const engine::Vector3& position) {
    auto data = std::make_shared<HamburgResourceDataBase>(entityId, resTypeId, 0);
    data->SetPosition(position);
    // Set before the entity is shown, because the part finds the line to report to through this
    // reference.
    data->Conveyor = this;
    EntityExtension::ShowHamburgResource(*GameEntry::Entity(), std::move(data));
}

void LineConveyor::ChildResLoaded() {
    ++resCnt;
    // Until the last report neither moving nor preMoving is set by this row, so FixedUpdate leaves
    // the list alone and its size is still the number of parts shown. An empty row gets no reports
    // and therefore never starts.
    if (resCnt == static_cast<int>(mChildList.size())) {
        preMoving = true;
        moving = false;
    }
}

// A new speed-up replaces the running one instead of adding to it: with a duration of 5 seconds, a
// tap 2 seconds into a run ends it 7 seconds after the first tap. Without a duration the running
// one goes on untouched and no event is fired.
void LineConveyor::SpeedUp(bool useProperty) {
    const std::optional<int> duration = SpeedUpDuration(useProperty);
    if (!duration) return;
    StopRoutine(speedCor);
    speedCor = StartRoutine(SpeedUpCo(*duration));

    auto* record = framework::ReferencePool::Acquire<CommonEvent>();
    record->EventType = CommonEventType::ManualSpeedUp;
    GameEntry::Event()->Fire(this, record);
}

// The flag is all this routine changes; TextureAnimate picks the speed by it and MakingFlag the
// chef's state. A routine stopped by SpeedUp does not reach the reset, so the flag stays set for
// its successor.
engine::Routine LineConveyor::SpeedUpCo(int duration) {
    clicked = true;
    co_await engine::WaitSeconds(static_cast<float>(duration));
    clicked = false;
}

void LineConveyor::FixedUpdate() {
    // Runs before the pause is counted. During the pause both flags are false, so belt and parts
    // stand still together.
    if (moving || preMoving) TextureAnimate();
    if (delay) {
        ++movingDelayCnt;
        if (movingDelayCnt >= kPauseTicks) {
            moving = true;
            delay = false;
            movingDelayCnt = 0;
        }
    }
}

void LineConveyor::Update() {
    if (TappedThisFrame() && IsInnerClicked()) SpeedUp(false);
}

// Began holds for a single frame, so a finger kept down counts once. Only the first touch is
// looked at, and where touch is supported the mouse button is not read. Presses on UI elements are
// dropped, so a button over the belt does not also speed it up.
bool LineConveyor::TappedThisFrame() const {
    if (engine::Input::TouchSupported()) {
        if (engine::Input::TouchCount() == 0) return false;
        const engine::Touch& touch = engine::Input::GetTouch(0);
        return touch.phase == engine::TouchPhase::Began && !Global::IsPointerOverUIObject(touch.position);
    }
    return engine::Input::PrimaryButtonDown() && !Global::IsPointerOverUIObject(engine::Input::PointerPosition());
}

bool LineConveyor::IsInnerClicked() const {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return false;
    const engine::Vector3 point = camera->ScreenToWorldPoint(engine::Vector3(engine::Input::PointerPosition()));
    const engine::Vector3 belt = BeltPosition();
    const engine::Vector2 size = BeltSize();
    // The work table extends the area on the station's side. With a belt 4 wide at x = 0 and a
    // table 1.5 wide, the area runs from -2 to 3.5 for LeftToRight and from -3.5 to 2 otherwise.
    const float left =
        Direction() == ConveyorDirection::LeftToRight ? belt.x - size.x / 2 : belt.x - size.x / 2 - m_WorkStationWidth;
    // The area is centred on the belt's lower edge: for a belt 1 high at y = 0 and a table height
    // of 2 it reaches from -1.5 to 0.5.
    const float bottom = belt.y - size.y / 2 - m_WorkStationHeight / 2;
    const float width = size.x + m_WorkStationWidth;
    const float height = m_WorkStationHeight;
    return point.x >= left && point.x <= left + width && point.y >= bottom && point.y <= bottom + height;
}

void LineConveyor::TextureAnimate() {
    // Order of precedence: the pre-move step, then VIP mode, then a speed-up, then the normal
    // speed. VipSpeed only acts as a switch here; the distance itself is vipSp.
    float step = VipSpeed > 1 ? vipSp : Speed();
    if (preMoving) {
        step = kPreMoveStep;
    } else if (VipSpeed <= 1 && clicked) {
        step = clickedSpeed;
    }

    const bool leftToRight = Direction() == ConveyorDirection::LeftToRight;
    if (auto* renderer = GetComponent<engine::SpriteRenderer>()) {
        // The renderer's first material, as GetMaterial answers, without copying its pointer.
        const std::vector<std::shared_ptr<engine::Material>>& materials = renderer->Materials();
        if (engine::Material* material = materials.empty() ? nullptr : materials.front().get()) {
            // The offset runs against the travel, so the picture appears to move with the parts. A
            // pre-move step of 0.25 shifts it by about 0.417.
            const float scroll = step / kTextureUnitsPerOffset;
            material->SetMainTextureOffset(material->MainTextureOffset() +
                                           engine::Vector2(leftToRight ? -scroll : scroll, 0));
        }
    }

    if (mChildList.empty()) return;
    // Moving parts shows and hides no entity, so the front part found first is the one checked after.
    engine::GameObject* front = nullptr;
    // Every part heads for the same end by the same step, which keeps the row in order; a part
    // without an object is skipped and does not hold up the others.
    for (std::size_t i = 0; i < mChildList.size(); ++i) {
        engine::GameObject* part = PartObject(mChildList[i].First());
        if (part == nullptr) continue;
        engine::Transform* transform = part->GetTransform();
        if (i == 0) {
            front = part;
            transform->SetPosition(engine::Vector3::MoveTowards(m_FrontPosition.Position(*transform), tagPos, step));
        } else {
            transform->SetPosition(engine::Vector3::MoveTowards(transform->Position(), tagPos, step));
        }
    }

    const int frontId = mChildList.front().First();
    if (front == nullptr) {
        // Hidden by someone else: take it off as arrived, so the station still gets the part. One that is
        // still being shown just waits.
        if (!GameEntry::Entity()->IsLoadingEntity(frontId)) RemoveFirstRes();
        return;
    }
    const float x0 = m_FrontPosition.Position(*front->GetTransform()).x;
    // Nothing is taken off during the pre-move, even if the front part already touches the end; it
    // waits out the pause and is removed in the first working tick.
    if (preMoving) {
        const bool nearEnd =
            leftToRight ? x0 >= tagPos.x - kPreMoveStopDistance : x0 <= tagPos.x + kPreMoveStopDistance;
        if (nearEnd) {
            preMoving = false;
            delay = true;
        }
    } else if (leftToRight ? x0 >= tagPos.x : x0 <= tagPos.x) {
        RemoveFirstRes();
    }
}

// Needs a non-empty list, which TextureAnimate checks before it calls. The material id is read
// before the erase, and the erase comes before the event, so a handler no longer finds the part on
// the line.
void LineConveyor::RemoveFirstRes() {
    auto* record = framework::ReferencePool::Acquire<HRGotEndPoint>();
    record->ResTypeId = mChildList.front().Second();
    framework::EntityComponent* entities = GameEntry::Entity();
    // The part may already be gone when someone else hid it, hence the check.
    if (entities->HasEntity(mChildList.front().First())) entities->HideEntity(mChildList.front().First());
    mChildList.erase(mChildList.begin());
    GameEntry::Event()->Fire(this, record);
    // Stops the belt after the last part; the next row sets moving again once its own pause is
    // over.
    if (mChildList.empty()) moving = false;
}

void LineConveyor::OnDestroy() {
    // May be null when the game shuts down; then there is nothing left to hide. Parts dropped here
    // are not reported as arrived.
    framework::EntityComponent* entities = GameEntry::Entity();
    if (entities == nullptr) return;
    for (const auto& item : mChildList) {
        // A part still loading is cancelled too, so it never appears on a line that is gone.
        if (entities->HasEntity(item.First()) || entities->IsLoadingEntity(item.First())) {
            entities->HideEntity(item.First());
        }
    }
    mChildList.clear();
}

engine::Vector3 LineConveyor::BeltPosition() const { return GetTransform()->Position(); }

engine::Vector2 LineConveyor::BeltSize() const {
    const auto* renderer = GetComponent<engine::SpriteRenderer>();
    // A zero size stands for a missing renderer, so callers need no null check.
    return renderer ? renderer->Size() : engine::Vector2::Zero();
}

// Null while the entity is not available; TextureAnimate then asks IsLoadingEntity to tell a front
// part still being shown from one that was hidden.
engine::GameObject* LineConveyor::PartObject(int entityId) const {
    const framework::Entity* entity = GameEntry::Entity()->GetEntity(entityId);
    return entity ? entity->Handle() : nullptr;
}

}  // namespace Quillory
