// Game-wide events: queued to the next update in firing order, and reused records keep their payload.
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "framework/event_pool.h"
#include "framework/reference_pool.h"
#include "game/core/common_event.h"
#include "game/core/game_events.h"

namespace Quillory {
namespace {

// Follows game-wide events from Fire through the pool's queue to a subscribed handler. FireCommon
// acquires a record from ReferencePool and queues it, Update delivers it, and this recorder notes
// the type and whether a payload was present. It copies these values instead of keeping the
// record, because a delivered record is reused by later firings.
struct Recorder {
    std::vector<CommonEventType> types;
    std::vector<bool> hadPayload;
    void OnCommon(void*, const framework::GameEventArgs& e) {
        const auto& common = static_cast<const CommonEvent&>(e);
        types.push_back(common.EventType);
        hadPayload.push_back(common.ExtraData.has_value());
    }
};

void FireCommon(framework::EventPool& pool, CommonEventType type, std::any extra = {}) {
    auto* record = framework::ReferencePool::Acquire<CommonEvent>();
    record->EventType = type;
    // An absent payload leaves the field untouched instead of clearing it, so whatever a reused
    // record still holds goes out with the new event.
    if (extra.has_value()) record->ExtraData = std::move(extra);
    pool.Fire(nullptr, record);
}

TEST(CommonEventTest, RecordsReachHandlersInFiringOrderOnTheNextUpdate) {
    framework::EventPool pool;
    Recorder recorder;
    pool.Subscribe(CommonEvent::EventId(), {&recorder, &Recorder::OnCommon});

    FireCommon(pool, CommonEventType::SwitchScene, 3);
    FireCommon(pool, CommonEventType::CoinsSpent);
    EXPECT_TRUE(recorder.types.empty()) << "handlers never run inside Fire";

    pool.Update(0, 0);
    EXPECT_EQ(recorder.types, (std::vector{CommonEventType::SwitchScene, CommonEventType::CoinsSpent}));
    pool.Shutdown();
}

TEST(CommonEventTest, AReusedRecordStillCarriesThePreviousPayload) {
    framework::EventPool pool;
    Recorder recorder;
    pool.Subscribe(CommonEvent::EventId(), {&recorder, &Recorder::OnCommon});

    FireCommon(pool, CommonEventType::SwitchScene, 2);
    // This update delivers the first record and gives it back, which is what lets the next
    // FireCommon acquire the same one.
    pool.Update(0, 0);
    // The firer of GameFormShown sets no payload; the pooled record keeps the old one.
    FireCommon(pool, CommonEventType::GameFormShown);
    pool.Update(0, 0);

    // Asserted first, because the next line reads the second element.
    ASSERT_EQ(recorder.hadPayload.size(), 2u);
    EXPECT_TRUE(recorder.hadPayload[1]);
    pool.Shutdown();
}

TEST(CommonEventTest, EveryRecordClassHasItsOwnId) {
    const std::vector<int> ids{CommonEvent::EventId(),          BurgerCheckOutEvent::EventId(),
                               BurgerDoneEvent::EventId(),      BurgerOutEvent::EventId(),
                               BurgerUpgradeEvent::EventId(),   GiftBoughtEvent::EventId(),
                               ChildEntityShownArgs::EventId(), ConveyorTickEvent::EventId()};
    // Compares each pair once, 28 pairs for 8 ids; two classes sharing an id would receive each
    // other's events.
    for (std::size_t i = 0; i < ids.size(); ++i)
        for (std::size_t j = i + 1; j < ids.size(); ++j) EXPECT_NE(ids[i], ids[j]);
}

}  // namespace
}  // namespace Quillory
