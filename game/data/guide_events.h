// The records by which forms and the scene tell the tutorial guide what happens on screen, and by which the
// guide announces each completed step. The records keep their fields when reused: a firer sets every field.
#pragma once

#include <any>

#include "framework/game_event_args.h"
#include "game/core/big_integer.h"

namespace Quillory {

enum class GuideEventType : int {
    BurgerFormOpen = 0,       // Data: the burger upgrade form
    BurgerFormClose = 1,
    PlayerCanLevelUP = 2,
    TaskFormOpen = 3,         // Data: the task form
    TaskFormClose = 4,
    AdFormOpen = 5,           // Data: the ad-earning form
    AdFormClose = 6,
    OpenWorkStation = 7,
    MapFormOpen = 8,
    ShopFormOpen = 9,
    AchievementFormOpen = 10,
    SystemToGame_StepDone = 11,
};

class SendToGuideSystemEvent : public framework::GameEventArgsOf<SendToGuideSystemEvent> {
public:
    BigInteger Count;
    std::any Data;
    GuideEventType Type = GuideEventType::BurgerFormOpen;
};

// A tutorial step was completed (counted by the achievement system).
class GuideSystemToGameEvent : public framework::GameEventArgsOf<GuideSystemToGameEvent> {
public:
    GuideEventType Type = GuideEventType::SystemToGame_StepDone;
};

}  // namespace Quillory
