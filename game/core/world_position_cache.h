// WorldPositionCache: a transform's world position, computed again only when that transform or one of its
// ancestors has changed since the last computation. A world position is a function of the local position,
// rotation and scale along the parent chain and of the chain itself; every change to one of these gives the
// changed transform a new change stamp (engine/transform.h), so while no transform of the chain carries a
// stamp newer than the counter as of the last computation, that computation's answer is the one a new one
// would give, to the bit. The check is inline: the conveyors ask for positions of every plate and part they
// move, several times a frame.
#pragma once

#include <cstdint>

#include "engine/math.h"
#include "engine/transform.h"

namespace Quillory {

// True when the transform or one of its ancestors was changed after the counter stood at `stamp`.
inline bool ChangedSince(const engine::Transform& transform, std::uint64_t stamp) {
    for (const engine::Transform* t = &transform; t != nullptr; t = t->Parent())
        if (t->ChangeStamp() > stamp) return true;
    return false;
}

class WorldPositionCache {
public:
    // transform.Position(), remembered for this transform.
    engine::Vector3 Position(const engine::Transform& transform) {
        if (m_Transform == &transform && !ChangedSince(transform, m_Stamp)) return m_Position;
        return Compute(transform);
    }

private:
    engine::Vector3 Compute(const engine::Transform& transform);

    const engine::Transform* m_Transform = nullptr;
    std::uint64_t m_Stamp = 0;
    engine::Vector3 m_Position;
};

}  // namespace Quillory
