// Update and shutdown order of the framework services.
#include "framework/framework_registry.h"

#include <algorithm>

namespace framework {

// Owns the services and drives them through two lists in the same priority order. Update walks
// m_Updated forwards, while Shutdown walks the full m_Components backwards, so services without an
// update are still shut down.
FrameworkRegistry::~FrameworkRegistry() { Shutdown(); }

void FrameworkRegistry::Insert(std::unique_ptr<FrameworkComponent> component) {
    // upper_bound places a service after those of equal priority: adding 100 to 0, 100, 300 gives
    // index 2.
    auto at = std::upper_bound(m_Components.begin(), m_Components.end(), component->Priority(),
                               [](int priority, const auto& c) { return priority < c->Priority(); });
    FrameworkComponent* added = component.get();
    m_Updated.insert(
        std::upper_bound(m_Updated.begin(), m_Updated.end(), added->Priority(),
                         [](int priority, const FrameworkComponent* c) { return priority < c->Priority(); }),
        added);
    m_Components.insert(at, std::move(component));
}

void FrameworkRegistry::Update(float elapsed, float realElapsed) {
    if (m_IsShutdown) return;
    bool dropped = false;
    for (FrameworkComponent* component : m_Updated) {
        if (component->HasUpdate())
            component->Update(elapsed, realElapsed);
        else
            dropped = true;
    }
    // Erasing waits until the loop ends, since it would invalidate the iteration.
    if (dropped) std::erase_if(m_Updated, [](const FrameworkComponent* c) { return !c->HasUpdate(); });
}

void FrameworkRegistry::Shutdown() {
    if (m_IsShutdown) return;
    // Set before the loop, so a service calling back into Update or Shutdown returns at once.
    m_IsShutdown = true;
    for (auto it = m_Components.rbegin(); it != m_Components.rend(); ++it) (*it)->Shutdown();
}

}  // namespace framework
