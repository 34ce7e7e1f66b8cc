// A process-wide pool of reusable records by class. Release calls Clear, which does nothing by default,
// so a reused record still holds the fields of its previous use.
#pragma once

#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace framework {

class IReference {
public:
    virtual ~IReference() = default;
    virtual void Clear() {}
};

class ReferencePool {
public:
    // A free record of class T, or a new one when none is free. The caller owns it until Release.
    template <class T>
    static T* Acquire() {
        static_assert(std::is_base_of_v<IReference, T>, "pooled records derive from IReference");
        static std::vector<std::unique_ptr<IReference>>& free = FreeList(typeid(T));
        if (free.empty()) return new T();
        T* record = static_cast<T*>(free.back().release());
        free.pop_back();
        return record;
    }

    // Takes the record back (null is ignored).
    static void Release(IReference* record);

private:
    // The list of the class; its address never changes.
    static std::vector<std::unique_ptr<IReference>>& FreeList(const std::type_info& type);
};

}  // namespace framework
