// Transform: position, rotation and scale of a GameObject relative to its parent, and the object tree.
// Every GameObject has exactly one (a member, not a component). World values are computed from the parent
// chain on each call. Destroyed children stay in the child list until the frame's deferred destroys run
// (so "for i < ChildCount: Destroy(GetChild(i))" works), but Find never returns them.
//
// Change stamps: each transform carries the value of one engine-wide counter (the engine runs on one
// thread) as of the last change to anything a UI layout pass reads about it: its local position, rotation or
// scale set to a different value (to the bit), its parent or child list, its activation, its destruction,
// its rectangle added or destroyed, and its remembered rectangle size forgotten (RectTransform, which is told
// of every change to anchors, pivot, size delta or a template block). A new transform gets a fresh stamp.
// The removal of destroyed children from the child list at the end of a frame stamps nothing: the child
// count shows it. A layout group that remembers the counter and the child count when it settles knows
// that nothing it reads has changed while no stamp of its object or children is newer.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace engine {

class GameObject;

namespace detail {
// "A/B//C" -> {"A", "B", "C"} (empty segments dropped).
std::vector<std::string_view> SplitPath(std::string_view path);
// Equal to the bit (so -0 and 0 differ, and a NaN equals itself), as layout snapshots compare.
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace detail

class Transform {
public:
    explicit Transform(GameObject* owner) : m_gameObject(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* GetGameObject() const { return m_gameObject; }

    // Local values (relative to the parent).
    const Vector3& LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(const Vector3& p) {
        if (Assign(m_localPosition, p)) Changed();
    }
    const Quaternion& LocalRotation() const { return m_localRotation; }
    void SetLocalRotation(const Quaternion& q) {
        if (!Assign(m_localRotation, q)) return;
        m_unrotated = q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && std::isfinite(q.w);
        Changed();
    }
    Vector3 LocalEulerAngles() const { return m_localRotation.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& deg) { SetLocalRotation(Quaternion::Euler(deg)); }
    const Vector3& LocalScale() const { return m_localScale; }
    void SetLocalScale(const Vector3& s) {
        if (Assign(m_localScale, s)) Changed();
    }

    // World values.
    Vector3 Position() const;
    void SetPosition(const Vector3& p);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& deg) { SetRotation(Quaternion::Euler(deg)); }
    // World scale, ignoring skew from rotated non-uniform parents.
    Vector3 LossyScale() const;

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return Rotation() * local; }
    void Translate(const Vector3& worldDelta) { SetPosition(Position() + worldDelta); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }

    // Tree.
    Transform* Parent() const { return m_parent; }
    // Re-parents (null: to the root level). worldPositionStays keeps the world position, rotation and
    // scale; otherwise the local values are kept. Parenting under itself or a descendant is ignored, as is
    // any call on or to a destroyed object. Activation changes this causes run their hooks.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* Root();
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    // Null when i is out of range. Inline: layout passes and tree walks call it for every child.
    Transform* GetChild(int i) const {
        return i >= 0 && i < ChildCount() ? m_children[static_cast<std::size_t>(i)] : nullptr;
    }
    int GetSiblingIndex() const;
    bool IsChildOf(const Transform* ancestor) const;  // true for itself too
    // Relative path below this transform, "A/B/C"; sees inactive children, skips destroyed ones; null when
    // no match (or for an empty path).
    Transform* Find(std::string_view path) const;

    // The template's "rectTransform" block of this object, kept as JSON for the UI layer (null when none).
    const nlohmann::json* RectTransformData() const { return m_rectData.get(); }
    void SetRectTransformData(std::shared_ptr<const nlohmann::json> data);

    // See "Change stamps" above: this transform's stamp, the newest stamp given out, and a new stamp for
    // this transform (for the engine's own writers: World, RectTransform).
    std::uint64_t ChangeStamp() const { return m_stamp; }
    static std::uint64_t LatestStamp() { return s_latestStamp; }
    void MarkChanged() {
        m_stamp = ++s_latestStamp;
        if (m_layoutWatched || (m_parent != nullptr && m_parent->m_layoutWatched)) WakeLayoutGroups();
    }
    // A layout group on this object that stops updating while nothing it reads changes marks its object so:
    // from then on a new stamp of the object or of a child wakes the object's layout groups.
    void WatchForLayout() { m_layoutWatched = true; }

private:
    friend class GameObject;
    friend class World;

    void WakeLayoutGroups() const;

    // Stores a value that differs to the bit; true when it did.
    template <class T>
    bool Assign(T& field, const T& value) {
        if (detail::SameBits(field, value)) return false;
        field = value;
        return true;
    }
    // After a new local value (m_unrotated already set): the identity flag, then the stamp.
    void Changed() {
        m_identity = detail::SameBits(m_localPosition, Vector3::Zero()) && m_unrotated &&
                     detail::SameBits(m_localScale, Vector3::One());
        MarkChanged();
    }

    inline static std::uint64_t s_latestStamp = 0;

    GameObject* m_gameObject;
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    Vector3 m_localPosition;
    Quaternion m_localRotation;
    bool m_unrotated = true;       // the local rotation's vector part is zero and its w finite
    bool m_identity = true;        // unrotated, at +0 (every bit clear) and scaled by exactly 1
    bool m_layoutWatched = false;  // WatchForLayout
    Vector3 m_localScale = Vector3::One();
    std::shared_ptr<const nlohmann::json> m_rectData;
    std::uint64_t m_stamp = ++s_latestStamp;
};

}  // namespace engine
