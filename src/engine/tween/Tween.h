#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueDriver.h"

namespace engine {

class Transform;

// What the colour, fade and fill tweens need of their target, by name, so any
// graphic can be tweened without this library knowing its type.
template <typename T>
concept ColorTweenable = requires(T& t, Color c) {
  { t.GetColor() } -> std::convertible_to<Color>;
  t.SetColor(c);
};
template <typename T>
concept AlphaTweenable = requires(T& t, float a) {
  { t.GetAlpha() } -> std::convertible_to<float>;
  t.SetAlpha(a);
};
template <typename T>
concept FillTweenable = requires(T& t, float f) {
  { t.FillAmount() } -> std::convertible_to<float>;
  t.SetFillAmount(f);
};

// Starts tweens on the current TweenManager:
//
//   engine::Tween::Move(transform, {0, 2, 0}, 0.4f).SetEase(engine::Ease::OutBack).OnComplete(done);
//
// Each tween is bound to what it changes and ends with it. Start values are
// read when the tween begins (after its delay), not when it is made. A tween
// made without a running TweenManager is a programming error (std::logic_error).
class Tween {
 public:
  static TweenHandle Move(Transform& transform, const Vec3& to, float duration);
  static TweenHandle LocalMove(Transform& transform, const Vec3& to, float duration);
  static TweenHandle Scale(Transform& transform, const Vec3& to, float duration);
  static TweenHandle Scale(Transform& transform, float to, float duration);
  // To Euler angles in degrees, in world or local space.
  static TweenHandle Rotate(Transform& transform, const Vec3& toDegrees, float duration,
                            RotateMode mode = RotateMode::Fast);
  static TweenHandle LocalRotate(Transform& transform, const Vec3& toDegrees, float duration,
                                 RotateMode mode = RotateMode::Fast);

  // Knocks the value by `punch` and lets it swing back to where it was.
  static TweenHandle PunchPosition(Transform& transform, const Vec3& punch, float duration, int vibrato = 10,
                                   float elasticity = 1.0f);
  static TweenHandle PunchScale(Transform& transform, const Vec3& punch, float duration, int vibrato = 10,
                                float elasticity = 1.0f);
  // In degrees of local Euler angles.
  static TweenHandle PunchRotation(Transform& transform, const Vec3& punch, float duration, int vibrato = 10,
                                   float elasticity = 1.0f);

  template <ColorTweenable T>
  static TweenHandle Color(T& target, engine::Color to, float duration) {
    return Bind(To<engine::Color>([&target] { return engine::Color(target.GetColor()); },
                                  [&target](const engine::Color& c) { target.SetColor(c); }, to, duration),
                target);
  }
  // The alpha alone: a canvas group's, or the alpha channel of a colour.
  template <typename T>
  requires AlphaTweenable<T> || ColorTweenable<T>
  static TweenHandle Fade(T& target, float to, float duration) {
    if constexpr (AlphaTweenable<T>) {
      return Bind(To<float>([&target] { return static_cast<float>(target.GetAlpha()); },
                            [&target](const float& a) { target.SetAlpha(a); }, to, duration),
                  target);
    } else {
      return Bind(To<float>([&target] { return engine::Color(target.GetColor()).a; },
                            [&target](const float& a) {
                              target.SetColor(engine::Color(target.GetColor()).WithAlpha(a));
                            },
                            to, duration),
                  target);
    }
  }
  template <FillTweenable T>
  static TweenHandle Fill(T& target, float to, float duration) {
    return Bind(To<float>([&target] { return static_cast<float>(target.FillAmount()); },
                          [&target](const float& f) { target.SetFillAmount(f); }, to, duration),
                target);
  }

  // Any float, Vec2, Vec3, Vec4 or Color behind a getter and a setter. Bind it
  // (SetTarget) to the component that owns the value, so it cannot outlive it.
  template <typename T>
  static TweenHandle To(std::function<T()> getter, std::function<void(const T&)> setter, T to,
                        float duration) {
    return Start(std::make_unique<ValueDriver<T>>(std::move(getter), std::move(setter), std::move(to)),
                 duration, nullptr);
  }

  // An empty timeline; fill it in the frame it is made.
  static SequenceHandle Sequence();

  // Every tween bound to `target` (or, for a scene object, to its components).
  static int Kill(const Object& target, bool complete = false);
  static int Kill(const GameObject& target, bool complete = false);
  static int Complete(const Object& target) { return Kill(target, true); }
  static int Complete(const GameObject& target) { return Kill(target, true); }
  static void KillAll();

  static TweenHandle Start(std::unique_ptr<ITweenDriver> driver, float duration, Object* target,
                           GameObject* owner = nullptr);

 private:
  static TweenManager& Manager();

  // Binds to the target when it is a component (or any scene object).
  template <typename T>
  static TweenHandle Bind(TweenHandle handle, T& target) {
    if constexpr (std::is_base_of_v<Component, T>) {
      handle.SetTarget(static_cast<Component&>(target));
    } else if constexpr (std::is_base_of_v<Object, T>) {
      handle.SetTarget(static_cast<Object&>(target));
    } else if constexpr (std::is_polymorphic_v<T>) {
      if (auto* component = dynamic_cast<Component*>(&target)) handle.SetTarget(*component);
    }
    return handle;
  }
};

}  // namespace engine
