// The world position computed and remembered with the stamp counter of the moment.
#include "game/core/world_position_cache.h"

namespace Quillory {

engine::Vector3 WorldPositionCache::Compute(const engine::Transform& transform) {
    m_Position = transform.Position();
    m_Transform = &transform;
    m_Stamp = engine::Transform::LatestStamp();
    return m_Position;
}

}  // namespace Quillory
