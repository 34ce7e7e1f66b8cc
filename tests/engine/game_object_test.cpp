// The object tree: Find rules (absolute over active objects, relative seeing inactive children), component
// lookups, and transforms (world values through parents, unrotated levels exactly like rotated ones,
// re-parenting with or without keeping the world position).
#include "engine/game_object.h"

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/transform.h"

namespace {

using engine::Application;
using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

struct Marker : engine::Component {};
struct SpecialMarker : Marker {};

class GameObjectTest : public testing::Test {
protected:
    // Creates the chain of names below parent ("A/B/C") and returns the last object.
    static GameObject* Path(const std::string& path, GameObject* parent = nullptr) {
        GameObject* at = parent;
        for (std::string_view part : engine::detail::SplitPath(path))
            at = GameObject::Create(std::string(part), at ? at->GetTransform() : nullptr);
        return at;
    }
    static void ExpectNear(const Vector3& a, const Vector3& b) {
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.y, b.y, 1e-4f);
        EXPECT_NEAR(a.z, b.z, 1e-4f);
    }

    Application m_app;
};

TEST_F(GameObjectTest, FindSearchesActiveObjectsAndPrefersTheActiveCopy) {
    // Two scene entities under a group root, the previous one hidden but not yet gone, as when the restaurant
    // scene is shown again for a boss challenge.
    GameObject* oldImage = Path("Entities/Scene_1/Background/BackImage");
    GameObject* newImage = Path("Entities/Scene_2/Background/BackImage");
    oldImage->GetTransform()->Parent()->Parent()->GetGameObject()->SetActive(false);
    GameObject* canvas = Path("Canvas");

    struct Case {
        const char* path;
        GameObject* expected;
    };
    const Case cases[] = {
        {"Background/BackImage", newImage},  // path starting below the root
        {"Scene_2/Background/BackImage", newImage},
        {"Scene_1/Background/BackImage", nullptr},  // only inside a hidden subtree
        {"/Entities/Scene_2/Background/BackImage", newImage},
        {"/Background/BackImage", nullptr},  // anchored at a root: no root named Background
        {"Canvas", canvas},
        {"Missing", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(GameObject::Find(c.path), c.expected) << c.path;

    newImage->SetActive(false);
    EXPECT_EQ(GameObject::Find("BackImage"), nullptr) << "an inactive object itself is not found";
    engine::Destroy(canvas);
    EXPECT_EQ(GameObject::Find("Canvas"), nullptr) << "nor a destroyed one";
}

TEST_F(GameObjectTest, RelativeFindSeesInactiveChildren) {
    GameObject* board = Path("Station");
    GameObject* text = Path("Board/Board_BG/Canvas/Text", board);
    GameObject* sibling = Path("Board/Other", board);  // a first "Board" without the path: backtracks
    text->GetTransform()->Parent()->GetGameObject()->SetActive(false);
    Transform* station = board->GetTransform();
    EXPECT_EQ(station->Find("Board/Board_BG/Canvas/Text"), text->GetTransform());
    EXPECT_EQ(station->Find("Board/Other"), sibling->GetTransform());
    EXPECT_EQ(station->Find("Board_BG"), nullptr) << "relative paths start at the direct children";
    EXPECT_EQ(station->Find(""), nullptr);
    EXPECT_EQ(station->Find("//"), nullptr);
    EXPECT_EQ(station->Find("/Board//Other/"), sibling->GetTransform()) << "empty segments are skipped";
}

TEST_F(GameObjectTest, ComponentLookupsRespectInactiveAndStartAncestorsAtTheParent) {
    GameObject* root = Path("Form");
    root->AddComponent<SpecialMarker>();
    GameObject* panel = Path("Panel", root);
    GameObject* hidden = Path("Hidden", panel);
    GameObject* item = Path("Item", panel);
    auto* hiddenMarker = hidden->AddComponent<Marker>();
    auto* itemMarker = item->AddComponent<Marker>();
    hidden->SetActive(false);

    EXPECT_EQ(panel->GetComponentInChildren<Marker>(), itemMarker);
    EXPECT_EQ(panel->GetComponentInChildren<Marker>(true), hiddenMarker);
    EXPECT_EQ(panel->GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(panel->GetComponentsInChildren<Marker>(true), (std::vector<Marker*>{hiddenMarker, itemMarker}));
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 3u) << "self included, derived types match";
    EXPECT_EQ(root->GetComponent<SpecialMarker>(), root->GetComponent<Marker>());
    EXPECT_EQ(item->GetComponent<SpecialMarker>(), nullptr);

    EXPECT_EQ(item->GetComponentInAncestors<SpecialMarker>(), root->GetComponent<SpecialMarker>());
    EXPECT_EQ(item->GetComponentInAncestors<Marker>(), root->GetComponent<Marker>()) << "own marker skipped";
    EXPECT_EQ(item->GetComponentInParent<Marker>(), itemMarker) << "GetComponentInParent starts at itself";
    EXPECT_EQ(root->GetComponentInAncestors<Marker>(), nullptr);
}

TEST_F(GameObjectTest, WorldValuesComposeThroughParents) {
    GameObject* parent = Path("Parent");
    GameObject* child = Path("Child", parent);
    Transform* p = parent->GetTransform();
    Transform* c = child->GetTransform();
    p->SetPosition({1, 2, 0});
    p->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    p->SetLocalScale({2, 2, 1});
    c->SetLocalPosition({1, 0, 0});
    ExpectNear(c->Position(), {1, 4, 0});  // (1,0) scaled to (2,0), turned to (0,2), moved by (1,2)
    EXPECT_NEAR(c->EulerAngles().z, 90.0f, 1e-3f);
    ExpectNear(c->LossyScale(), {2, 2, 1});

    c->SetPosition({1, 2, -1});  // the parent's origin, moved back in z
    ExpectNear(c->LocalPosition(), {0, 0, -1});
    ExpectNear(c->Position(), {1, 2, -1});
}

// Unrotated levels skip the rotation's arithmetic; the answers must stay those of the full formula, bit for
// bit, including the sign of zeros and what infinities and NaNs turn into.
TEST_F(GameObjectTest, UnrotatedLevelsComposeBitForBitLikeTheFullRotation) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const auto bits = [](const Vector3& v) {
        return std::array{std::bit_cast<std::uint32_t>(v.x), std::bit_cast<std::uint32_t>(v.y),
                          std::bit_cast<std::uint32_t>(v.z)};
    };
    const Quaternion rotations[] = {{0, 0, 0, 1}, {-0.0f, 0, -0.0f, 1}, {0, 0, 0, -1}, {0, 0, 0, inf}};
    const Vector3 points[] = {{1.5f, -2, 0}, {-0.0f, 3, -0.0f}, {0, -0.0f, 0}, {inf, 1, 0}, {nan, 0, 1}};
    Transform* t = Path("Level")->GetTransform();
    t->SetLocalScale({1, 1, 1});
    for (const Quaternion& q : rotations) {
        t->SetLocalRotation(q);
        for (const Vector3& local : {Vector3{0, 0, 0}, Vector3{-0.0f, -0.0f, -0.0f}}) {
            t->SetLocalPosition(local);
            for (const Vector3& p : points) {
                SCOPED_TRACE(testing::Message() << "q.w=" << q.w << " p=(" << p.x << "," << p.y << "," << p.z << ")");
                EXPECT_EQ(bits(t->TransformPoint(p)), bits(local + q * p));
                const Vector3 inverse = Quaternion::Inverse(q) * (p - local);
                EXPECT_EQ(bits(t->InverseTransformPoint(p)), bits(inverse));
            }
        }
    }
}

// Levels at the origin, unrotated and of scale 1 pass plain points on untouched; everything else, and what a
// point that is not plain turns into, must stay the full formula's, level by level and bit for bit.
TEST_F(GameObjectTest, IdentityLevelsComposeBitForBitLikeTheFullFormula) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const auto bits = [](const Vector3& v) {
        return std::array{std::bit_cast<std::uint32_t>(v.x), std::bit_cast<std::uint32_t>(v.y),
                          std::bit_cast<std::uint32_t>(v.z)};
    };
    const auto forward = [](const Transform* t, Vector3 p) {
        for (; t != nullptr; t = t->Parent())
            p = t->LocalPosition() + t->LocalRotation() * Vector3::Scale(t->LocalScale(), p);
        return p;
    };
    std::function<Vector3(const Transform*, Vector3)> inverse = [&](const Transform* t, Vector3 p) {
        if (t->Parent() != nullptr) p = inverse(t->Parent(), p);
        const Vector3 v = Quaternion::Inverse(t->LocalRotation()) * (p - t->LocalPosition());
        return Vector3{v.x / t->LocalScale().x, v.y / t->LocalScale().y, v.z / t->LocalScale().z};
    };
    // Root and leaf stay identity levels; the middle one is set as listed. A position of -0, a negative
    // scale and the extreme scales turn plain points into negative zeros and infinities between identity
    // levels, one way or the other.
    struct Middle {
        Vector3 position, scale;
    };
    const Middle middles[] = {{{0, 0, 0}, {1, 1, 1}},    {{-0.0f, 0, 0}, {1, 1, 1}}, {{2, -3, 0}, {1, 1, 1}},
                              {{0, 0, 0}, {2, 0.5f, 1}}, {{0, 0, 0}, {-1, 1, 1}},    {{0, 0, 0}, {1e-30f, 1, 1}},
                              {{0, 0, 0}, {1e30f, 1, 1}}};
    const Vector3 points[] = {{1.5f, -2, 0}, {0, 0, 0},   {-0.0f, 3, -0.0f},
                              {inf, 1, 0},   {nan, 0, 1}, {1e20f, -1e20f, 0}};
    GameObject* root = Path("Root");
    GameObject* middle = Path("Middle", root);
    Transform* leaf = Path("Leaf", middle)->GetTransform();
    for (const Middle& m : middles) {
        middle->GetTransform()->SetLocalPosition(m.position);
        middle->GetTransform()->SetLocalScale(m.scale);
        for (const Vector3& p : points) {
            SCOPED_TRACE(testing::Message() << "middle at " << m.position.x << " scaled " << m.scale.x << ", p=(" << p.x
                                            << "," << p.y << "," << p.z << ")");
            EXPECT_EQ(bits(leaf->TransformPoint(p)), bits(forward(leaf, p)));
            EXPECT_EQ(bits(leaf->InverseTransformPoint(p)), bits(inverse(leaf, p)));
        }
    }
}

// Every local setter keeps the identity shortcut true: a level leaving the origin, the unit scale or the
// unrotated state moves the world points below it at once.
TEST_F(GameObjectTest, ChangingAnIdentityLevelMovesTheWorldBelowIt) {
    GameObject* parent = Path("Parent");
    Transform* p = parent->GetTransform();
    Transform* c = Path("Child", parent)->GetTransform();
    c->SetLocalPosition({1, 0, 0});
    struct Change {
        std::function<void()> apply;
        Vector3 childAt;
    };
    const Change changes[] = {
        {[&] { p->SetLocalPosition(Vector3(0, 3, 0)); }, {1, 3, 0}},
        {[&] { p->SetLocalScale(Vector3(2, 2, 1)); }, {2, 0, 0}},
        {[&] { p->SetLocalRotation(Quaternion::Euler(0, 0, 90)); }, {0, 1, 0}},
        {[&] { p->SetLocalEulerAngles(Vector3(0, 0, 180)); }, {-1, 0, 0}},
        {[&] { p->SetPosition(Vector3(0, -1, 0)); }, {1, -1, 0}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(testing::Message() << "child at " << change.childAt.x << "," << change.childAt.y);
        p->SetLocalPosition({0, 0, 0});
        p->SetLocalRotation(Quaternion::Identity());
        p->SetLocalScale({1, 1, 1});
        ExpectNear(c->Position(), {1, 0, 0});
        change.apply();
        ExpectNear(c->Position(), change.childAt);
        ExpectNear(p->InverseTransformPoint(c->Position()), {1, 0, 0});
    }
}

// World points go through every level in order, also in a chain deeper than the walk's own buffer.
TEST_F(GameObjectTest, DeepChainsConvertPointsLevelByLevel) {
    std::function<Vector3(const Transform*, Vector3)> inverse = [&](const Transform* t, Vector3 p) {
        if (t->Parent() != nullptr) p = inverse(t->Parent(), p);
        const Vector3 v = Quaternion::Inverse(t->LocalRotation()) * (p - t->LocalPosition());
        return Vector3{v.x / t->LocalScale().x, v.y / t->LocalScale().y, v.z / t->LocalScale().z};
    };
    GameObject* level = nullptr;
    for (int i = 0; i < 45; ++i) {
        level = Path("L", level);
        Transform* t = level->GetTransform();
        t->SetLocalPosition({0.5f * i, -0.25f * i, 0});
        if (i % 3 == 0) t->SetLocalRotation(Quaternion::Euler(0, 0, 7.0f * i));
        if (i % 4 == 0) t->SetLocalScale({1.1f, 0.9f, 1});
    }
    const Transform* deepest = level->GetTransform();
    const Vector3 world{3.0f, -7.5f, 2.0f};
    const Vector3 local = deepest->InverseTransformPoint(world);
    const Vector3 expected = inverse(deepest, world);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(local.x), std::bit_cast<std::uint32_t>(expected.x));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(local.y), std::bit_cast<std::uint32_t>(expected.y));
    ExpectNear(deepest->TransformPoint(local), world);
}

TEST_F(GameObjectTest, SetParentKeepsTheWorldPositionOrTheLocalOne) {
    GameObject* a = Path("A");
    a->GetTransform()->SetPosition({5, 0, 0});
    GameObject* b = Path("B");
    b->GetTransform()->SetPosition({1, 1, 0});

    b->GetTransform()->SetParent(a->GetTransform(), true);
    ExpectNear(b->GetTransform()->Position(), {1, 1, 0});
    ExpectNear(b->GetTransform()->LocalPosition(), {-4, 1, 0});

    b->GetTransform()->SetParent(nullptr, false);
    ExpectNear(b->GetTransform()->Position(), {-4, 1, 0});
    EXPECT_EQ(m_app.GetWorld().Roots().size(), 2u);

    a->GetTransform()->SetParent(b->GetTransform());
    b->GetTransform()->SetParent(a->GetTransform());  // would make a cycle: ignored
    EXPECT_EQ(b->GetTransform()->Parent(), nullptr);
    EXPECT_EQ(b->GetTransform()->ChildCount(), 1);
    EXPECT_EQ(b->GetTransform()->GetChild(0), a->GetTransform());
    EXPECT_EQ(b->GetTransform()->GetChild(1), nullptr);
}

TEST_F(GameObjectTest, ReparentingUnderAnInactiveParentDisablesTheChild) {
    struct Counter : engine::Component {
        int enables = 0, disables = 0;
        void OnEnable() override { ++enables; }
        void OnDisable() override { ++disables; }
    };
    GameObject* hiddenGroup = Path("Pool");
    hiddenGroup->SetActive(false);
    auto* counter = Path("Effect")->AddComponent<Counter>();
    counter->GetTransform()->SetParent(hiddenGroup->GetTransform());
    EXPECT_EQ(counter->disables, 1);
    counter->GetTransform()->SetParent(nullptr);
    EXPECT_EQ(counter->enables, 2);
}

}  // namespace
