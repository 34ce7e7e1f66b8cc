// The stamp walk up the parent chain and the remembered world position.
#include "game/core/world_position_cache.h"

#include "engine/transform.h"

namespace Quillory {

bool ChangedSince(const engine::Transform& transform, std::uint64_t stamp) {
    for (const engine::Transform* t = &transform; t != nullptr; t = t->Parent())
        if (t->ChangeStamp() > stamp) return true;
    return false;
}

engine::Vector3 WorldPositionCache::Position(const engine::Transform& transform) {
    if (m_Transform != &transform || ChangedSince(transform, m_Stamp)) {
        m_Position = transform.Position();
        m_Transform = &transform;
        m_Stamp = engine::Transform::LatestStamp();
    }
    return m_Position;
}

}  // namespace Quillory
