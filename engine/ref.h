// Ref<T>: a liveness-checked handle to a GameObject or a Component. Get() returns the object while it is
// alive and null once it was destroyed, so code that holds objects across frames asks the handle
// ("does it still exist?") instead of keeping a raw pointer that may dangle.
#pragma once

#include <memory>
#include <type_traits>

#include "engine/object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* object) {        // NOLINT: implicit, so a Ref field can be assigned a pointer
        static_assert(std::is_base_of_v<Object, T>, "Ref<T> needs a GameObject or Component type");
        if (object != nullptr && object->IsAlive()) {
            m_object = object;
            m_life = object->LifeToken();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}  // NOLINT

    // The object while it is alive, else null.
    T* Get() const { return (m_life && m_life->alive) ? m_object : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    void Reset() {
        m_object = nullptr;
        m_life.reset();
    }

    // Equal when both point to the same object or both are empty/dead.
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return static_cast<const Object*>(Get()) == static_cast<const Object*>(o.Get());
    }
    bool operator==(const T* o) const { return Get() == o; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    T* m_object = nullptr;
    std::shared_ptr<detail::LifeToken> m_life;
};

// Ref<T> from any object pointer by dynamic_cast (empty when the type does not match).
template <class T, class U>
Ref<T> RefCast(U* object) {
    return Ref<T>(dynamic_cast<T*>(object));
}

}  // namespace engine
