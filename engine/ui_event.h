// UiEvent<Args...>: the listener list behind button clicks, toggle and slider changes and the start and
// completion events of tweens. Listeners run in the order they were added. A listener added as
// (object, method) can later be removed by the same pair, since two such pairs compare equal by target
// and method; a plain callable can only be removed together with all others.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent {
public:
    void AddListener(std::function<void(Args...)> callback) { m_listeners.push_back({std::move(callback), nullptr}); }

    template <class T>
    void AddListener(T* target, void (T::*method)(Args...)) {
        m_listeners.push_back({[target, method](Args... args) { (target->*method)(args...); },
                               std::make_shared<const MethodKey<T>>(target, method)});
    }

    // Removes every listener added as this (target, method) pair.
    template <class T>
    void RemoveListener(T* target, void (T::*method)(Args...)) {
        const MethodKey<T> key(target, method);
        std::erase_if(m_listeners, [&](const Listener& l) { return l.key && l.key->Equals(key); });
    }

    void RemoveAllListeners() { m_listeners.clear(); }
    int ListenerCount() const { return static_cast<int>(m_listeners.size()); }

    // Calls the listeners present when the call starts; listeners may add or remove listeners meanwhile.
    void Invoke(Args... args) const {
        const std::vector<Listener> snapshot = m_listeners;
        for (const Listener& l : snapshot) l.callback(args...);
    }

private:
    struct Key {
        virtual ~Key() = default;
        virtual bool Equals(const Key& other) const = 0;
    };
    template <class T>
    struct MethodKey final : Key {
        MethodKey(T* t, void (T::*m)(Args...)) : target(t), method(m) {}
        bool Equals(const Key& other) const override {
            const auto* o = dynamic_cast<const MethodKey*>(&other);
            return o != nullptr && o->target == target && o->method == method;
        }
        T* target;
        void (T::*method)(Args...);
    };
    struct Listener {
        std::function<void(Args...)> callback;
        std::shared_ptr<const Key> key;
    };

    std::vector<Listener> m_listeners;
};

}  // namespace engine
