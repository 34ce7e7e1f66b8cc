// The achievement system's event record and its types. Gains, taps, boosts and leaving customers are reported
// with it; the record keeps its Data when reused, so a firer sets Data for every type whose handler reads it.
#pragma once

#include <any>

#include "framework/game_event_args.h"

namespace Quillory {

class DRCustomer;

enum class AchievementEventType : int {
    OpenWorkStation = 0,      // no data
    CustomerLeave = 1,        // Data: LeavingCustomer
    ClickFlag = 2,            // no data
    EarningAdded = 3,         // Data: Pair<int, int>(multiple, minutes)
    GetCoin = 4,              // Data: BigInteger, the rise of the coin balance
    GetDiamond = 5,           // Data: BigInteger, the rise of the diamond balance
    NewAchievementLevel = 6,  // no data
    RefreshAchievement = 7,   // Data: the AchievementType that changed
};

// What the achievement system needs of a customer that leaves (the customer itself lives in a layer above).
struct LeavingCustomer {
    bool IsVip = false;
    // The customer's row; null when it had none.
    const DRCustomer* Row = nullptr;
};

class AchievementSystemEvent : public framework::GameEventArgsOf<AchievementSystemEvent> {
public:
    std::any Data;
    AchievementEventType Type = AchievementEventType::OpenWorkStation;
};

}  // namespace Quillory
