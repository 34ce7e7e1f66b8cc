// Registration of the pools kept by other services.
#include "framework/object_pool_component.h"

#include <algorithm>

namespace framework {

void ObjectPoolComponent::AddObjectPool(IObjectPool* pool) {
    if (pool && std::find(m_Pools.begin(), m_Pools.end(), pool) == m_Pools.end()) m_Pools.push_back(pool);
}

void ObjectPoolComponent::RemoveObjectPool(IObjectPool* pool) { std::erase(m_Pools, pool); }

void ObjectPoolComponent::ReleaseAllUnused() {
    for (IObjectPool* pool : m_Pools) pool->ReleaseAllUnused();
}

}  // namespace framework
