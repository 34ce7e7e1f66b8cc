// GameBackground: the road of every burger. An idle station gets its next burger (or a super burger during
// a run) and the parts go onto its line; arriving parts are stacked on the station's plate; finished plates
// wait for the vertical conveyor; at the top a plate goes to seat 3 or onto a top conveyor, and at its seat
// the scene fires the checkout. The chef animations follow the lines' making state.
#include <algorithm>
#include <cstdint>
#include <exception>

#include "engine/random.h"
#include "framework/entity_component.h"
#include "framework/event_pool.h"
#include "framework/log.h"
#include "framework/reference_pool.h"
#include "game/core/game_entry.h"
#include "game/core/game_events.h"
#include "game/data/dr_burger.h"
#include "game/data/dr_materail.h"
#include "game/data/dr_scene.h"
#include "game/data/dr_shop.h"
#include "game/data/entity_extension.h"
#include "game/data/global.h"
#include "game/data/persistent_data_component.h"
#include "game/data/table_lookup.h"
#include "game/restaurant/game_background.h"
#include "game/restaurant/hamburg_resource_base.h"
#include "game/restaurant/line_conveyor.h"
#include "game/restaurant/main_conveyor.h"
#include "game/restaurant/person.h"
#include "game/restaurant/plate.h"
#include "game/restaurant/scene_paths.h"
#include "game/restaurant/work_station.h"

namespace Quillory {

// The index found here is the common key of a station: its line, burger, run flags, making state
// and unlock flag all sit at the same position. A sender that is no station gives -1, which
// callers must check before indexing.
int GameBackground::StationIndexOf(const void* sender) const {
    for (std::size_t i = 0; i < m_WorkStations.size(); ++i)
        if (static_cast<const void*>(m_WorkStations[i]) == sender) return static_cast<int>(i);
    return -1;
}

int GameBackground::LineIndexOf(const void* sender) const {
    for (std::size_t i = 0; i < m_LineConvoyers.size(); ++i)
        if (static_cast<const void*>(m_LineConvoyers[i]) == sender) return static_cast<int>(i);
    return -1;
}

// Returns an empty list both when the scene has no super burger and when the table or the scene is
// missing, so callers need only one check.
std::vector<const DRBurger*> GameBackground::SuperBurgers() const {
    const auto* burgers = Table<DRBurger>();
    if (burgers == nullptr || mScene == nullptr) return {};
    const int sceneId = mScene->Id();
    return burgers->GetDataRows(
        [sceneId](const DRBurger& row) { return row.IsAdvBurger() == 1 && row.SceneId() == sceneId; });
}

// Chooses the next burger, assigns it to the station's current plate and sends the parts onto the
// line with the same index. During a run it also counts how many run burgers this station has
// started.
void GameBackground::OnWorkStationIdle(void* sender, const framework::GameEventArgs&) {
    const int i = StationIndexOf(sender);
    if (i < 0 || mScene == nullptr) return;
    if (!GameEntry::PersistentData()->WorkStationIsUnlock(i, mScene->Id())) return;
    WorkStation* station = m_WorkStations[i];
    LineConveyor* line = m_LineConvoyers[i];
    const DRBurger* stationBurger = i < static_cast<int>(m_StationBurgers.size()) ? m_StationBurgers[i] : nullptr;

    const DRBurger* burger = nullptr;
    // This is a copy; the changed values take effect only when they are written back below.
    Pair<bool, int> flags = AdvBurgerFlags[i];
    if (flags.First()) {
        // The first station to go idle in a run draws the super burger and the others reuse it, so
        // the whole run makes the same one.
        if (cachedAdvBurger == nullptr) {
            const std::vector<const DRBurger*> superBurgers = SuperBurgers();
            if (!superBurgers.empty()) {
                const float r = engine::Random::Value();
                const int n = static_cast<int>(superBurgers.size());
                const int k = std::min(static_cast<int>(r * static_cast<float>(n)), n - 1);
                cachedAdvBurger = superBurgers[k];
                if (!GameEntry::PersistentData()->AdvBurgerShown(cachedAdvBurger->Id()))
                    GameEntry::PersistentData()->SetAdvBurgerShown(cachedAdvBurger->Id());
            }
        }
        // A scene without a super burger makes the station's own burger as the run's burger.
        burger = cachedAdvBurger != nullptr ? cachedAdvBurger : stationBurger;
        if (burger == nullptr) return;
        if (cachedAdvBurger == nullptr)
            if (Plate* plate = station->GetCurPlate()) m_StandInRunPlates.emplace_back(plate);
        flags.SetSecond(flags.Second() + 1);
        // With AdvBurgerCount at 2, a station's first call stores (true, 1); the second reaches 2,
        // clears the flag and takes the station off the counter. From the next call on it makes
        // its own burger again.
        if (flags.Second() >= AdvBurgerCount) {
            flags = Pair<bool, int>(false, 0);
            --advBurgerWorkStationCounter;
        }
        AdvBurgerFlags[i] = flags;
        // The last station has started its share, so the shared burger is dropped and the next run
        // draws afresh. Delivery is counted separately in advBurgerCounter.
        if (advBurgerWorkStationCounter == 0) cachedAdvBurger = nullptr;
    } else {
        burger = stationBurger;
        if (burger == nullptr) return;
    }

    const int level = GameEntry::PersistentData()->GetBurgerLevel(burger->Id());
    // The plate must know its burger before the parts arrive, as OnResGotEnd adds them to this
    // plate one by one.
    if (Plate* plate = station->GetCurPlate()) plate->SetBurger(burger);

    std::vector<Pair<int, int>> parts;
    const auto* materials = Table<DRMaterail>();
    // Only materials the burger's level has reached go onto the line: at level 2, materials of
    // levels 1 and 2 are taken and one of level 3 is left out. Ids without a row are skipped. Each
    // part is a pair of new entity id and material id.
    for (int materialId : burger->MaterailIds()) {
        const DRMaterail* material = materials ? materials->GetDataRow(materialId) : nullptr;
        if (material != nullptr && level >= material->Level())
            parts.emplace_back(EntityExtension::GenerateSerialId(GameEntry::Entity()), materialId);
    }

    float makingTime = 0.0f;
    try {
        makingTime = burger->GetMakingTimeByBurgerLevel(level);
    } catch (const std::exception& error) {
        // Without a making time no parts are put on the line.
        framework::Log::Error("Burger '{0}' has no making time at level {1}: {2}", burger->Id(), level, error.what());
        return;
    }
    line->PrePutResource(std::move(parts), makingTime);
}

// The sender is a line, and the plate belongs to the station with the same index. A part that
// arrives while the station has no plate is dropped.
void GameBackground::OnResGotEnd(void* sender, const framework::GameEventArgs& e) {
    const int i = LineIndexOf(sender);
    if (i < 0 || i >= static_cast<int>(m_WorkStations.size())) return;
    if (Plate* plate = m_WorkStations[i]->GetCurPlate())
        plate->AddResource(static_cast<const HRGotEndPoint&>(e).ResTypeId);
}

void GameBackground::OnWantQueue(void* sender, const framework::GameEventArgs&) {
    const int i = StationIndexOf(sender);
    if (i < 0) return;
    WorkStation* station = m_WorkStations[i];
    // Stores references rather than raw pointers, because plate or station may be gone before the
    // conveyor has room; HandOverPlates tests both.
    m_plateList.emplace_back(engine::Ref<WorkStation>(station), engine::Ref<Plate>(station->GetCurPlate()));
}

// Tries the waiting plates in order of arrival. A refused plate keeps its place for the next call
// and does not stop those behind it from being tried; entries whose plate or station is gone are
// dropped.
void GameBackground::HandOverPlates() {
    if (m_VerticalConvoyer == nullptr || m_plateList.empty()) return;
    std::vector<engine::Ref<WorkStation>> released;
    for (auto it = m_plateList.begin(); it != m_plateList.end();) {
        Plate* plate = it->Second().Get();
        if (plate == nullptr || !it->First()) {
            it = m_plateList.erase(it);
        } else if (m_VerticalConvoyer->QueuePlate(plate, false)) {
            released.push_back(it->First());
            it = m_plateList.erase(it);
        } else {
            ++it;
        }
    }
    // BurgerOut is held back until the loop is over, so that anything it sets off, such as
    // OnWantQueue appending to m_plateList, cannot disturb the iteration.
    for (const engine::Ref<WorkStation>& station : released)
        if (station) station->BurgerOut();
}

// Calls a chef animation only when a line's state differs from the last one seen, so repeated
// calls do not restart it.
void GameBackground::UpdateChefStates() {
    if (mScene == nullptr) return;
    const std::size_t count = std::min(m_LineConvoyers.size(), m_WorkStations.size());
    const std::uint32_t unlocked = GameEntry::PersistentData()->UnlockedStations(mScene->Id(), static_cast<int>(count));
    // The list only grows, and new entries are empty. An empty entry means the station has not
    // been seen unlocked yet and gets its animation straight from the current state.
    if (MakingFlags.size() < count) MakingFlags.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Bit i stands for station i: a value of 5 (binary 101) means stations 0 and 2 are
        // unlocked. Locked stations keep an empty entry.
        if ((unlocked >> i & 1u) == 0) continue;
        WorkStation* station = m_WorkStations[i];
        const LineState c = m_LineConvoyers[i]->MakingFlag();
        std::optional<LineState>& previous = MakingFlags[i];
        if (!previous) {
            previous = c;
            if (c == LineState::Standing)
                station->ChefIdleAnimation();
            else if (c == LineState::Working)
                station->StartMakingAnimation(false);
            else if (c == LineState::Hurrying)
                station->StartMakingAnimation(true);
        } else if (const LineState p = *previous; c != p) {
            // p still holds the old state for the choice below, which depends on both: Working
            // restarts the animation only after Standing or Hurrying, and SpeedUpIdle tells the
            // station whether the chef was hurrying before.
            previous = c;
            if (c == LineState::Standing)
                station->StopMakingAnimation();
            else if (c == LineState::Working && (p == LineState::Standing || p == LineState::Hurrying))
                station->StartMakingAnimation(false);
            else if (c == LineState::Hurrying)
                station->StartMakingAnimation(true);
            else if (c == LineState::SpeedUpIdle)
                station->ToClickIdle(p != LineState::Hurrying);
        }
    }
}

// A plate passes here at the top of the vertical conveyor and, unless it is for seat 3, again at
// its seat. Seats below 3 go left and those above go right; seat 3 is served directly from the
// top.
void GameBackground::OnPlateGotTarget(void*, const framework::GameEventArgs& e) {
    const auto& target = static_cast<const PlateGotTargetEvent&>(e);
    Plate* plate = target.Plate.Get();
    if (plate == nullptr) return;
    // Seat, burger and golden flag are read up front, because the plate is hidden before some of
    // them are used.
    const int seat = plate->GetCustomerIndex();
    const DRBurger* burger = plate->Burger();
    const bool golden = plate->IsGolden();

    if (target.EventType == PlateTarget::VerticalTop) {
        if (seat < ScenePaths::VipSeat) {
            if (m_HorLeftConvoyer != nullptr) m_HorLeftConvoyer->PutPlateToHorConveyor(plate);
        } else if (seat > ScenePaths::VipSeat) {
            if (m_HorRightConvoyer != nullptr) m_HorRightConvoyer->PutPlateToHorConveyor(plate);
        } else {
            ShowBurgerOutEffect(plate);
            const bool runPlate = TakeRunPlate(plate);
            GameEntry::Entity()->HideEntity(plate->Id());
            int receiverSeat = -1;
            // In a challenge the receiver is the boss, found by searching the persons; otherwise
            // it is whoever holds seat 3. With nobody there the plate is hidden and no checkout is
            // fired.
            if (Global::InChallenge()) {
                for (const auto& [index, person] : m_Persons)
                    if (person && person->IsBoss()) {
                        receiverSeat = index;
                        break;
                    }
            } else if (m_Persons.count(ScenePaths::VipSeat) != 0) {
                receiverSeat = ScenePaths::VipSeat;
            }
            Person* receiver = receiverSeat >= 0 ? m_Persons[receiverSeat].Get() : nullptr;
            if (receiver != nullptr && burger != nullptr) {
                receiver->GotAnBurger(burger, golden);
                if (runPlate) ++advBurgerCounter;
                auto* checkout = framework::ReferencePool::Acquire<BurgerCheckOutEvent>();
                checkout->Burger = burger;
                checkout->IsGolden = golden;
                GameEntry::Event()->Fire(this, checkout);
                // During a challenge the receiver is the boss, who is not sent away here even
                // after getting enough.
                if (receiver->GotEnough() && !Global::InChallenge()) {
                    CustomerLeave(receiver);
                    // Erased only after CustomerLeave has used the person. The VIP seat still
                    // counts as busy until the walk out is over.
                    m_Persons.erase(receiverSeat);
                }
            }
        }
    } else if (target.EventType == PlateTarget::Seat) {
        const bool runPlate = TakeRunPlate(plate);
        const auto seated = m_Persons.find(seat);
        Person* person = seated != m_Persons.end() ? seated->second.Get() : nullptr;
        if (seat >= 0 && seat < ScenePaths::SeatCount && person != nullptr && burger != nullptr) {
            ShowBurgerOutEffect(plate);
            auto* checkout = framework::ReferencePool::Acquire<BurgerCheckOutEvent>();
            checkout->Burger = burger;
            checkout->IsGolden = golden;
            GameEntry::Event()->Fire(this, checkout);
            person->GotAnBurger(burger, golden);
            if (runPlate) ++advBurgerCounter;
            if (person->GotEnough()) {
                CustomerLeave(person);
                // The seat is free for a new common customer from this moment, while the old one
                // is still walking out.
                m_Persons.erase(seat);
            }
        }
        GameEntry::Entity()->HideEntity(plate->Id());
    } else {
        return;
    }
    EndAdvBurgerRunWhenDelivered();
}

bool GameBackground::TakeRunPlate(Plate* plate) {
    const auto standIn = std::find(m_StandInRunPlates.begin(), m_StandInRunPlates.end(), plate);
    if (standIn != m_StandInRunPlates.end()) {
        m_StandInRunPlates.erase(standIn);
        return true;
    }
    return plate->Burger() != nullptr && plate->Burger()->IsAdvBurger() == 1;
}

void GameBackground::EndAdvBurgerRunWhenDelivered() {
    // With 2 burgers per station and 3 stations, the run ends at the sixth delivery. The test for
    // 0 is needed because a product of 0 would otherwise end a run after any plate.
    if (advBurgerCounter <= 0 || advBurgerCounter < AdvBurgerCount * unlockedWorkstationCnt) return;
    advBurgerCounter = 0;
    for (MainConveyor* conveyor : {m_HorLeftConvoyer, m_HorRightConvoyer, m_VerticalConvoyer})
        if (conveyor != nullptr) conveyor->AdvBurgerEnd();
}

// Starts a run at every unlocked station. One station count goes down as stations start their last
// run burger; the other stays fixed as the basis for the delivery total, so a station unlocked
// later does not change it.
void GameBackground::ShowAdvanceBurger() {
    if (mScene == nullptr) return;
    advBurgerWorkStationCounter = 0;
    unlockedWorkstationCnt = 0;
    advBurgerCounter = 0;
    for (int i = 0; i < WorkStationCount; ++i) {
        if (GameEntry::PersistentData()->WorkStationIsUnlock(i, mScene->Id())) {
            AdvBurgerFlags[i] = Pair<bool, int>(true, 0);
            ++advBurgerWorkStationCounter;
            ++unlockedWorkstationCnt;
        } else {
            AdvBurgerFlags[i] = Pair<bool, int>(false, 0);
        }
    }
    if (SuperBurgers().empty())
        framework::Log::Warning("Scene '{0}' has no super burger; its stations make their own burgers in the run.",
                                mScene->Id());
    for (MainConveyor* conveyor : {m_VerticalConvoyer, m_HorLeftConvoyer, m_HorRightConvoyer})
        if (conveyor != nullptr) conveyor->StartAdvBurger();
}

void GameBackground::UpdateAdvBurgerCount() { AdvBurgerCount = Global::AdvBurgerWanted(); }

void GameBackground::UpdateVipBurgerCnt() {
    const int level = GameEntry::PersistentData()->GetVipLevel();
    // 0 means that the VIP level sets no count, and OnCustomerReady then uses the customer's own
    // row. It stays 0 up to level 1 and when the level has no row.
    VipLevelupBurgerCnt = 0;
    if (level > 1) {
        const auto* levels = Table<DRVipLevel>();
        const DRVipLevel* row = levels ? levels->GetDataRow(level) : nullptr;
        if (row != nullptr)
            VipLevelupBurgerCnt = row->Quantity();
        else
            framework::Log::Warning("Can not find VIP level '{0}' in data table.", level);
    }
    // The stations are told even when the value is 0, which replaces a count they were given
    // earlier.
    for (WorkStation* station : m_WorkStations) station->UpdateVipLevelupBurgerCnt(VipLevelupBurgerCnt);
}

}  // namespace Quillory
