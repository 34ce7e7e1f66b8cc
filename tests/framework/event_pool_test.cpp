/*
 * Exercises the queue between firing an event and handling it. Fire takes a record acquired from
 * ReferencePool and only queues it; Update then dispatches in order, including what handlers fire
 * meanwhile, and the records go back to the pool. The tests cover changes to the subscriptions
 * from inside a handler, the equality of handlers that unsubscribing depends on, and the cap that
 * ends an endless chain of events.
 */
#include "framework/event_pool.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/log.h"

namespace framework {
namespace {

class NumberEvent : public GameEventArgsOf<NumberEvent> {
public:
    int Number = 0;
};

class TextEvent : public GameEventArgsOf<TextEvent> {
public:
    std::string Text;
};

class EventPoolTest : public ::testing::Test {
protected:
    // Ownership of the record passes to the event pool with Fire. The number is set each time
    // because a reused record still holds its former value.
    void FireNumber(int number, void* sender = nullptr) {
        auto* e = ReferencePool::Acquire<NumberEvent>();
        e->Number = number;
        m_Pool.Fire(sender, e);
    }

    // A subscriber whose handler records what it sees and can run an action on each call.
    struct Listener {
        explicit Listener(std::vector<int>* seen) : Seen(seen) {}
        std::vector<int>* Seen;
        std::vector<void*> Senders;
        std::function<void(int)> OnEvent;
        void Handle(void* sender, const GameEventArgs& e) {
            // Valid because the listeners are subscribed to NumberEvent alone.
            int n = static_cast<const NumberEvent&>(e).Number;
            Seen->push_back(n);
            Senders.push_back(sender);
            if (OnEvent) OnEvent(n);
        }
        // Builds a new handler on each call. It refers to this listener, which must therefore stay
        // alive and in place while subscribed and dispatched to.
        EventHandler Handler() { return EventHandler(this, &Listener::Handle); }
    };

    EventPool m_Pool;
    std::vector<int> m_Seen;
};

TEST_F(EventPoolTest, IdsAreStableAndDistinctPerRecordClass) {
    EXPECT_NE(NumberEvent::EventId(), TextEvent::EventId());
    EXPECT_EQ(NumberEvent::EventId(), NumberEvent().Id());
    EXPECT_EQ(NumberEvent::EventId(), EventIdOf<NumberEvent>());
}

TEST_F(EventPoolTest, FireIsQueuedAndDispatchedInOrderWithSender) {
    Listener listener{&m_Seen};
    m_Pool.Subscribe(NumberEvent::EventId(), listener.Handler());
    int sender = 0;
    FireNumber(1, &sender);
    FireNumber(2);
    auto* text = ReferencePool::Acquire<TextEvent>();
    m_Pool.Fire(&sender, text);  // no subscriber: fine
    EXPECT_TRUE(m_Seen.empty());
    m_Pool.Update(0, 0);
    EXPECT_EQ(m_Seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(listener.Senders, (std::vector<void*>{&sender, nullptr}));
    // The event without a subscriber has left the queue as well.
    EXPECT_EQ(m_Pool.QueuedCount(), 0u);
}

TEST_F(EventPoolTest, EventsFiredDuringDispatchRunInTheSamePassAfterQueuedOnes) {
    Listener listener{&m_Seen};
    // 1 fires 10 and 2 fires 20. Since 2 was already queued, 10 comes after it, and neither 10 nor
    // 20 fires again, so the chain ends.
    listener.OnEvent = [&](int n) {
        if (n < 10) FireNumber(n * 10);
    };
    m_Pool.Subscribe(NumberEvent::EventId(), listener.Handler());
    FireNumber(1);
    FireNumber(2);
    m_Pool.Update(0, 0);
    EXPECT_EQ(m_Seen, (std::vector<int>{1, 2, 10, 20}));
}

TEST_F(EventPoolTest, SubscribeAndUnsubscribeInsideHandlers) {
    Listener first{&m_Seen}, second{&m_Seen}, late{&m_Seen};
    std::vector<int> lateSeen;
    // A list of its own, so that the late listener's calls can be told from the others'.
    late.Seen = &lateSeen;
    // The first handler removes the second before it runs and adds a late one on the first event.
    first.OnEvent = [&](int n) {
        // On event 1 the second handler is removed before its turn and the late one is added but
        // not yet called. Event 2 then reaches the first and the late one.
        if (n == 1) {
            m_Pool.Unsubscribe(NumberEvent::EventId(), second.Handler());
            m_Pool.Subscribe(NumberEvent::EventId(), late.Handler());
        }
    };
    m_Pool.Subscribe(NumberEvent::EventId(), first.Handler());
    m_Pool.Subscribe(NumberEvent::EventId(), second.Handler());
    FireNumber(1);
    FireNumber(2);
    m_Pool.Update(0, 0);
    EXPECT_EQ(m_Seen, (std::vector<int>{1, 2}));  // only the first handler
    EXPECT_EQ(lateSeen, (std::vector<int>{2}));   // the late one from the next event on
}

TEST_F(EventPoolTest, HandlersAreEqualByTargetAndMethod) {
    Listener a{&m_Seen}, b{&m_Seen};
    EXPECT_TRUE(a.Handler() == a.Handler());
    EXPECT_FALSE(a.Handler() == b.Handler());
    static std::vector<int>* freeSeen = &m_Seen;
    // Without a target object the handler wraps a plain function, which can not capture; it
    // reaches the list through the static pointer. The minus sign marks its entries.
    EventHandler freeHandler(
        [](void*, const GameEventArgs& e) { freeSeen->push_back(-static_cast<const NumberEvent&>(e).Number); });
    EXPECT_FALSE(freeHandler == a.Handler());

    m_Pool.Subscribe(NumberEvent::EventId(), a.Handler());
    m_Pool.Subscribe(NumberEvent::EventId(), b.Handler());
    m_Pool.Subscribe(NumberEvent::EventId(), freeHandler);
    // An equal handler built on the spot removes the subscription of a. The one of b stays,
    // although it names the same method.
    m_Pool.Unsubscribe(NumberEvent::EventId(), EventHandler(&a, &Listener::Handle));
    EXPECT_FALSE(m_Pool.Check(NumberEvent::EventId(), a.Handler()));
    FireNumber(3);
    m_Pool.Update(0, 0);
    EXPECT_EQ(m_Seen, (std::vector<int>{3, -3}));
}

TEST_F(EventPoolTest, DuplicateSubscriptionIsRefused) {
    LogCapture log;
    Listener a{&m_Seen};
    m_Pool.Subscribe(NumberEvent::EventId(), a.Handler());
    m_Pool.Subscribe(NumberEvent::EventId(), a.Handler());
    FireNumber(1);
    m_Pool.Update(0, 0);
    // The second subscription was refused, so the one event is handled once and not twice.
    EXPECT_EQ(m_Seen, (std::vector<int>{1}));
    EXPECT_TRUE(log.Contains("ERROR Event handler is already subscribed"));
}

TEST_F(EventPoolTest, RecordsGoBackToThePoolUnclearedAfterDispatch) {
    FireNumber(42);
    auto* fired = ReferencePool::Acquire<NumberEvent>();
    fired->Number = 7;
    m_Pool.Fire(nullptr, fired);
    m_Pool.Update(0, 0);
    auto* reused = ReferencePool::Acquire<NumberEvent>();
    // The record released last is handed out first, here the one with 7. Its number is still
    // there, so whoever acquires a record has to set its fields.
    EXPECT_EQ(reused, fired);
    EXPECT_EQ(reused->Number, 7);
    // Never fired, so it has to be released by hand.
    ReferencePool::Release(reused);
}

TEST_F(EventPoolTest, CapStopsARunawayLoopWithAnError) {
    LogCapture log;
    m_Pool.SetDispatchCap(50);
    Listener looping{&m_Seen};
    looping.OnEvent = [&](int n) { FireNumber(n + 1); };
    m_Pool.Subscribe(NumberEvent::EventId(), looping.Handler());
    FireNumber(0);
    m_Pool.Update(0, 0);
    // The numbers 0 to 49 are handled. Handling 49 queued 50, which is the one event reported as
    // dropped.
    EXPECT_EQ(m_Seen.size(), 50u);
    EXPECT_EQ(m_Pool.QueuedCount(), 0u);
    EXPECT_TRUE(log.Contains("ERROR Event dispatch stopped after 50 events in one update, 1 queued events dropped."));
    // With the leftover dropped, the next update has nothing to dispatch and the loop does not
    // start again.
    m_Pool.Update(0, 0);
    EXPECT_EQ(m_Seen.size(), 50u);
}

}  // namespace
}  // namespace framework
