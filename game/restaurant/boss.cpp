// Boss: entrance, eating, the end of the challenge and its presentation.
#include "game/restaurant/boss.h"

#include "engine/animation.h"
#include "engine/game_object.h"
#include "engine/particle_system.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "framework/entity_component.h"
#include "framework/event_pool.h"
#include "framework/log.h"
#include "framework/reference_pool.h"
#include "game/core/common_event.h"
#include "game/core/game_entry.h"
#include "game/data/burger_utility.h"
#include "game/data/dr_burger.h"
#include "game/data/dr_challenge.h"
#include "game/restaurant/boss_names.h"

namespace Quillory {

// Resets the state of the last show, takes the challenge from the show data and starts the
// entrance tween, whose end reports the boss as ready. Until Stop is called, each burger adds its
// value to gotValue and sends the new total, and the one that first reaches the target also fires
// ChallengeFinished. The win and lose methods only play their presentation. OnHide puts objects
// and tweens back so the same entity can be shown again.
void Boss::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    stopFlag = false;
    gotValue = 0;
    m_FinishedFired = false;
    gotBurgerCount = 0;

    const auto data = std::dynamic_pointer_cast<BossData>(m_EntityData);
    if (data == nullptr) {
        framework::Log::Error("Boss entity '{0}': the show data is not a BossData.", Id());
        return;
    }
    Challenge = data->DRChallenge;
    if (Challenge == nullptr) framework::Log::Error("Boss entity '{0}' is shown without its challenge.", Id());
    if (framework::EntityComponent* entities = GameEntry::Entity()) entities->AttachEntity(Id(), data->ParentId);

    if (engine::Tween* in = engine::Tween::GetInChildren(*GetGameObject(), BossNames::VipInTween, true)) {
        // A listener left from an earlier show would make PlayVipIn run twice for one entrance.
        in->onStart.RemoveAllListeners();
        in->onStart.AddListener(this, &Boss::PlayVipIn);
        in->SetOnComplete(ForThisShow(this, [](Boss& boss) { boss.OnEntered(); }));
        in->Restart();
    } else {
        // Without its entrance the boss is seated at once, so the challenge's clock still starts.
        framework::Log::Warning("Boss entity '{0}' has no tween '{1}'; it is seated at once.", Id(),
                                BossNames::VipInTween);
        OnEntered();
    }
    // IsFinalBoss is false for a null Challenge, so Challenge can be read here without its own
    // check.
    if (IsFinalBoss())
        if (engine::Animation* animation = CachedAnimation()) animation->PlayQueued(Challenge->ResetAnimation());
}

void Boss::OnHide(bool isShutdown, const std::any& userData) {
    Entity::OnHide(isShutdown, userData);
    // Switches off the presentation objects so that the next show does not start with them
    // visible; a path that is not found is skipped.
    for (std::string_view path : BossNames::PresentationObjects)
        if (engine::Transform* child = GetTransform()->Find(path)) child->GetGameObject()->SetActive(false);
    engine::Tween::RewindAll(*GetGameObject());
    if (engine::Tween* in = engine::Tween::GetInChildren(*GetGameObject(), BossNames::VipInTween, true))
        in->onStart.RemoveListener(this, &Boss::PlayVipIn);
}

void Boss::PlayVipIn() {
    FireCustomAnimationEvent(CustomerAnimationEvent::AnimationType::In,
                             CustomerAnimationEvent::AnimationState::Playing);
}

void Boss::OnEntered() {
    framework::EventPool* events = GameEntry::Event();
    if (events == nullptr) return;
    // The sender travels as a void pointer, so its static type matters: this event passes a
    // Person*, the one below a Boss*, and a listener must cast back to that same type.
    events->Fire(static_cast<Person*>(this), framework::ReferencePool::Acquire<CustomerReadyEvent>());
    auto* shown = framework::ReferencePool::Acquire<BossShowEvent>();
    shown->EventType = BossShowType::BossShown;
    events->Fire(this, shown);
}

void Boss::FireCustomAnimationEvent(CustomerAnimationEvent::AnimationType type,
                                    CustomerAnimationEvent::AnimationState state) {
    auto* animation = framework::ReferencePool::Acquire<CustomerAnimationEvent>();
    animation->Customer = this;
    animation->Type = type;
    animation->State = state;
    if (framework::EventPool* events = GameEntry::Event()) events->Fire(this, animation);
}

bool Boss::IsFinalBoss() const { return Challenge != nullptr && Challenge->FinalBoss(); }

void Boss::ReplayClip(const std::string& clip) {
    engine::Animation* animation = CachedAnimation();
    if (animation == nullptr) return;
    // Without the stop, a burger that arrives during the eat clip would queue a second run behind
    // the first instead of starting the clip over.
    if (animation->IsPlaying(clip)) animation->Stop(clip);
    animation->PlayQueued(clip);
}

// With a target of 100, burgers worth 40, 35 and 30 send the totals 40, 75 and 105, and the third
// also fires ChallengeFinished. A fourth that lands before Stop still raises and sends the total
// but does not report the win again.
void Boss::GotAnBurger(const DRBurger* burger, bool isGolden) {
    if (stopFlag || burger == nullptr || Challenge == nullptr) return;
    if (IsFinalBoss()) ReplayClip(Challenge->EatAnimation());

    // During a challenge the calculator gives these values without the coin multipliers: a golden burger
    // its price times the "GoldenBurger" factor, a super burger the level's super-burger value.
    BigInteger value;
    // Golden is tested first, so a super burger that is also golden gets the golden value.
    if (isGolden)
        value = BurgerUtility::BurgerCoin(*burger, true);
    else if (burger->IsAdvBurger() == 1)
        value = BurgerUtility::AdvBurgerCoin();
    else
        value = burger->BurgerPrice();
    gotValue = gotValue + value;

    framework::EventPool* events = GameEntry::Event();
    if (events == nullptr) return;
    auto* update = framework::ReferencePool::Acquire<BossChallengeEvent>();
    update->EventType = ChallengeEventType::BossValueUpdate;
    update->ExtraData = gotValue;
    events->Fire(this, update);

    // The win is reported once: every later burger would end the challenge again.
    if (m_FinishedFired || !GotEnough()) return;
    m_FinishedFired = true;
    auto* finished = framework::ReferencePool::Acquire<CommonEvent>();
    finished->EventType = CommonEventType::ChallengeFinished;
    finished->ExtraData.reset();
    events->Fire(this, finished);
}

// Reaching the target exactly is enough; without a challenge the answer is no.
bool Boss::GotEnough() const { return Challenge != nullptr && gotValue >= Challenge->Target(); }

void Boss::PlayWinAnimation() {
    if (IsFinalBoss()) ReplayClip(Challenge->WinAnimation());
}

void Boss::PlayLoseAnimation() {
    if (IsFinalBoss()) {
        ReplayClip(Challenge->LoseAnimation());
        for (engine::ParticleSystem* stars : GetComponentsInChildren<engine::ParticleSystem>(true))
            if (stars->GetGameObject()->Name() == BossNames::LoseStars) {
                // The search ends at the first match, so a second system of the same name is not
                // played.
                stars->Play();
                break;
            }
        return;
    }
    if (engine::Tween* lose = engine::Tween::Get(*GetGameObject(), BossNames::LoseTween)) lose->Restart();
}

}  // namespace Quillory
