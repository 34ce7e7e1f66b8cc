// Transform: world/local conversions along the parent chain, re-parenting and relative find.
#include "engine/transform.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/game_object.h"
#include "engine/rect_transform.h"
#include "engine/ui_layout_group.h"
#include "engine/world.h"

namespace engine {

std::vector<std::string_view> detail::SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (end > start) parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

namespace {
float SafeDivide(float v, float by) { return by != 0.0f ? v / by : 0.0f; }

// Finite and without negative zeros: the points the shortcuts below may pass on unchanged. The tests are on
// the bits, without branches.
bool Plain(const Vector3& v) {
    constexpr std::uint32_t kExponent = 0x7f800000u, kNegativeZero = 0x80000000u;
    const auto x = std::bit_cast<std::uint32_t>(v.x), y = std::bit_cast<std::uint32_t>(v.y),
               z = std::bit_cast<std::uint32_t>(v.z);
    return ((x & kExponent) != kExponent) & ((y & kExponent) != kExponent) & ((z & kExponent) != kExponent) &
           (x != kNegativeZero) & (y != kNegativeZero) & (z != kNegativeZero);
}

// `q * v` for a level's rotation, skipping the arithmetic where it provably gives `v` bit for bit. A rotation
// with a zero vector part (and a finite w) only adds signed zeros to each component, which changes nothing
// but a negative zero's sign, so the shortcut needs v plain (a zero times an infinity would give a NaN).
Vector3 Rotate(bool unrotated, const Quaternion& q, const Vector3& v) { return unrotated && Plain(v) ? v : q * v; }

// The descendant at `rest` below `from` ("A/B", empty segments skipped), trying every child of a matching
// name in turn.
Transform* FindPath(const Transform* from, std::string_view rest) {
    while (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
    if (rest.empty()) return const_cast<Transform*>(from);
    const std::size_t end = rest.find('/');
    const std::string_view part = rest.substr(0, end);
    const std::string_view after = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    for (int c = 0; c < from->ChildCount(); ++c) {
        Transform* child = from->GetChild(c);
        if (!child->GetGameObject()->IsAlive() || child->GetGameObject()->Name() != part) continue;
        if (Transform* found = FindPath(child, after)) return found;
    }
    return nullptr;
}
}  // namespace

// An identity level (m_identity) leaves a plain point as it is, bit for bit, both ways: the scale's 1 keeps
// every finite value, the rotation keeps a plain one (see Rotate), and adding or taking away a +0 keeps
// any value but a negative zero. What comes out is the same plain point, so a run of such levels is
// skipped at once. Most levels of the game's trees are identity levels (containers at the origin).
Vector3 Transform::TransformPoint(const Vector3& p) const {
    Vector3 point = p;
    for (const Transform* t = this; t != nullptr;) {
        if (t->m_identity && Plain(point)) {
            do t = t->m_parent;
            while (t != nullptr && t->m_identity);
            continue;
        }
        point = t->m_localPosition + Rotate(t->m_unrotated, t->m_localRotation, Vector3::Scale(t->m_localScale, point));
        t = t->m_parent;
    }
    return point;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    const Transform* level = this;  // a chain of identity levels alone, the usual case: see TransformPoint
    while (level != nullptr && level->m_identity) level = level->m_parent;
    if (level == nullptr && Plain(world)) return world;
    // From the root down: the chain is gathered first (a chain deeper than the buffer starts from the rest
    // of it, handled the same way).
    constexpr int kDepth = 32;
    const Transform* chain[kDepth];
    int depth = 0;
    for (const Transform* t = this; t != nullptr && depth < kDepth; t = t->m_parent) chain[depth++] = t;
    const Transform* above = chain[depth - 1]->m_parent;
    Vector3 point = above != nullptr ? above->InverseTransformPoint(world) : world;
    while (depth-- > 0) {
        if (chain[depth]->m_identity && Plain(point)) {  // identity levels: see TransformPoint
            while (depth > 0 && chain[depth - 1]->m_identity) --depth;
            continue;
        }
        const Transform& t = *chain[depth];
        const Vector3 v = Rotate(t.m_unrotated, Quaternion::Inverse(t.m_localRotation), point - t.m_localPosition);
        point = {SafeDivide(v.x, t.m_localScale.x), SafeDivide(v.y, t.m_localScale.y),
                 SafeDivide(v.z, t.m_localScale.z)};
    }
    return point;
}

void Transform::WakeLayoutGroups() const {
    if (m_layoutWatched) LayoutGroup::Wake(*m_gameObject);
    if (m_parent != nullptr && m_parent->m_layoutWatched) LayoutGroup::Wake(*m_parent->m_gameObject);
}

Vector3 Transform::Position() const {
    return m_parent != nullptr ? m_parent->TransformPoint(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(m_parent != nullptr ? m_parent->InverseTransformPoint(p) : p);
}

Quaternion Transform::Rotation() const {
    return m_parent != nullptr ? m_parent->Rotation() * m_localRotation : m_localRotation;
}

void Transform::SetRotation(const Quaternion& q) {
    SetLocalRotation(m_parent != nullptr ? Quaternion::Inverse(m_parent->Rotation()) * q : q);
}

Vector3 Transform::LossyScale() const {
    return m_parent != nullptr ? Vector3::Scale(m_parent->LossyScale(), m_localScale) : m_localScale;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject* go = m_gameObject;
    if (!go->IsAlive() || parent == m_parent) return;
    if (parent != nullptr && (!parent->m_gameObject->IsAlive() || parent->IsChildOf(this))) return;

    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();

    World* world = go->GetWorld();
    if (m_parent != nullptr) {
        auto& siblings = m_parent->m_children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
        m_parent->MarkChanged();
    } else {
        world->RemoveRoot(go);
    }
    m_parent = parent;
    RectTransform::ForgetSizesBelow(*this);  // stamps this transform and those below it
    if (parent != nullptr) {
        parent->m_children.push_back(this);
        parent->MarkChanged();
    } else {
        world->AddRoot(go);
    }

    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        const Vector3 ps = parent != nullptr ? parent->LossyScale() : Vector3::One();
        SetLocalScale({SafeDivide(scale.x, ps.x), SafeDivide(scale.y, ps.y), SafeDivide(scale.z, ps.z)});
    }
    if (!go->m_constructing) world->OnHierarchyChanged(go);
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->m_parent != nullptr) t = t->m_parent;
    return t;
}

int Transform::GetSiblingIndex() const {
    if (m_parent == nullptr) return m_gameObject->GetWorld()->RootIndex(m_gameObject);
    const auto& s = m_parent->m_children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->m_parent)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    if (path.find_first_not_of('/') == std::string_view::npos) return nullptr;  // no name in it
    return FindPath(this, path);
}

void Transform::SetRectTransformData(std::shared_ptr<const nlohmann::json> data) {
    m_rectData = std::move(data);
    RectTransform::ForgetSizesBelow(*this);
}

}  // namespace engine
