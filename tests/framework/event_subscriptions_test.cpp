// A subscriber's table of handlers: subscribed as one, and unsubscribed as one with a table built afresh,
// which removes exactly its own entries.
#include "framework/event_subscriptions.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/log.h"
#include "framework/reference_pool.h"

namespace framework {
namespace {

class FirstEvent : public GameEventArgsOf<FirstEvent> {};
class SecondEvent : public GameEventArgsOf<SecondEvent> {};

struct Subscriber {
    explicit Subscriber(std::string name, std::vector<std::string>* seen) : Name(std::move(name)), Seen(seen) {}
    // Builds a new table on each call. Its handlers equal those of earlier tables because they
    // name the same object and methods, which is why no table has to be kept for unsubscribing.
    EventSubscriptions EventHandlers() {
        return {{FirstEvent::EventId(), {this, &Subscriber::OnFirst}},
                {SecondEvent::EventId(), {this, &Subscriber::OnSecond}}};
    }
    void OnFirst(void*, const GameEventArgs&) { Seen->push_back(Name + " first"); }
    void OnSecond(void*, const GameEventArgs&) { Seen->push_back(Name + " second"); }

    std::string Name;
    // Shared by both subscribers, so the list shows the order of calls across them.
    std::vector<std::string>* Seen;
};

TEST(EventSubscriptions, ATableIsSubscribedAndUnsubscribedAsOneLeavingOtherSubscribersInPlace) {
    LogCapture log;
    EventPool pool;
    std::vector<std::string> seen;
    Subscriber a("a", &seen);
    Subscriber b("b", &seen);
    SubscribeAll(pool, a.EventHandlers());
    SubscribeAll(pool, b.EventHandlers());
    pool.Fire(nullptr, ReferencePool::Acquire<FirstEvent>());
    pool.Fire(nullptr, ReferencePool::Acquire<SecondEvent>());
    pool.Update(0, 0);
    // The events come in the order fired, and within each event the subscribers in the order of
    // subscription.
    EXPECT_EQ(seen, (std::vector<std::string>{"a first", "b first", "a second", "b second"}));

    UnsubscribeAll(pool, a.EventHandlers());
    // Both entries must be gone, while b, with the same methods on another object, still receives
    // its events below.
    for (const auto& [id, handler] : a.EventHandlers()) EXPECT_FALSE(pool.Check(id, handler));
    seen.clear();
    pool.Fire(nullptr, ReferencePool::Acquire<FirstEvent>());
    pool.Fire(nullptr, ReferencePool::Acquire<SecondEvent>());
    pool.Update(0, 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"b first", "b second"}));
    // No subscribe or unsubscribe caused a log line. The front() is evaluated only when the check
    // fails, so it is not called on an empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

}  // namespace
}  // namespace framework
