// The record by which the scene-switching cards report what the player did (a treasure opened, a scene
// unlocked, a scene chosen). It sits below the interface so that the achievement system can count the
// unlocks. The record keeps its fields when reused: a firer sets EventType and EventData.
#pragma once

#include <any>

#include "framework/game_event_args.h"

namespace Quillory {

class SceneItemEvent : public framework::GameEventArgsOf<SceneItemEvent> {
public:
    enum class SceneItemEventType : int {
        GetReward = 0,        // EventData: ObjectPair(scene id, the DRTreasure row)
        UnlockByCoins = 1,    // EventData: ObjectPair(scene id, the price as BigInteger)
        UnlockByDiamond = 2,  // EventData: ObjectPair(scene id, diamonds paid as int)
        UnlockByAd = 3,       // EventData: ObjectPair(scene id, 0)
        SwitchScene = 4,      // EventData: the scene id as int
        ResourceLoaded = 5,   // never fired
    };

    SceneItemEventType EventType = SceneItemEventType::GetReward;
    std::any EventData;
};

}  // namespace Quillory
