/*
 * Checks that the component lists a registered pool once and passes a release on to the pools
 * still registered. The pools live in the test and are registered by pointer.
 */
#include "framework/object_pool_component.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace framework {
namespace {

class CountingPool : public IObjectPool {
public:
    explicit CountingPool(std::string name) : m_Name(std::move(name)) {}
    std::string FullName() const override { return m_Name; }
    void ReleaseAllUnused() override { ++Releases; }
    int Releases = 0;

private:
    std::string m_Name;
};

TEST(ObjectPoolComponentTest, ListsRegisteredPoolsAndReleasesTheirUnusedObjects) {
    ObjectPoolComponent pools;
    CountingPool entities("Entity Instance Pool (Customer)"), forms("UI Instance Pool");
    pools.AddObjectPool(&entities);
    pools.AddObjectPool(&forms);
    // Adding the same pool again changes nothing: the list keeps two entries.
    pools.AddObjectPool(&forms);
    ASSERT_EQ(pools.GetAllObjectPools().size(), 2u);
    for (IObjectPool* pool : pools.GetAllObjectPools())
        if (pool->FullName().find("UI") != std::string::npos) pool->ReleaseAllUnused();
    EXPECT_EQ(forms.Releases, 1);
    EXPECT_EQ(entities.Releases, 0);

    pools.RemoveObjectPool(&entities);
    pools.ReleaseAllUnused();
    // One release came from the loop and one from the component; the entity pool was removed
    // before the second.
    EXPECT_EQ(forms.Releases, 2);
    EXPECT_EQ(entities.Releases, 0);
}

}  // namespace
}  // namespace framework
