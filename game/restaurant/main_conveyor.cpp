// The main conveyors: plate spacing on the vertical belt, the slide onto it, the per-frame lift and the
// carry to the seats, and the arrival reports.
#include "game/restaurant/main_conveyor.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/game_object.h"
#include "engine/material.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "framework/base_component.h"
#include "framework/entity_component.h"
#include "framework/event_pool.h"
#include "framework/reference_pool.h"
#include "game/core/game_entry.h"
#include "game/data/burger_utility.h"
#include "game/restaurant/plate.h"

namespace Quillory {
namespace {

// Belt texture offset per unit of travel.
constexpr float kTextureUnitsPerOffset = 0.6f;
// Arrival tolerances: at the top of the vertical belt (y) and at a seat (x).
constexpr float kTopTolerance = 0.0001f;
constexpr float kSeatTolerance = 0.001f;
// Extra margin of the spacing test beyond the distance a plate rises while it slides in.
constexpr float kQueueMargin = 0.01f;

// Without a base component the game counts as running.
bool Paused() {
    const framework::BaseComponent* base = GameEntry::Base();
    return base != nullptr && base->IsPaused();
}

}  // namespace

void MainConveyor::Start() {
    ConveyorBase::Start();
    UpdateSpeedAndGap();
    plates.clear();
    plates.reserve(20);
    // Opens the conveyor for plates. QueuePlate and PutPlateToHorConveyor turn plates away before
    // this, since the clear above would drop them; the 20 reserved entries are only capacity, not
    // a limit.
    m_PlatesReady = true;
}

void MainConveyor::UpdateSpeedAndGap() {
    SetSpeed(BurgerUtility::BurgerConveyorSpeed());
    // The gap is given in hundredths: a value of 150 becomes a spacing of 1.5 units.
    m_PlateMinGap = BurgerUtility::BurgerGap() / 100;
}

// Unlike on a LineConveyor, VipSpeed is here both the switch and the speed itself.
float MainConveyor::CurrentSpeed() const { return VipSpeed > 1 ? VipSpeed : Speed(); }

bool MainConveyor::QueuePlate(Plate* plate, bool ignoreDistance) {
    if (!m_PlatesReady || plate == nullptr) return false;
    // This way skips the spacing test and the slide: the plate is listed, centred and released for
    // lifting in one go.
    if (ignoreDistance) {
        plates.emplace_back(plate);
        const engine::Vector3 p = plate->WorldPosition();
        plate->GetTransform()->SetPosition(engine::Vector3(0, p.y, p.z));
        plate->SetMainConveyorFlag(true);
        return true;
    }

    const float y0 = plate->WorldPosition().y;
    const float d = CurrentSpeed() * engine::Time::FixedDeltaTime() * PlateGetInDuration + kQueueMargin;
    // Only heights are compared. Plates still sliding in count as well, because GetPlateIn lists
    // them before its first wait.
    const bool tooClose = std::any_of(plates.begin(), plates.end(), [&](const engine::Ref<Plate>& listed) {
        // A plate destroyed since Update last cleaned the list leaves an empty entry, which blocks
        // nothing.
        if (!listed) return false;
        const float y = listed->WorldPosition().y;
        return y < y0 - d + m_PlateMinGap && y > y0 + d - m_PlateMinGap;
    });
    if (tooClose) return false;
    StartRoutine(GetPlateIn(plate));
    return true;
}

// The plate is listed with its flag off: the spacing test sees it at once, while Update does not
// lift it until the slide is done. The reference is held by value, so it lasts as long as the
// routine.
engine::Routine MainConveyor::GetPlateIn(engine::Ref<Plate> plate) {
    plate->SetMainConveyorFlag(false);
    plates.push_back(plate);
    float t = 0;
    const float x0 = plate->WorldPosition().x;
    while (t < PlateGetInDuration) {
        // Each frame adds one fixed tick length. From x = 1.2 with a tick of 0.05 the plate is at
        // 0.7 after the first step and at 0.2 after the second; only x is changed, y and z are
        // read anew each time.
        t += engine::Time::FixedDeltaTime();
        const engine::Vector3 p = plate->WorldPosition();
        plate->GetTransform()->SetPosition(
            engine::Vector3(engine::Mathf::Lerp(x0, 0, t / PlateGetInDuration), p.y, p.z));
        co_await engine::EndOfFrame();
        // The plate may have been destroyed during the wait, so it is tested before the next use;
        // Update removes its empty entry.
        if (!plate) co_return;
    }
    // Sets x to exactly 0, whatever fraction the last step reached, and then hands the plate over
    // to Update.
    const engine::Vector3 p = plate->WorldPosition();
    plate->GetTransform()->SetPosition(engine::Vector3(0, p.y, p.z));
    plate->SetMainConveyorFlag(true);
}

void MainConveyor::PutPlateToHorConveyor(Plate* plate) {
    // No spacing test and no flag here: the sideways branch of Update carries every plate in its
    // list.
    if (m_PlatesReady && plate != nullptr) plates.emplace_back(plate);
}

void MainConveyor::Update() {
    if (Paused()) return;
    // Comes first, because the loops below use each reference without testing it.
    std::erase_if(plates, [](const engine::Ref<Plate>& plate) { return !plate; });
    const float step = CurrentSpeed() * engine::Time::FixedDeltaTime();

    // At most one arrival per frame: the last plate in list order at its target wins; another one stays
    // at its target and is reported in a later frame.
    engine::Ref<Plate> arrived;
    if (Direction() == ConveyorDirection::DownToUp) {
        ScrollBelt(engine::Vector2(0, -step / kTextureUnitsPerOffset));
        for (const auto& plate : plates) {
            if (!plate->MainConveyorFlag()) continue;
            // The move heads for the whole target point, but arrival is judged by height alone.
            plate->GetTransform()->SetPosition(engine::Vector3::MoveTowards(plate->WorldPosition(), targetPos, step));
            if (std::fabs(plate->WorldPosition().y - targetPos.y) < kTopTolerance) arrived = plate;
        }
    } else {
        const float scroll = step / kTextureUnitsPerOffset;
        ScrollBelt(engine::Vector2(Direction() == ConveyorDirection::LeftToRight ? -scroll : scroll, 0));
        for (const auto& plate : plates) {
            const engine::Vector3 p = plate->WorldPosition();
            // Read again each frame, so a plate whose customer index changes on the way turns to
            // the new seat.
            const float targetX = BurgerUtility::CustomerIndexToPos(plate->GetCustomerIndex());
            plate->GetTransform()->SetPosition(
                engine::Vector3::MoveTowards(p, engine::Vector3(targetX, p.y, p.z), step));
            if (std::fabs(plate->WorldPosition().x - targetX) < kSeatTolerance) arrived = plate;
        }
    }
    if (!arrived) return;
    // Removed before the report, so a plate is announced once and this belt no longer moves it
    // when the handler passes it on.
    std::erase(plates, arrived);
    Fire(Direction() == ConveyorDirection::DownToUp ? PlateTarget::VerticalTop : PlateTarget::Seat, arrived);
}

void MainConveyor::ScrollBelt(engine::Vector2 delta) {
    auto* renderer = GetComponent<engine::SpriteRenderer>();
    // Without a renderer only the scrolling is lost; the plates move all the same.
    if (renderer == nullptr) return;
    // The renderer's first material, as GetMaterial answers, without copying its pointer.
    const std::vector<std::shared_ptr<engine::Material>>& materials = renderer->Materials();
    if (engine::Material* material = materials.empty() ? nullptr : materials.front().get())
        material->SetMainTextureOffset(material->MainTextureOffset() + delta);
}

void MainConveyor::Fire(PlateTarget target, const engine::Ref<Plate>& plate) {
    auto* record = framework::ReferencePool::Acquire<PlateGotTargetEvent>();
    record->EventType = target;
    record->Plate = plate;
    GameEntry::Event()->Fire(this, record);
}

// Hides only the plates still listed. Those already reported have left the list and are not
// touched.
void MainConveyor::OnDestroy() {
    framework::EntityComponent* entities = GameEntry::Entity();
    if (entities != nullptr) {
        for (const auto& plate : plates) {
            if (plate && entities->HasEntity(plate->Id())) entities->HideEntity(plate->Id());
        }
    }
    plates.clear();
}

}  // namespace Quillory
