// The event pool: handlers subscribed by event id; records fired with a sender are queued and dispatched
// in the framework update in firing order, then returned to the reference pool. Events fired by a handler
// run in the same pass after those already queued; a per-update cap stops a runaway loop.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <deque>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/framework_component.h"
#include "framework/game_event_args.h"

namespace framework {

// A handler of (sender, record). Made from a target object and a member function, or from a free function;
// two handlers are equal when they name the same target and the same function, so the handler given to
// Unsubscribe may be a fresh one.
class EventHandler {
public:
    using FreeFunction = void (*)(void* sender, const GameEventArgs& e);

    template <class C>
    EventHandler(C* target, void (C::*method)(void* sender, const GameEventArgs& e))
        : m_Target(target), m_Class(typeid(C)), m_Invoke(&InvokeMember<C>) {
        static_assert(sizeof(method) <= sizeof(m_Method), "member function pointer too large");
        std::memcpy(m_Method.data(), &method, sizeof(method));
    }

    EventHandler(FreeFunction function) : m_Class(typeid(void)), m_Free(function), m_Invoke(&InvokeFree) {}

    void operator()(void* sender, const GameEventArgs& e) const { m_Invoke(*this, sender, e); }

    friend bool operator==(const EventHandler& a, const EventHandler& b) {
        return a.m_Target == b.m_Target && a.m_Class == b.m_Class && a.m_Free == b.m_Free && a.m_Method == b.m_Method;
    }

private:
    using Invoker = void (*)(const EventHandler&, void*, const GameEventArgs&);

    template <class C>
    static void InvokeMember(const EventHandler& self, void* sender, const GameEventArgs& e) {
        void (C::*method)(void*, const GameEventArgs&);
        std::memcpy(&method, self.m_Method.data(), sizeof(method));
        (static_cast<C*>(self.m_Target)->*method)(sender, e);
    }
    static void InvokeFree(const EventHandler& self, void* sender, const GameEventArgs& e) { self.m_Free(sender, e); }

    void* m_Target = nullptr;
    std::type_index m_Class;
    std::array<unsigned char, 2 * sizeof(void*)> m_Method{};
    FreeFunction m_Free = nullptr;
    Invoker m_Invoke;
};

class EventPool : public FrameworkComponent {
public:
    static constexpr std::size_t DefaultDispatchCap = 10000;

    EventPool() : FrameworkComponent(UpdatePriority::Event) {}
    ~EventPool() override { DropQueued(); }

    // An equal handler already subscribed to the id is refused with an error.
    void Subscribe(int id, const EventHandler& handler);
    // Takes effect at once, also during dispatch: the handler is not called again.
    void Unsubscribe(int id, const EventHandler& handler);
    bool Check(int id, const EventHandler& handler) const;

    // Queues the record (taken from the reference pool); it is dispatched in a later update and released.
    void Fire(void* sender, GameEventArgs* record);

    // Number of records dispatched per update before the rest are dropped with an error.
    void SetDispatchCap(std::size_t cap) { m_DispatchCap = cap; }
    std::size_t QueuedCount() const { return m_Queue.size(); }

    void Update(float elapsed, float realElapsed) override;
    void Shutdown() override;

private:
    struct Subscription {
        EventHandler Handler;
        bool Removed = false;
    };
    struct Queued {
        void* Sender;
        GameEventArgs* Record;
    };

    void Dispatch(const Queued& event);
    void DropQueued();

    std::unordered_map<int, std::vector<Subscription>> m_Handlers;
    std::deque<Queued> m_Queue;
    std::size_t m_DispatchCap = DefaultDispatchCap;
    bool m_Dispatching = false;
    bool m_HasRemoved = false;
    bool m_IsShutdown = false;
};

}  // namespace framework
