// WorkStation: queue, burger start, plate events, release and chef clips.
#include "game/restaurant/work_station.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "engine/animation.h"
#include "engine/random.h"
#include "engine/sprite_renderer.h"
#include "engine/transform.h"
#include "framework/entity_component.h"
#include "framework/event_pool.h"
#include "framework/log.h"
#include "framework/reference_pool.h"
#include "game/core/constant_entity_data.h"
#include "game/core/game_entry.h"
#include "game/core/game_events.h"
#include "game/data/burger_utility.h"
#include "game/data/dr_burger.h"
#include "game/data/dr_challenge.h"
#include "game/data/dr_customer.h"
#include "game/data/entity_extension.h"
#include "game/data/global.h"
#include "game/data/persistent_data_component.h"
#include "game/data/table_lookup.h"
#include "game/restaurant/person.h"
#include "game/restaurant/plate.h"
#include "game/restaurant/scene_paths.h"

namespace Quillory {

namespace {

// Runs a kitchen place as a loop around a queue whose front entry is the person being served.
// Update starts NextBurger when someone waits and no burger is in the making; after a short wait
// AddPlate shows a plate entity under a new id. The events that this plate sends are passed on as
// WorkStationIdleEvent and WantQueueEvent, and BurgerOut closes the loop by settling the front
// entry and clearing burgerMaking. The chef's clips run beside this loop, with playingHurry as
// their own state.
constexpr int QueueCapacity = 20;
// The plate stands this share of the table's height above the table's centre.
constexpr float PlateHeightOnTable = 0.21f;
constexpr float HurrySpeed = 2.5f;

// The plate of that entity id, when the entity layer has it.
Plate* PlateOfEntity(int entityId) {
    // The result is also null when the entity's logic is not a Plate, so callers need a single
    // check.
    const framework::EntityComponent* entities = GameEntry::Entity();
    const framework::Entity* entity = entities != nullptr ? entities->GetEntity(entityId) : nullptr;
    return entity != nullptr ? dynamic_cast<Plate*>(entity->Logic()) : nullptr;
}

// The animation of the chef's body or face below the work table: the object named after its making clip.
engine::Animation* ChefAnimation(const engine::Transform& table, std::string_view makingClip) {
    // In scene 3 the body is looked up as "Chief/C_makebody_3". The clip names take their suffix
    // from the same function, so objects and clips stay in step.
    const engine::Transform* part =
        table.Find(ScenePaths::Join(ScenePaths::Chef, WorkStation::GetAnimationName(makingClip)));
    return part != nullptr ? part->GetGameObject()->GetComponent<engine::Animation>() : nullptr;
}

}  // namespace

std::string WorkStation::GetAnimationName(std::string_view name) {
    PersistentDataComponent* saved = GameEntry::PersistentData();
    // Without saved data the scene counts as 0 and names stay plain. Scene 1 gives "C_makebody",
    // scene 2 gives "C_makebody_2".
    const int sceneId = saved != nullptr ? saved->GetCurrentLevel() : 0;
    if (sceneId < 2) return std::string(name);
    return fmt::format("{0}_{1}", name, sceneId);
}

void WorkStation::Awake() {
    Reset();
    if (framework::EventPool* events = GameEntry::Event()) {
        events->Subscribe(PlateShownEvent::EventId(), framework::EventHandler(this, &WorkStation::OnPlateShown));
        events->Subscribe(BurgerDoneEvent::EventId(), framework::EventHandler(this, &WorkStation::OnBurgerDone));
        m_Subscribed = true;
    }
}

// Starts the queue and the serving state afresh. Burger, the two VIP counts, the golden tool and
// the event subscriptions stay as they are, and the plate is only let go of, not hidden.
void WorkStation::Reset() {
    vipBurgerCntFlag = 0;
    mPlate.Reset();
    plateId = 0;
    playingHurry = false;
    burgerMaking = false;
    personList.clear();
    // Reserved memory, not a limit: a 21st person still gets in.
    personList.reserve(QueueCapacity);
}

void WorkStation::VipShown(const DRCustomer& vip) { VipInnerBurgerCnt = vip.BurgerCount(); }

void WorkStation::UseGoldenProperty() { StartRoutine(GoldenPropertyCo()); }

// Decides by the person's challenge task whether this station's burger fits. The special value is
// a burger id for the two burger-count types and a star number for StarBurgerCount, so a star task
// with value 4 is taken by stations whose burger has 4 stars. A person without a task is accepted,
// and other task types are refused.
bool WorkStation::WouldWork(const Person* person) const {
    if (!Global::InChallenge()) return true;
    const DRChallengeTask* task = person->GetChallengeTask();
    if (task == nullptr) return true;
    switch (task->Type()) {
    case ChallengeType::BurgerCount:
    case ChallengeType::GoldenBurgerCount: return Burger != nullptr && task->SpecialValue() == Burger->Id();
    case ChallengeType::StarBurgerCount: return Burger != nullptr && Burger->BurgerStar() == task->SpecialValue();
    }
    return false;
}

void WorkStation::StartNext(int index, Person* person) {
    if (person == nullptr || !WouldWork(person)) return;
    if (index == ScenePaths::VipSeat) {
        // The person being served must stay in front, because BurgerOut settles the front entry.
        // With a burger in the making and three people queued the newcomer gets position 1; with
        // an empty queue the minimum brings it down to 0, which keeps the insert position valid.
        const std::size_t position = std::min<std::size_t>(burgerMaking ? 1 : 0, personList.size());
        personList.insert(personList.begin() + static_cast<std::ptrdiff_t>(position), {index, person});
        return;
    }
    if (Global::InChallenge()) {
        // Challenge customers go before the boss, in the order they came.
        const auto notBoss = std::count_if(personList.begin(), personList.end(), [](const auto& entry) {
            // An entry whose person is gone still takes up a place in the queue, so it is counted
            // too.
            const Person* queued = entry.Second().Get();
            return queued == nullptr || !queued->IsBoss();
        });
        // The parse result is dereferenced without a check, so ChallengeBoardColor must stay a
        // colour that FromHtml can read.
        SetBoardColor(*engine::Color::FromHtml(ChallengeBoardColor));
        // With the queue A, B, boss the count is 2, and inserting at index 2 puts the newcomer
        // behind B and before the boss.
        personList.insert(personList.begin() + notBoss, {index, person});
        return;
    }
    personList.emplace_back(index, person);
}

void WorkStation::Update() {
    if (personList.empty() || burgerMaking) return;
    if (Global::InChallenge() && personList.size() == 1) {
        SetBoardColor(engine::Color::White());
        // Only the boss is left: it waits while challenge customers are present.
        if (Global::TaskCommonUserRealCnt() != 0) return;
    }
    StartRoutine(NextBurger());
}

engine::Routine WorkStation::NextBurger() {
    // Set before the wait, so that Update does not start further routines while the frames pass.
    burgerMaking = true;
    co_await engine::WaitFrames(NextBurgerDelayFrames);
    AddPlate();
}

// Starts the burger for the front entry, or ends without one. When the queue is empty, the person
// is gone or the task is complete, burgerMaking is cleared so that Update can try again with
// whoever is in front by then.
void WorkStation::AddPlate() {
    mPlate.Reset();
    if (personList.empty()) {
        burgerMaking = false;
        return;
    }
    const int seat = personList.front().First();
    Person* person = personList.front().Second().Get();
    if (person == nullptr) {
        // The person's object is gone: nobody is left to serve.
        personList.erase(personList.begin());
        burgerMaking = false;
        return;
    }

    // Stays true without a draw while the golden tool is active or for a VIP who is not the boss.
    // Otherwise chance decides: with a ratio of 0.2, a drawn 0.15 gives a golden burger and 0.35 a
    // plain one.
    bool golden = true;
    if (!UsingGoldenProperty && (seat != ScenePaths::VipSeat || person->IsBoss()))
        golden = BurgerUtility::GoldenBurgerRatio() >= engine::Random::Value();

    if (Global::InChallenge() && !person->IsBoss()) {
        if (const DRChallengeTask* task = person->GetChallengeTask()) {
            // The map is global, so plates that other stations start for the same person count
            // towards the same target.
            auto& counts = Global::TaskProductCnt();
            const auto found = counts.find(person);
            const int made = found != counts.end() ? found->second : 0;
            // Counting happens when a plate is started, not when it is finished. With a target of
            // 3, three plates raise the count from 0 to 3; the next call finds 3 and drops the
            // person without showing a plate.
            if (made >= task->Target()) {
                personList.erase(personList.begin());
                burgerMaking = false;
                return;
            }
            // For a golden task a plain burger is still made but leaves the count unchanged, so
            // the person stays in the queue until enough golden ones were started.
            if (task->Type() != ChallengeType::GoldenBurgerCount || golden) counts[person] = made + 1;
        }
    }

    framework::EntityComponent* entities = GameEntry::Entity();
    if (entities == nullptr) return;
    // Stored before the plate is requested, because the plate event handlers find their plate
    // through this id.
    plateId = EntityExtension::GenerateSerialId(entities);

    // For a table 2 units high the plate stands 0.42 above the centre; without a sprite renderer
    // it stands at the centre itself.
    engine::Vector3 position = GetTransform()->Position();
    if (const auto* renderer = GetComponent<engine::SpriteRenderer>())
        position.y += PlateHeightOnTable * renderer->Size().y;

    auto data = std::make_shared<PlateData>(plateId, Constant::EntityData::Plate, 0, golden);
    data->SetPosition(position);
    data->CustomerIndex = seat;
    EntityExtension::ShowPlate(*entities, data);
}

void WorkStation::OnPlateShown(void* sender, const framework::GameEventArgs& /*e*/) {
    Plate* plate = PlateOfEntity(plateId);
    // The events of other stations' plates arrive here as well, and the sender tells them apart.
    // The comparison works on plain addresses, so the sender has to be passed as a Plate pointer.
    if (plate == nullptr || static_cast<void*>(plate) != sender) return;
    // Set before the event is fired, so that a handler already gets the plate from GetCurPlate.
    mPlate = plate;
    GameEntry::Event()->Fire(this, framework::ReferencePool::Acquire<WorkStationIdleEvent>());
}

void WorkStation::OnBurgerDone(void* sender, const framework::GameEventArgs& /*e*/) {
    Plate* plate = PlateOfEntity(plateId);
    if (plate == nullptr || static_cast<void*>(plate) != sender) return;
    GameEntry::Event()->Fire(this, framework::ReferencePool::Acquire<WantQueueEvent>());
}

void WorkStation::BurgerOut() {
    // Update may start the next burger from now on. The queue is settled within this same call, so
    // it then finds the right person in front.
    burgerMaking = false;
    if (!personList.empty()) {
        const int seat = personList.front().First();
        const Person* person = personList.front().Second().Get();
        if (seat == ScenePaths::VipSeat) {
            // The boss stays at the head: the station makes burgers for it until the challenge ends.
            if (person == nullptr || !person->IsBoss()) {
                ++vipBurgerCntFlag;
                // A count from the bought VIP level takes precedence over the row's own. With a
                // level count of 0 and a row count of 3, the third burger brings the counter to 3,
                // the VIP leaves and the counter restarts at 0 for the next one.
                const int limit = VipLevelupBurgerCnt != 0 ? VipLevelupBurgerCnt : VipInnerBurgerCnt;
                // At or past the limit: the limit may have fallen while the VIP was served.
                if (vipBurgerCntFlag >= limit) {
                    personList.erase(personList.begin());
                    vipBurgerCntFlag = 0;
                }
            }
        } else if (!Global::InChallenge()) {
            // During a challenge the head leaves the queue when its task's count is reached (AddPlate).
            personList.erase(personList.begin());
        }
    }
    if (Plate* plate = mPlate.Get()) plate->PlayReleaseEffect();
}

engine::Routine WorkStation::GoldenPropertyCo() {
    const auto* items = Table<DRChallengeItem>();
    const DRChallengeItem* item =
        items != nullptr
            ? items->GetDataRow([](const DRChallengeItem& row) { return row.Type() == PropertyType::GolderBuger; })
            : nullptr;
    // Without a table row there is no duration, so the tool ends here and UsingGoldenProperty is
    // never set.
    if (item == nullptr) {
        framework::Log::Warning("Can not load the challenge item of type '{0}' from data table.",
                                static_cast<int>(PropertyType::GolderBuger));
        co_return;
    }
    // AddPlate reads this flag when it starts a plate, so a plate that is already shown keeps the
    // kind it was given.
    UsingGoldenProperty = true;
    co_await engine::WaitSeconds(static_cast<float>(item->Effect()));
    UsingGoldenProperty = false;
}

engine::Animation* WorkStation::Body() const { return ChefAnimation(*GetTransform(), ScenePaths::ChefMakeBodyClip); }

engine::Animation* WorkStation::Face() const { return ChefAnimation(*GetTransform(), ScenePaths::ChefMakeFaceClip); }

void WorkStation::QueueClip(engine::Animation* animation, std::string_view clip) {
    // Body and Face give null when the scene lacks the object or its animation; the clip is then
    // skipped.
    if (animation != nullptr) animation->PlayQueued(GetAnimationName(clip));
}

void WorkStation::StopChef() {
    if (engine::Animation* face = Face()) face->Stop();
    if (engine::Animation* body = Body()) body->Stop();
}

void WorkStation::StartMakingAnimation(bool isHurry) {
    // A repeated hurry request must not restart the running clips. A normal request passes even
    // while the chef hurries.
    if (playingHurry && isHurry) return;
    engine::Animation* body = Body();
    if (body != nullptr) {
        body->Stop();
        // The speed stays on the clip states, so each start sets it for all of them, back to 1 for
        // normal work. At 2.5 a clip of 2 seconds takes 0.8.
        for (engine::AnimationState* state : body->States()) state->SetSpeed(isHurry ? HurrySpeed : 1.0f);
    }
    QueueClip(body, isHurry ? ScenePaths::ChefHurryBodyClip : ScenePaths::ChefMakeBodyClip);
    engine::Animation* face = Face();
    if (face != nullptr) face->Stop();
    // A normal start does not clear the flag; that is left to RewindHurry, ToClickIdleCo and
    // Reset.
    if (isHurry) playingHurry = true;
    QueueClip(face, isHurry ? ScenePaths::ChefHurryFaceClip : ScenePaths::ChefMakeFaceClip);
}

void WorkStation::ChefIdleAnimation() {
    QueueClip(Face(), ScenePaths::ChefFreeFaceClip);
    QueueClip(Body(), ScenePaths::ChefFreeBodyClip);
}

void WorkStation::StopMakingAnimation() { StartRoutine(playingHurry ? RewindHurry() : RewindMakingAnimation()); }

engine::Routine WorkStation::RewindHurry() {
    StopChef();
    QueueClip(Face(), ScenePaths::ChefMakeFaceClip);
    QueueClip(Body(), ScenePaths::ChefMakeBodyClip);
    co_await engine::EndOfFrame();
    // Cleared only after the wait, so until the frame ends StartMakingAnimation still ignores a
    // new hurry request.
    playingHurry = false;
    StopChef();
    ChefIdleAnimation();
}

// Takes the same steps as RewindHurry but leaves playingHurry alone: the making clips run until
// the end of the frame, then the free clips follow.
engine::Routine WorkStation::RewindMakingAnimation() {
    StopChef();
    QueueClip(Face(), ScenePaths::ChefMakeFaceClip);
    QueueClip(Body(), ScenePaths::ChefMakeBodyClip);
    co_await engine::EndOfFrame();
    StopChef();
    ChefIdleAnimation();
}

void WorkStation::ToClickIdle(bool idle) { StartRoutine(ToClickIdleCo(idle)); }

engine::Routine WorkStation::ToClickIdleCo(bool idle) {
    QueueClip(Body(), idle ? ScenePaths::ChefMakeBodyClip : ScenePaths::ChefHurryBodyClip);
    co_await engine::EndOfFrame();
    playingHurry = false;
    StopChef();
    QueueClip(Face(), ScenePaths::ChefHurryFaceClip);
    // With idle true the body stays stopped after StopChef and only the face gets a clip.
    if (!idle) QueueClip(Body(), ScenePaths::ChefFreeBodyClip);
}

void WorkStation::SetBoardColor(const engine::Color& color) {
    // The board is a sibling of the work table, so the search starts one level up: from
    // "Line1/Left/WorkTable" to "Line1/Left", then down to "Board/Board_BG".
    const engine::Transform* parent = GetTransform()->Parent();
    const engine::Transform* board = parent != nullptr ? parent->Find(ScenePaths::BoardBackground) : nullptr;
    if (board == nullptr) return;
    if (auto* renderer = board->GetGameObject()->GetComponent<engine::SpriteRenderer>()) renderer->SetColor(color);
}

void WorkStation::Unsubscribe() {
    // Both OnHide and OnDestroy come here; the flag turns the second call into a no-op.
    if (!m_Subscribed) return;
    m_Subscribed = false;
    if (framework::EventPool* events = GameEntry::Event()) {
        events->Unsubscribe(PlateShownEvent::EventId(), framework::EventHandler(this, &WorkStation::OnPlateShown));
        events->Unsubscribe(BurgerDoneEvent::EventId(), framework::EventHandler(this, &WorkStation::OnBurgerDone));
    }
}

void WorkStation::OnHide() { Unsubscribe(); }

void WorkStation::OnDestroy() {
    // A station destroyed without OnHide must not stay subscribed after its memory is gone.
    Unsubscribe();
    if (const Plate* plate = mPlate.Get()) {
        framework::EntityComponent* entities = GameEntry::Entity();
        // The plate may already have left the entity layer, so its id is checked before it is
        // hidden.
        if (entities != nullptr && entities->HasEntity(plate->Id())) entities->HideEntity(plate->Id());
    }
    mPlate.Reset();
    personList.clear();
}

}  // namespace Quillory
