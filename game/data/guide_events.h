// The tutorial guide's steps, and the records by which forms and the scene tell the guide what happens on
// screen and by which the guide announces each completed step. The records keep their fields when reused: a
// firer sets every field.
#pragma once

#include <any>

#include "framework/game_event_args.h"
#include "game/core/big_integer.h"

namespace Quillory {

// The tutorial steps by their saved numbers ("Guide_{0}"). 22, 55 and 66 are the dialog halves of 2, 5 and 6
// and are completed with them.
enum class GuideStepEnum : int {
    ClickConveyor = 1,
    BurgerLevelUp = 2,
    BurgerLevelUp_OpenForm = 22,
    PlayerLevelTo3 = 3,
    PropertyLevelUp = 4,
    PlayerToTask = 5,
    PlayerToTask_Done = 55,
    PlayerToAd = 6,
    PlayerToAd_Done = 66,
    WorkStationOpen = 7,
    PlayerToMap = 8,
    PlayerToShop = 9,
    PlayerToAchievement = 10,
    BossChallenge = 11,
};

enum class GuideEventType : int {
    BurgerFormOpen = 0,  // Data: the burger upgrade form, as UGuiForm*
    BurgerFormClose = 1,
    PlayerCanLevelUP = 2,
    TaskFormOpen = 3,  // Data: the task form, as UGuiForm*
    TaskFormClose = 4,
    AdFormOpen = 5,  // Data: the ad-earning form, as UGuiForm*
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
