/*
 * Stores each transform's local position, rotation and scale and derives world values through the
 * parent chain. The world matrix is cached: setters go through MarkDirty, which flags the
 * transform and its descendants, and LocalToWorldMatrix rebuilds on the next read. World setters
 * convert into the parent's space and then use the local setters. Parent and child pointers mirror
 * each other, so hierarchy changes go through DetachFromParent and AttachTo, followed by
 * MarkDirty.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

namespace {

// One counter serves all transforms, so two changes never share a version number, even on
// different objects.
std::uint64_t g_transformVersion = 0;

// Wraps into [0, 360): -90 becomes 270. Values within about 0.0001 of a full turn become 0, so
// rounding noise around zero does not show up as 359.99999.
float NormalizeDegrees(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0.0f) d += 360.0f;
  if (d >= 360.0f - 1e-4f) d = 0.0f;
  return d;
}

// Returns the fallback when the divisor is practically zero, so a flattened parent cannot put
// infinities into a child's scale.
float SafeDivide(float value, float by, float fallback) {
  return std::abs(by) > 1e-12f ? value / by : fallback;
}

}  // namespace

Transform::Transform() = default;

Transform::~Transform() {
  // Normally detached already; this keeps a stray parent or child from
  // pointing at freed memory.
  if (m_parent != nullptr) std::erase(m_parent->m_children, this);
  // Children are not deleted here; they become parentless and keep their local values.
  for (Transform* child : m_children) child->m_parent = nullptr;
}

// ---- hierarchy ----

bool Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == m_parent) return true;
  // IsChildOf is true for the transform itself, so this one test rules out self-parenting as well
  // as longer cycles, on which the upward walks would never end.
  if (parent != nullptr && parent->IsChildOf(*this)) {
    Log::Error("Transform - \"" + Name() + "\" cannot become a child of itself or of its own descendant \"" +
               parent->Name() + "\"");
    return false;
  }
  // World values are read before detaching because they are computed through the old parent.
  const Vec3 worldPosition = Position();
  const Quat worldRotation = Rotation();
  const Vec3 worldScale = LossyScale();

  DetachFromParent();
  AttachTo(parent, parent != nullptr ? parent->m_children.size() : 0);

  if (worldPositionStays) {
    if (parent == nullptr) {
      m_localPosition = worldPosition;
      m_localRotation = worldRotation;
      m_localScale = worldScale;
    } else {
      m_localPosition = parent->InverseTransformPoint(worldPosition);
      m_localRotation = glm::normalize(glm::inverse(parent->Rotation()) * worldRotation);
      const Vec3 parentScale = parent->LossyScale();
      // A world scale of 2 under a parent scale of 4 becomes a local 0.5. Under a parent scale of
      // 0 no local value can restore it, so the 2 is kept as it is.
      m_localScale = {SafeDivide(worldScale.x, parentScale.x, worldScale.x),
                      SafeDivide(worldScale.y, parentScale.y, worldScale.y),
                      SafeDivide(worldScale.z, parentScale.z, worldScale.z)};
    }
  }
  MarkDirty();

  GameObject& object = GetGameObject();
  if (parent != nullptr && &parent->GetGameObject().GetScene() != &object.GetScene()) {
    object.GetScene().Manager().MoveToScene(object, parent->GetGameObject().GetScene());
  }
  // Runs once links, local values and scene are settled, so an override sees the final state. The
  // active state comes last since it depends on the new parent.
  OnParentChanged();
  object.UpdateActiveInHierarchy();
  return true;
}

// Only unlinks; callers mark the transform dirty themselves.
void Transform::DetachFromParent() {
  if (m_parent == nullptr) return;
  std::erase(m_parent->m_children, this);
  m_parent = nullptr;
}

void Transform::AttachTo(Transform* parent, std::size_t index) {
  m_parent = parent;
  if (parent == nullptr) return;
  // An index past the end appends.
  index = std::min(index, parent->m_children.size());
  parent->m_children.insert(parent->m_children.begin() + static_cast<std::ptrdiff_t>(index), this);
}

Transform& Transform::Root() {
  Transform* node = this;
  while (node->m_parent != nullptr) node = node->m_parent;
  return *node;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* node = this; node != nullptr; node = node->m_parent) {
    if (node == &ancestor) return true;
  }
  return false;
}

// Walks down one level per path segment, looking at direct children only. The first child with a
// matching name wins and there is no backtracking: if the first "a" has no "b", "a/b" gives null
// even when a second "a" has one. Empty segments are skipped, so "/a//b" equals "a/b".
Transform* Transform::Find(std::string_view path) const {
  const Transform* node = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (name.empty()) continue;
    const Transform* next = nullptr;
    for (const Transform* child : node->m_children) {
      if (child->Name() == name) {
        next = child;
        break;
      }
    }
    if (next == nullptr) return nullptr;
    node = next;
  }
  // Still at the start means the path held no names, which counts as not found.
  return node == this ? nullptr : const_cast<Transform*>(node);
}

std::size_t Transform::GetSiblingIndex() const {
  if (m_parent == nullptr) return 0;
  const auto& siblings = m_parent->m_children;
  return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
  // Root objects keep their creation order: only parented ones are ordered.
  if (m_parent == nullptr) return;
  Transform* parent = m_parent;
  // Removal comes first, so the index refers to the list without this transform: in A, B, C,
  // moving A to 2 gives B, C, A.
  std::erase(parent->m_children, this);
  AttachTo(parent, index);
  MarkDirty();
}

void Transform::SetAsLastSibling() {
  // The count still includes this transform and is one too high after removal; AttachTo clamps it.
  if (m_parent != nullptr) SetSiblingIndex(m_parent->m_children.size());
}

// ---- local values ----

void Transform::SetLocalPosition(const Vec3& position) {
  m_localPosition = position;
  MarkDirty();
}

void Transform::SetLocalRotation(const Quat& rotation) {
  m_localRotation = glm::normalize(rotation);
  MarkDirty();
}

Vec3 Transform::LocalEulerAngles() const { return QuatToEuler(m_localRotation); }

void Transform::SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }

void Transform::SetLocalScale(const Vec3& scale) {
  m_localScale = scale;
  MarkDirty();
}

// ---- world values ----

Vec3 Transform::Position() const { return Vec3(LocalToWorldMatrix()[3]); }

void Transform::SetPosition(const Vec3& position) {
  SetLocalPosition(m_parent != nullptr ? m_parent->InverseTransformPoint(position) : position);
}

// Not cached, unlike the matrix: each call walks up to the root. Normalizing at each level keeps
// rounding errors from building up.
Quat Transform::Rotation() const {
  return m_parent != nullptr ? glm::normalize(m_parent->Rotation() * m_localRotation) : m_localRotation;
}

void Transform::SetRotation(const Quat& rotation) {
  SetLocalRotation(m_parent != nullptr ? glm::inverse(m_parent->Rotation()) * rotation : rotation);
}

Vec3 Transform::EulerAngles() const { return QuatToEuler(Rotation()); }

void Transform::SetEulerAngles(const Vec3& degrees) { SetRotation(EulerToQuat(degrees)); }

Vec3 Transform::LossyScale() const {
  return m_parent != nullptr ? m_parent->LossyScale() * m_localScale : m_localScale;
}

// Scale applies first, then rotation, then translation, then the parent's matrix. Asking the
// parent refreshes stale ancestors too, so a clean transform has only clean ancestors; MarkDirty's
// early return relies on that.
const Mat4& Transform::LocalToWorldMatrix() const {
  if (!m_dirty) return m_localToWorld;
  Mat4 local = glm::translate(Mat4(1.0f), m_localPosition) * glm::mat4_cast(m_localRotation);
  local = glm::scale(local, m_localScale);
  m_localToWorld = m_parent != nullptr ? m_parent->LocalToWorldMatrix() * local : local;
  m_dirty = false;
  return m_localToWorld;
}

Mat4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

Vec3 Transform::TransformPoint(const Vec3& point) const {
  return Vec3(LocalToWorldMatrix() * Vec4(point, 1.0f));
}

Vec3 Transform::InverseTransformPoint(const Vec3& point) const {
  return Vec3(WorldToLocalMatrix() * Vec4(point, 1.0f));
}

// Uses rotation only, so scale and position have no effect and the length is kept.
Vec3 Transform::TransformDirection(const Vec3& direction) const { return Rotation() * direction; }

Vec3 Transform::InverseTransformDirection(const Vec3& direction) const {
  return glm::inverse(Rotation()) * direction;
}

Vec3 Transform::Right() const { return Rotation() * Vec3(1, 0, 0); }
Vec3 Transform::Up() const { return Rotation() * Vec3(0, 1, 0); }
Vec3 Transform::Forward() const { return Rotation() * Vec3(0, 0, 1); }

void Transform::Translate(const Vec3& delta) { SetPosition(Position() + delta); }

void Transform::Rotate(const Vec3& eulerDegrees) {
  // Multiplying on the right turns about the transform's own axes.
  SetLocalRotation(m_localRotation * EulerToQuat(eulerDegrees));
}

std::uint64_t Transform::Version() const { return m_version; }

Quat Transform::EulerToQuat(const Vec3& degrees) {
  const Vec3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, Vec3(0, 1, 0)) * glm::angleAxis(r.x, Vec3(1, 0, 0)) *
         glm::angleAxis(r.z, Vec3(0, 0, 1));
}

Vec3 Transform::QuatToEuler(const Quat& rotation) {
  // The rotation is Y * X * Z; read back from its matrix (glm: m[column][row]).
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // Rounding can push the value slightly beyond 1, where asin would return NaN.
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y = 0.0f;
  float z = 0.0f;
  // With x near 90 or -90 degrees, y and z turn about the same axis and cannot be told apart. Then
  // z stays 0 and y carries the whole turn.
  if (std::abs(sinX) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    y = std::atan2(-m[0][2], m[0][0]);
  }
  const Vec3 degrees = glm::degrees(Vec3(x, y, z));
  return {NormalizeDegrees(degrees.x), NormalizeDegrees(degrees.y), NormalizeDegrees(degrees.z)};
}

void Transform::CopyFrom(const Transform& other) {
  m_localPosition = other.m_localPosition;
  m_localRotation = other.m_localRotation;
  m_localScale = other.m_localScale;
}

void Transform::MarkDirty() {
  // Done before the early return, so a further change to an already dirty transform still gets a
  // new version and its callback.
  m_version = ++g_transformVersion;
  OnTransformChanged();
  if (m_dirty) return;  // descendants of a dirty transform are dirty already
  m_dirty = true;
  for (Transform* child : m_children) child->MarkDirty();
}

}  // namespace engine
