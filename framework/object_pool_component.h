// The object-pool service: the instance pools of other services (entity groups, closed forms) register
// here, so they can be listed by full name and told to release the objects that are not in use.
#pragma once

#include <string>
#include <vector>

#include "framework/framework_component.h"

namespace framework {

class IObjectPool {
public:
    virtual ~IObjectPool() = default;
    virtual std::string FullName() const = 0;
    // Destroys every pooled object that is not in use.
    virtual void ReleaseAllUnused() = 0;
};

class ObjectPoolComponent : public FrameworkComponent {
public:
    // The pool stays owned by its service, which removes it before destroying it.
    void AddObjectPool(IObjectPool* pool);
    void RemoveObjectPool(IObjectPool* pool);

    // In registration order.
    const std::vector<IObjectPool*>& GetAllObjectPools() const { return m_Pools; }
    void ReleaseAllUnused();

    void Shutdown() override { m_Pools.clear(); }

private:
    std::vector<IObjectPool*> m_Pools;
};

}  // namespace framework
