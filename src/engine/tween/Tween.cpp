/*
 * Builds a driver from a getter and a setter, registers it with the current TweenManager and
 * returns a handle for further settings. The setters capture the transform by reference, so each
 * of these tweens is also bound to it: the manager checks that binding before it renders, and
 * drops the tween once the transform is gone. Moves and scales go through To and Bind, while
 * rotations and punches pass target and owner straight to Start.
 */
#include "engine/tween/Tween.h"

#include <stdexcept>

#include "engine/core/Transform.h"
#include "engine/tween/PunchDriver.h"
#include "engine/tween/RotationDriver.h"

namespace engine {

// Throwing here keeps the callers free of null checks, Kill and KillAll included.
TweenManager& Tween::Manager() {
  TweenManager* manager = TweenManager::Current();
  if (manager == nullptr) throw std::logic_error("Tween - no TweenManager is running");
  return *manager;
}

// A null target leaves the tween unbound, so nothing but the caller keeps its captured references
// valid.
TweenHandle Tween::Start(std::unique_ptr<ITweenDriver> driver, float duration, Object* target,
                         GameObject* owner) {
  TweenManager& manager = Manager();
  return TweenHandle(&manager, manager.Create(std::move(driver), duration, target, owner));
}

TweenHandle Tween::Move(Transform& transform, const Vec3& to, float duration) {
  return Bind(To<Vec3>([&transform] { return transform.Position(); },
                       [&transform](const Vec3& p) { transform.SetPosition(p); }, to, duration),
              transform);
}

TweenHandle Tween::LocalMove(Transform& transform, const Vec3& to, float duration) {
  return Bind(To<Vec3>([&transform] { return transform.LocalPosition(); },
                       [&transform](const Vec3& p) { transform.SetLocalPosition(p); }, to, duration),
              transform);
}

TweenHandle Tween::Scale(Transform& transform, const Vec3& to, float duration) {
  return Bind(To<Vec3>([&transform] { return transform.LocalScale(); },
                       [&transform](const Vec3& s) { transform.SetLocalScale(s); }, to, duration),
              transform);
}

TweenHandle Tween::Scale(Transform& transform, float to, float duration) {
  return Scale(transform, Vec3(to), duration);
}

// Naming the game object as owner ends the tween as soon as that object starts being destroyed,
// before the transform's own handle goes empty.
TweenHandle Tween::Rotate(Transform& transform, const Vec3& toDegrees, float duration, RotateMode mode) {
  return Start(std::make_unique<RotationDriver>([&transform] { return transform.Rotation(); },
                                                [&transform](const Quat& q) { transform.SetRotation(q); },
                                                toDegrees, mode),
               duration, &transform, &transform.GetGameObject());
}

TweenHandle Tween::LocalRotate(Transform& transform, const Vec3& toDegrees, float duration, RotateMode mode) {
  return Start(std::make_unique<RotationDriver>(
                   [&transform] { return transform.LocalRotation(); },
                   [&transform](const Quat& q) { transform.SetLocalRotation(q); }, toDegrees, mode),
               duration, &transform, &transform.GetGameObject());
}

// The punch lands on the local position. The ease is linear because the driver shapes the swing
// itself: with vibrato 1 there are two half waves, so a quarter of the way in the offset is 1 *
// 0.75 of the punch, and at three quarters it is -0.25 times the elasticity.
TweenHandle Tween::PunchPosition(Transform& transform, const Vec3& punch, float duration, int vibrato,
                                 float elasticity) {
  return Start(std::make_unique<PunchDriver>([&transform] { return transform.LocalPosition(); },
                                             [&transform](const Vec3& p) { transform.SetLocalPosition(p); },
                                             punch, vibrato, elasticity),
               duration, &transform, &transform.GetGameObject())
      .SetEase(Ease::Linear);
}

TweenHandle Tween::PunchScale(Transform& transform, const Vec3& punch, float duration, int vibrato,
                              float elasticity) {
  return Start(std::make_unique<PunchDriver>([&transform] { return transform.LocalScale(); },
                                             [&transform](const Vec3& s) { transform.SetLocalScale(s); },
                                             punch, vibrato, elasticity),
               duration, &transform, &transform.GetGameObject())
      .SetEase(Ease::Linear);
}

TweenHandle Tween::PunchRotation(Transform& transform, const Vec3& punch, float duration, int vibrato,
                                 float elasticity) {
  // Through the Euler angles as read at the start, so a punch past 180 degrees does not flip.
  auto start = std::make_shared<Quat>(transform.LocalRotation());
  // Both lambdas share one quaternion through the pointer, since a copy in each would hide the
  // getter's reading from the setter. The getter runs in Begin, after any delay, and replaces the
  // value read above.
  return Start(std::make_unique<PunchDriver>(
                   [&transform, start] {
                     *start = transform.LocalRotation();
                     // A zero start makes the driver hand the setter the bare offset in degrees.
                     return Vec3(0.0f);
                   },
                   [&transform, start](const Vec3& offset) {
                     // Each step is built from the stored start, not from the current rotation, so
                     // offsets do not pile up.
                     transform.SetLocalRotation(*start * Transform::EulerToQuat(offset));
                   },
                   punch, vibrato, elasticity),
               duration, &transform, &transform.GetGameObject())
      .SetEase(Ease::Linear);
}

// The sequence has no target of its own; its children keep their own bindings.
SequenceHandle Tween::Sequence() {
  TweenManager& manager = Manager();
  return SequenceHandle(&manager, manager.CreateSequence());
}

int Tween::Kill(const Object& target, bool complete) { return Manager().Kill(target, complete); }
int Tween::Kill(const GameObject& target, bool complete) { return Manager().Kill(target, complete); }
void Tween::KillAll() { Manager().KillAll(); }

}  // namespace engine
