// The achievement system's event record and its types. Gains, taps and leaving customers are reported with
// it; the record keeps its Data when reused, so a firer sets Data for every type whose handler reads it.
#pragma once

#include <any>

#include "framework/game_event_args.h"

namespace Quillory {

enum class AchievementEventType : int {
    OpenWorkStation = 0,     // no data
    CustomerLeave = 1,       // Data: the leaving Customer*
    ClickFlag = 2,           // no data
    GetCoin = 4,             // Data: BigInteger, the rise of the coin balance
    GetDiamond = 5,          // Data: BigInteger, the rise of the diamond balance
    NewAchievementLevel = 6, // no data
    RefreshAchievement = 7,  // Data: the AchievementType that changed
};

class AchievementSystemEvent : public framework::GameEventArgsOf<AchievementSystemEvent> {
public:
    std::any Data;
    AchievementEventType Type = AchievementEventType::OpenWorkStation;
};

}  // namespace Quillory
