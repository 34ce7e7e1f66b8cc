// Free lists of the reference pool, one per record class.
#include "framework/reference_pool.h"

#include <typeindex>

namespace framework {

std::vector<std::unique_ptr<IReference>>& ReferencePool::FreeList(const std::type_info& type) {
    using List = std::vector<std::unique_ptr<IReference>>;
    static std::unordered_map<std::type_index, List> lists;
    // Each list by the address of a type's identity object as well, which hashes without reading the name.
    static std::unordered_map<const std::type_info*, List*> byAddress;
    auto [found, added] = byAddress.try_emplace(&type, nullptr);
    if (added) found->second = &lists[std::type_index(type)];
    return *found->second;
}

void ReferencePool::Release(IReference* record) {
    if (record == nullptr) return;
    record->Clear();
    FreeList(typeid(*record)).emplace_back(record);
}

}  // namespace framework
