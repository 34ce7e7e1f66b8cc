// Keeps the framework services, finds them by type and drives them: Update in priority order (ties in
// registration order), Shutdown in the reverse of that order, once.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "framework/framework_component.h"

namespace framework {

class FrameworkRegistry {
public:
    FrameworkRegistry() = default;
    ~FrameworkRegistry();
    FrameworkRegistry(const FrameworkRegistry&) = delete;
    FrameworkRegistry& operator=(const FrameworkRegistry&) = delete;

    // Takes ownership; returns the service for wiring.
    template <class T>
    T& Register(std::unique_ptr<T> component) {
        T& ref = *component;
        Insert(std::move(component));
        return ref;
    }

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return Register(std::make_unique<T>(std::forward<Args>(args)...));
    }

    // The first service (in update order) of type T or derived from T; null when absent.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : m_Components)
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }

    void Update(float elapsed, float realElapsed);
    void Shutdown();
    bool IsShutdown() const { return m_IsShutdown; }

private:
    void Insert(std::unique_ptr<FrameworkComponent> component);

    // Sorted by priority, stable in registration order.
    std::vector<std::unique_ptr<FrameworkComponent>> m_Components;
    // The entries of m_Components in the same order, less those whose Update turned out to do nothing.
    std::vector<FrameworkComponent*> m_Updated;
    bool m_IsShutdown = false;
};

}  // namespace framework
