// Transform: position, rotation and scale of a GameObject relative to its parent, and the object tree.
// Every GameObject has exactly one (a member, not a component). World values are computed from the parent
// chain on each call. Destroyed children stay in the child list until the frame's deferred destroys run
// (so "for i < ChildCount: Destroy(GetChild(i))" works), but Find never returns them.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace engine {

class GameObject;

namespace detail {
// "A/B//C" -> {"A", "B", "C"} (empty segments dropped).
std::vector<std::string_view> SplitPath(std::string_view path);
}  // namespace detail

class Transform {
public:
    explicit Transform(GameObject* owner) : m_gameObject(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* GetGameObject() const { return m_gameObject; }

    // Local values (relative to the parent).
    const Vector3& LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(const Vector3& p) { m_localPosition = p; }
    const Quaternion& LocalRotation() const { return m_localRotation; }
    void SetLocalRotation(const Quaternion& q) { m_localRotation = q; }
    Vector3 LocalEulerAngles() const { return m_localRotation.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& deg) { m_localRotation = Quaternion::Euler(deg); }
    const Vector3& LocalScale() const { return m_localScale; }
    void SetLocalScale(const Vector3& s) { m_localScale = s; }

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
    // Null when i is out of range.
    Transform* GetChild(int i) const;
    int GetSiblingIndex() const;
    bool IsChildOf(const Transform* ancestor) const;  // true for itself too
    // Relative path below this transform, "A/B/C"; sees inactive children, skips destroyed ones; null when
    // no match (or for an empty path).
    Transform* Find(std::string_view path) const;

    // The template's "rectTransform" block of this object, kept as JSON for the UI layer (null when none).
    const nlohmann::json* RectTransformData() const { return m_rectData.get(); }
    void SetRectTransformData(std::shared_ptr<const nlohmann::json> data);

private:
    friend class GameObject;
    friend class World;

    GameObject* m_gameObject;
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    Vector3 m_localPosition;
    Quaternion m_localRotation;
    Vector3 m_localScale = Vector3::One();
    std::shared_ptr<const nlohmann::json> m_rectData;
};

}  // namespace engine
