// Boss: the person that sits at seat 3 during a boss challenge. It walks in by its entrance tween, eats
// every plate that reaches seat 3, adds up the coin value of what it ate and reports the challenge won once
// that value reaches the challenge's target; the end of the challenge stops it and plays its win or lose
// presentation. The challenge's two event records live here too.
#pragma once

#include <any>
#include <string>

#include "framework/game_event_args.h"
#include "game/core/big_integer.h"
#include "game/core/entity_data.h"
#include "game/restaurant/person.h"

namespace Quillory {

class DRChallenge;

// Show data of a boss (entity type: the challenge's PrefabId).
class BossData : public EntityData {
public:
    BossData(int entityId, int typeId, int parentId, const Quillory::DRChallenge* challenge)
        : EntityData(entityId, typeId), DRChallenge(challenge), ParentId(parentId) {}

    // The challenge the boss belongs to; rows belong to the data table.
    const Quillory::DRChallenge* DRChallenge = nullptr;
    // The scene entity the boss attaches to.
    int ParentId = 0;
};

enum class ChallengeEventType : int { TimeInit = 0, TimeTick = 1, BossValueUpdate = 2 };

// The challenge's clock and the boss's progress, for the main screen's boss panel. ExtraData: TimeInit an
// int (the challenge's seconds); TimeTick a Pair<float, int> (elapsed seconds, the challenge's seconds);
// BossValueUpdate a BigInteger (the coin value the boss has eaten).
class BossChallengeEvent : public framework::GameEventArgsOf<BossChallengeEvent> {
public:
    ChallengeEventType EventType = ChallengeEventType::TimeInit;
    std::any ExtraData;
};

enum class BossShowType : int {
    // The final boss's introduction dialog has finished.
    BossAnimationCompleted = 0,
    // The boss has walked in (the sender is the Boss*).
    BossShown = 1,
};

class BossShowEvent : public framework::GameEventArgsOf<BossShowEvent> {
public:
    BossShowType EventType = BossShowType::BossAnimationCompleted;
};

class Boss : public Person {
public:
    // userData must hold a std::shared_ptr<EntityData> that is a BossData. Attaches the boss to the scene
    // (which seats it at seat 3) and starts its entrance.
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

    // Adds the burger's coin value (during a challenge: golden by the "GoldenBurger" factor, a super burger
    // by the level's super-burger value, else its price) and reports it; the first burger that brings the
    // value to the target fires CommonEvent ChallengeFinished. Nothing once stopped.
    void GotAnBurger(const DRBurger* burger, bool isGolden) override;
    bool GotEnough() const override;
    bool IsBoss() const override { return true; }

    const Quillory::DRChallenge* GetChallenge() const { return Challenge; }
    const BigInteger& GotValue() const { return gotValue; }
    // The challenge has ended: burgers are ignored from now on.
    void Stop() { stopFlag = true; }
    bool Stopped() const { return stopFlag; }
    // A final boss plays its win clip; others show nothing.
    void PlayWinAnimation();
    // A final boss plays its lose clip and its stars; others restart their "Lose" tween.
    void PlayLoseAnimation();
    void FireCustomAnimationEvent(CustomerAnimationEvent::AnimationType type,
                                  CustomerAnimationEvent::AnimationState state);

private:
    // The start listener of the entrance tween.
    void PlayVipIn();
    void OnEntered();
    bool IsFinalBoss() const;
    // Stops the clip when it plays and queues it again.
    void ReplayClip(const std::string& clip);

    const Quillory::DRChallenge* Challenge = nullptr;
    BigInteger gotValue;
    bool stopFlag = false;
    // ChallengeFinished has been fired in this show.
    bool m_FinishedFired = false;
};

}  // namespace Quillory
