// Subscription bookkeeping and the queued dispatch of the event pool.
#include "framework/event_pool.h"

#include <algorithm>

#include "framework/log.h"

namespace framework {

void EventPool::Subscribe(int id, const EventHandler& handler) {
    if (Check(id, handler)) {
        Log::Error("Event handler is already subscribed to event id '{0}'.", id);
        return;
    }
    m_Handlers[id].push_back({handler});
}

void EventPool::Unsubscribe(int id, const EventHandler& handler) {
    auto list = m_Handlers.find(id);
    if (list != m_Handlers.end()) {
        for (auto it = list->second.begin(); it != list->second.end(); ++it) {
            if (it->Removed || !(it->Handler == handler)) continue;
            // While dispatching, entries stay in place (the dispatch walks them by index) and are erased after.
            if (m_Dispatching) {
                it->Removed = true;
                m_HasRemoved = true;
            } else {
                list->second.erase(it);
            }
            return;
        }
    }
    Log::Warning("Event handler is not subscribed to event id '{0}'.", id);
}

bool EventPool::Check(int id, const EventHandler& handler) const {
    auto list = m_Handlers.find(id);
    if (list == m_Handlers.end()) return false;
    return std::any_of(list->second.begin(), list->second.end(),
                       [&](const Subscription& s) { return !s.Removed && s.Handler == handler; });
}

void EventPool::Fire(void* sender, GameEventArgs* record) {
    if (record == nullptr) {
        Log::Error("Fire needs an event record.");
        return;
    }
    if (m_IsShutdown) {
        ReferencePool::Release(record);
        return;
    }
    m_Queue.push_back({sender, record});
}

void EventPool::Update(float, float) {
    std::size_t dispatched = 0;
    while (!m_Queue.empty()) {
        if (dispatched == m_DispatchCap) {
            Log::Error("Event dispatch stopped after {0} events in one update, {1} queued events dropped.", dispatched,
                       m_Queue.size());
            DropQueued();
            break;
        }
        Queued event = m_Queue.front();
        m_Queue.pop_front();
        Dispatch(event);
        ReferencePool::Release(event.Record);
        ++dispatched;
    }
}

void EventPool::Dispatch(const Queued& event) {
    auto list = m_Handlers.find(event.Record->Id());
    if (list == m_Handlers.end()) return;
    m_Dispatching = true;
    // Handlers subscribed by a handler of this event get the next events, not this one. The map node
    // stays put while handlers subscribe to other ids, so the reference to the list remains valid.
    std::vector<Subscription>& subscriptions = list->second;
    const std::size_t count = subscriptions.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (subscriptions[i].Removed) continue;
        EventHandler handler = subscriptions[i].Handler;
        handler(event.Sender, *event.Record);
    }
    m_Dispatching = false;
    if (m_HasRemoved) {
        m_HasRemoved = false;
        for (auto& [id, entries] : m_Handlers) std::erase_if(entries, [](const Subscription& s) { return s.Removed; });
    }
}

void EventPool::DropQueued() {
    for (const Queued& event : m_Queue) ReferencePool::Release(event.Record);
    m_Queue.clear();
}

void EventPool::Shutdown() {
    m_IsShutdown = true;
    DropQueued();
    m_Handlers.clear();
}

}  // namespace framework
