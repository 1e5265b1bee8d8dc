#pragma once

namespace Vantor::Utils {

// The single, globally reachable instance of a scene component type (the game
// manager, the touch manager, the police station). Derive with CRTP and register
// from Awake:
//
//   class GameManager : public engine::Component, public Vantor::Utils::Singleton<GameManager> {
//     void Awake() override {
//       if (!RegisterInstance()) GetGameObject().Destroy();  // a second one removes itself
//     }
//   };
//
// The first one to register stays the instance. When it is destroyed the
// instance reads as none again rather than pointing at a dead component, so a
// later scene can bring its own.
template <typename T>
class Singleton {
 public:
  static T* Instance() { return s_instance; }

 protected:
  Singleton() = default;
  ~Singleton() {
    if (s_registered != this) return;
    s_registered = nullptr;
    s_instance = nullptr;
  }
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

  // True when this component is (now) the instance; false when another one
  // already is, and the caller should destroy its own object.
  bool RegisterInstance() {
    if (s_registered != nullptr && s_registered != this) return false;
    s_registered = this;
    s_instance = static_cast<T*>(this);
    return true;
  }
  bool IsInstance() const { return s_registered == this; }

 private:
  // Kept as the base pointer as well, so the destructor can compare without
  // casting to a derived part that is already gone.
  static inline const Singleton* s_registered = nullptr;
  static inline T* s_instance = nullptr;
};

}  // namespace Vantor::Utils
