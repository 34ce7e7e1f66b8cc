// A subscriber's table of (event id, handler): one list subscribed when the subscriber starts and
// unsubscribed, entry for entry, when it stops, so the two cannot drift apart.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "framework/event_pool.h"

namespace framework {

using EventSubscription = std::pair<int, EventHandler>;
using EventSubscriptions = std::vector<EventSubscription>;

inline void SubscribeAll(EventPool& pool, std::span<const EventSubscription> subscriptions) {
    for (const auto& [id, handler] : subscriptions) pool.Subscribe(id, handler);
}

inline void UnsubscribeAll(EventPool& pool, std::span<const EventSubscription> subscriptions) {
    for (const auto& [id, handler] : subscriptions) pool.Unsubscribe(id, handler);
}

}  // namespace framework
