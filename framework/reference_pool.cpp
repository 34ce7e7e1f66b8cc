// Free lists of the reference pool, one per record class.
#include "framework/reference_pool.h"

namespace framework {

std::vector<std::unique_ptr<IReference>>& ReferencePool::FreeList(std::type_index type) {
    static std::unordered_map<std::type_index, std::vector<std::unique_ptr<IReference>>> lists;
    return lists[type];
}

void ReferencePool::Release(IReference* record) {
    if (record == nullptr) return;
    record->Clear();
    FreeList(typeid(*record)).emplace_back(record);
}

}  // namespace framework
