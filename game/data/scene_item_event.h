// The record by which the scene-switching cards report what the player did (a treasure opened, a scene
// unlocked, a scene chosen). It sits below the interface so that the achievement system can count the
// unlocks. The record keeps its fields when reused: a firer sets EventType and EventData.
//
// EventData holds a pair as std::shared_ptr<ObjectPair> (an ObjectPair can not be copied), First the scene id
// as int; SwitchScene holds the scene id as a plain int. The sender of GetReward is the box button's
// GameObject, of the other types the card.
#pragma once

#include <any>
#include <memory>
#include <optional>

#include "framework/game_event_args.h"
#include "game/core/pair.h"

namespace Quillory {

class SceneItemEvent : public framework::GameEventArgsOf<SceneItemEvent> {
public:
    enum class SceneItemEventType : int {
        GetReward = 0,        // EventData: ObjectPair(scene id, the DRTreasure row as const DRTreasure*)
        UnlockByCoins = 1,    // EventData: ObjectPair(scene id, the price as BigInteger)
        UnlockByDiamond = 2,  // EventData: ObjectPair(scene id, diamonds paid as int)
        UnlockByAd = 3,       // EventData: ObjectPair(scene id, 0)
        SwitchScene = 4,      // EventData: the scene id as int
        ResourceLoaded = 5,   // never fired
    };

    SceneItemEventType EventType = SceneItemEventType::GetReward;
    std::any EventData;

    // The pair of EventData, or null when it holds none.
    const ObjectPair* Pair() const {
        const auto* pair = std::any_cast<std::shared_ptr<ObjectPair>>(&EventData);
        return pair != nullptr ? pair->get() : nullptr;
    }
    // The scene id of EventData (the pair's First, or the plain int), or none.
    std::optional<int> SceneId() const {
        if (const int* id = std::any_cast<int>(&EventData)) return *id;
        const ObjectPair* pair = Pair();
        const int* id = pair != nullptr ? std::any_cast<int>(&pair->First()) : nullptr;
        return id != nullptr ? std::optional<int>(*id) : std::nullopt;
    }
};

}  // namespace Quillory
