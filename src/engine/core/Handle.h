#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// A non-owning reference to a scene object or component that may be destroyed
// meanwhile. Get() is null once the target is gone, so code that outlives its
// target (tweens, callbacks, services) never dangles.
template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(T* target) {  // NOLINT(google-explicit-constructor): handles stand in for pointers
    if (target != nullptr) m_lifeline = target->GetLifeline();
  }
  Handle(T& target) : m_lifeline(target.GetLifeline()) {}  // NOLINT(google-explicit-constructor)

  T* Get() const {
    // Here rather than at class scope, so a class may hold handles to itself.
    static_assert(std::is_base_of_v<Object, T>, "Handle targets scene objects and components");
    if (!m_lifeline || m_lifeline->target == nullptr) return nullptr;
    return static_cast<T*>(m_lifeline->target);
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsAlive() const { return Get() != nullptr; }
  void Reset() { m_lifeline.reset(); }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

 private:
  std::shared_ptr<Object::Lifeline> m_lifeline;
};

}  // namespace engine
