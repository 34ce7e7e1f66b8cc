// The game-wide event record and its 33 types. A firer takes a record from the reference pool, sets
// EventType (and ExtraData for the types that carry a payload) and fires it queued; records are reused
// without being cleared, so a handler reads ExtraData only for the types that set it.
#pragma once

#include <any>

#include "framework/game_event_args.h"

namespace Quillory {

enum class CommonEventType {
    BackgroundReady = 1,
    ConveyorReady = 2,
    PlayerLevelUpgrade = 3,
    ConveyorSpeedChanged = 4,
    CoinsSpent = 5,
    GotLevelBonus = 6,  // ExtraData: bool, a rewarded video was watched
    GotOfflineBonus = 7,
    ShowVipCustomer = 8,
    ShowAdvBurger = 9,
    LeftAdBonusStart = 10,
    LeftAdBonusEnd = 11,
    SwitchScene = 12,  // ExtraData: int, the scene id to switch to
    LobbyManagerBought = 13,
    DutyManagerBought = 14,
    TmpEarningBought = 15,
    SuperBurgerLevelUp = 16,
    VipLevelUp = 17,
    ChangeLanguage = 18,
    DiamondChanged = 19,
    BurgerReachMaxLevel = 20,
    GameFormShown = 21,
    GotTreasureReward = 22,
    SwitchFormShown = 23,
    TaskFormClosing = 24,
    BurgerFormClosed = 25,
    ShowFreshGift = 26,
    ManualSpeedUp = 27,
    GotNewStar = 28,
    StartChallenge = 29,
    ChallengeOver = 30,
    ChallengeFinished = 31,
    ChallengeClaimed = 32,
    PropertyUsed = 33,  // ExtraData: PropertyType, the tool
};

class CommonEvent : public framework::GameEventArgsOf<CommonEvent> {
public:
    CommonEventType EventType = CommonEventType::BackgroundReady;
    std::any ExtraData;
};

}  // namespace Quillory
