#pragma once

#include <functional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/ITweenDriver.h"

namespace engine {

// Tweens any value reachable through a getter and a setter, from its value when
// the tween begins to `to`. T is float, Vec2, Vec3, Vec4 or Color.
template <typename T>
class ValueDriver : public ITweenDriver {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;

  ValueDriver(Getter getter, Setter setter, T to)
      : m_getter(std::move(getter)), m_setter(std::move(setter)), m_to(std::move(to)) {}

  void Begin() override {
    m_from = m_getter();
    m_end = m_relative ? Add(m_from, m_to) : m_to;
  }
  void Apply(float t) override { m_setter(Mix(m_from, m_end, t)); }
  void SetRelative(bool relative) override { m_relative = relative; }

 private:
  static T Add(const T& a, const T& b) {
    if constexpr (std::is_same_v<T, Color>) {
      return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
    } else {
      return a + b;
    }
  }
  static T Mix(const T& a, const T& b, float t) {
    if constexpr (std::is_same_v<T, Color>) {
      return Lerp(a, b, t);
    } else {
      return a + (b - a) * t;
    }
  }

  Getter m_getter;
  Setter m_setter;
  T m_to;
  T m_from{};
  T m_end{};
  bool m_relative = false;
};

}  // namespace engine
