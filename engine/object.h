// Object: the base of GameObject and Component. It carries the instance id and the liveness token that
// engine::Ref<T> checks. Destroy marks an object dead at once (Ref<T> turns empty, lookups skip it, its
// hooks run); its memory is released after the frame's end-of-frame step, so a raw pointer taken in the
// current frame stays safe to dereference until then. Keep a Ref<T> for anything held across frames.
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

namespace detail {
// Shared between an object and every Ref to it; outlives the object.
struct LifeToken {
    bool alive = true;
};
}  // namespace detail

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // False once Destroy was called on it (or on an ancestor object).
    bool IsAlive() const { return m_alive; }
    std::uint64_t InstanceId() const { return m_instanceId; }

    // Destroys a GameObject (with its subtree) or a Component. Null and dead objects are ignored.
    static void Destroy(Object* object);

    const std::shared_ptr<detail::LifeToken>& LifeToken() const { return m_life; }

protected:
    Object();
    // Marks this object dead (idempotent); returns false when it was dead already.
    bool MarkDead();

private:
    std::shared_ptr<detail::LifeToken> m_life;
    std::uint64_t m_instanceId;
    bool m_alive = true;  // the token's value, kept here too so that the many liveness checks stay local
};

// True for a non-null object that is not destroyed. The pointer must still be valid (see above).
inline bool IsAlive(const Object* object) { return object != nullptr && object->IsAlive(); }

}  // namespace engine
