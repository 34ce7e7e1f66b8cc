// Person: the base of everyone who sits at a seat and eats burgers (customers and the boss). It counts the
// burgers a person wants and has got, and declares what the scene and the work stations ask of any person.
// The two event records of persons live here too.
#pragma once

#include "framework/game_event_args.h"
#include "game/core/entity.h"

namespace Quillory {

class DRBurger;
class DRChallengeTask;
class Person;

// A person reached its target (its seat, or the exit). The sender is the Person*.
class CustomerReadyEvent : public framework::GameEventArgsOf<CustomerReadyEvent> {};

// An entrance or exit animation of a person started or ended.
class CustomerAnimationEvent : public framework::GameEventArgsOf<CustomerAnimationEvent> {
public:
    enum class AnimationType : int { In = 0, Out = 1 };
    enum class AnimationState : int { Completed = 0, Playing = 1 };

    Quillory::Person* Customer = nullptr;
    AnimationType Type = AnimationType::In;
    AnimationState State = AnimationState::Completed;
};

class Person : public Entity {
public:
    // Burgers wanted; set by the scene once the person has reached its seat.
    int WantBurgerCount() const { return m_WantBurgerCount; }
    void SetWantBurgerCount(int count) { m_WantBurgerCount = count; }

    // A plate reached this person. burger is the plate's row (may be null).
    virtual void GotAnBurger(const DRBurger* burger, bool isGolden);
    // The person has all it wanted and may leave.
    virtual bool GotEnough() const;
    // Burgers received in the current show.
    virtual int GotBurgerCount() const { return gotBurgerCount; }
    virtual bool IsBoss() const { return false; }
    // The demand of a challenge customer; null for everyone else.
    virtual const DRChallengeTask* GetChallengeTask() const { return nullptr; }

protected:
    int gotBurgerCount = 0;

private:
    int m_WantBurgerCount = 0;
};

}  // namespace Quillory
