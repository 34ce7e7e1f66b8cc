// The remembered world position answers what Transform::Position answers, to the bit, after every kind of
// change to the transform or to one of its ancestors; changes elsewhere leave the chain unchanged.
#include "game/core/world_position_cache.h"

#include <cstring>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/transform.h"

namespace Quillory {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// Compares a cached world position with a freshly computed one while a three-level hierarchy is
// moved, turned, scaled and re-parented. The comparison is by bytes because the cache must repeat
// the transform's own result exactly; a tolerance would hide a different order of calculation, and
// == would treat 0 and -0 as equal. The last test checks the stamps by which a change along the
// chain is noticed.
bool SameBits(const Vector3& a, const Vector3& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// root > middle > leaf, each with a rotation, a scale and an offset of its own; a second root to move to.
class WorldPositionCacheTest : public ::testing::Test {
protected:
    WorldPositionCacheTest() {
        // Parents are set before the local values, so each offset below is given relative to its
        // final parent.
        m_Middle->GetTransform()->SetParent(m_Root->GetTransform(), false);
        m_Leaf->GetTransform()->SetParent(m_Middle->GetTransform(), false);
        m_Root->GetTransform()->SetLocalPosition({1.5f, -2.25f, 0.5f});
        m_Root->GetTransform()->SetLocalRotation(Quaternion::Euler(0, 0, 33));
        m_Middle->GetTransform()->SetLocalPosition({0.3f, 0.7f, 0});
        m_Middle->GetTransform()->SetLocalScale({0.9f, 1.1f, 1});
        m_Leaf->GetTransform()->SetLocalPosition({-0.45f, 0.125f, 0});
        m_Other->GetTransform()->SetLocalPosition({7, 3, 0});
    }

    // Declared first, so the application exists before the initializers below create objects and
    // is destroyed after the pointers to them.
    engine::Application m_App;
    GameObject* m_Root = GameObject::Create("Root");
    GameObject* m_Middle = GameObject::Create("Middle");
    GameObject* m_Leaf = GameObject::Create("Leaf");
    GameObject* m_Other = GameObject::Create("Other");
};

TEST_F(WorldPositionCacheTest, EveryChangeAlongTheChainIsSeen) {
    // The changes add up, as none is undone, so their order matters. Root has to turn and move
    // while it is still an ancestor of the leaf; after the parent goes to Other, changing Root
    // would no longer reach the leaf until the last case attaches it there directly.
    const struct {
        std::string Change;
        std::function<void()> Apply;
    } cases[] = {
        {"the leaf moves", [this] { m_Leaf->GetTransform()->SetLocalPosition(Vector3(0.2f, 0.1f, 0)); }},
        {"the parent moves", [this] { m_Middle->GetTransform()->SetLocalPosition(Vector3(-1, 2, 0)); }},
        {"the parent is scaled", [this] { m_Middle->GetTransform()->SetLocalScale(Vector3(1.3f, 0.6f, 1)); }},
        {"the root turns", [this] { m_Root->GetTransform()->SetLocalRotation(Quaternion::Euler(0, 0, -71)); }},
        {"the root moves", [this] { m_Root->GetTransform()->SetLocalPosition(Vector3(-4, 0.5f, 0)); }},
        {"the parent moves to another root",
         [this] { m_Middle->GetTransform()->SetParent(m_Other->GetTransform(), false); }},
        {"the leaf moves to the root", [this] { m_Leaf->GetTransform()->SetParent(m_Root->GetTransform(), false); }},
    };
    WorldPositionCache cache;
    const engine::Transform& leaf = *m_Leaf->GetTransform();
    // Fills the cache before the first change, so that every later read starts from a remembered
    // answer that has gone stale.
    EXPECT_TRUE(SameBits(cache.Position(leaf), leaf.Position()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Change);
        const Vector3 before = leaf.Position();
        c.Apply();
        // Makes sure the change really moved the leaf; otherwise a cache that never refreshed
        // would pass the next check.
        EXPECT_FALSE(SameBits(leaf.Position(), before));
        EXPECT_TRUE(SameBits(cache.Position(leaf), leaf.Position()));
    }
}

TEST_F(WorldPositionCacheTest, OneCacheReadForAnotherTransformAnswersForThatOne) {
    WorldPositionCache cache;
    EXPECT_TRUE(SameBits(cache.Position(*m_Leaf->GetTransform()), m_Leaf->GetTransform()->Position()));
    EXPECT_TRUE(SameBits(cache.Position(*m_Middle->GetTransform()), m_Middle->GetTransform()->Position()));
    // Going back to the leaf shows that the answer for Middle has not stayed behind.
    EXPECT_TRUE(SameBits(cache.Position(*m_Leaf->GetTransform()), m_Leaf->GetTransform()->Position()));
}

TEST_F(WorldPositionCacheTest, AChangeElsewhereOrToTheSameValueChangesNothingAlongTheChain) {
    const std::uint64_t stamp = engine::Transform::LatestStamp();
    m_Other->GetTransform()->SetLocalPosition({-7, 1, 0});
    // Writing the value already held must not count as a change, or needless writes would force
    // recalculation.
    m_Leaf->GetTransform()->SetLocalPosition(m_Leaf->GetTransform()->LocalPosition());
    EXPECT_FALSE(ChangedSince(*m_Leaf->GetTransform(), stamp));
    // Root is two levels above the leaf, so the check has to walk the whole chain and not stop at
    // the parent.
    m_Root->GetTransform()->SetLocalScale({2, 2, 1});
    EXPECT_TRUE(ChangedSince(*m_Leaf->GetTransform(), stamp));
}

}  // namespace
}  // namespace Quillory
