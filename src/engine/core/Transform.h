#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Position, rotation and scale of a GameObject relative to its parent, and its
// place in the hierarchy. Rotation is a quaternion; the Euler helpers use
// degrees, applied Z first, then X, then Y (so a 2D turn is just Z).
class Transform : public Component {
 public:
  Transform();
  ~Transform() override;

  // ---- hierarchy ----
  Transform* Parent() const { return m_parent; }
  // Re-parents (null = scene root). With worldPositionStays the world
  // position, rotation and scale are kept; otherwise the local ones are.
  // Refused (false, logged) when `parent` is this transform or one of its
  // descendants. Moving under a parent of another scene moves the object there.
  bool SetParent(Transform* parent, bool worldPositionStays = true);
  std::size_t ChildCount() const { return m_children.size(); }
  Transform& GetChild(std::size_t index) const { return *m_children[index]; }
  const std::vector<Transform*>& Children() const { return m_children; }
  Transform& Root();
  bool IsChildOf(const Transform& ancestor) const;  // true for itself too
  // A descendant by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;

  // Order among siblings: later siblings draw on top in UI.
  std::size_t GetSiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // ---- local values ----
  const Vec3& LocalPosition() const { return m_localPosition; }
  void SetLocalPosition(const Vec3& position);
  const Quat& LocalRotation() const { return m_localRotation; }
  void SetLocalRotation(const Quat& rotation);
  Vec3 LocalEulerAngles() const;
  void SetLocalEulerAngles(const Vec3& degrees);
  const Vec3& LocalScale() const { return m_localScale; }
  void SetLocalScale(const Vec3& scale);

  // ---- world values ----
  Vec3 Position() const;
  void SetPosition(const Vec3& position);
  Quat Rotation() const;
  void SetRotation(const Quat& rotation);
  Vec3 EulerAngles() const;
  void SetEulerAngles(const Vec3& degrees);
  // World scale, ignoring skew from rotated, non-uniformly scaled parents.
  Vec3 LossyScale() const;

  const Mat4& LocalToWorldMatrix() const;
  Mat4 WorldToLocalMatrix() const;
  Vec3 TransformPoint(const Vec3& point) const;
  Vec3 InverseTransformPoint(const Vec3& point) const;
  Vec3 TransformDirection(const Vec3& direction) const;
  Vec3 InverseTransformDirection(const Vec3& direction) const;
  Vec3 Right() const;
  Vec3 Up() const;
  Vec3 Forward() const;

  void Translate(const Vec3& delta);      // in world space
  void Rotate(const Vec3& eulerDegrees);  // in local space

  // Bumped on every change to this transform or an ancestor, so renderers and
  // layout can cache what they derive from it.
  std::uint64_t Version() const;

  static Quat EulerToQuat(const Vec3& degrees);
  static Vec3 QuatToEuler(const Quat& rotation);  // each angle in [0, 360)

 protected:
  // For RectTransform: copies what a replacement must keep.
  virtual void CopyFrom(const Transform& other);
  virtual void OnTransformChanged() {}
  virtual void OnParentChanged() {}

 private:
  friend class GameObject;
  friend class SceneManager;

  void MarkDirty();
  void DetachFromParent();
  void AttachTo(Transform* parent, std::size_t index);

  Vec3 m_localPosition{0.0f};
  Quat m_localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 m_localScale{1.0f};
  Transform* m_parent = nullptr;
  std::vector<Transform*> m_children;
  mutable Mat4 m_localToWorld{1.0f};
  mutable bool m_dirty = true;
  std::uint64_t m_version = 0;
};

}  // namespace engine
