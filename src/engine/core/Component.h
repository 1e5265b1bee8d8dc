#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/TypeId.h"

namespace engine {

class Collider2D;
class GameObject;
class Transform;
class SceneManager;

// Behaviour attached to a GameObject. Created only through
// GameObject::AddComponent<T>(), which makes the owner reachable from the
// constructor already.
//
// Hooks, in the order a component hears them:
//   Awake        once, when it is created on an active object (else at the
//                object's first activation)
//   OnEnable     each time it becomes enabled and active in the hierarchy
//   Start        once, before its first FixedUpdate / Update (next frame when
//                created during Update)
//   FixedUpdate  every fixed step, Update every frame, LateUpdate after
//                routines and tweens
//   OnDisable    each time it stops being enabled and active
//   OnDestroy    once, at the end of the frame it was destroyed in
// plus OnApplicationPause(paused) / OnApplicationQuit() and the 2D trigger hooks.
//
// The frame hooks (FixedUpdate, Update, LateUpdate) are only called on
// components whose class overrides them: AddComponent<T>() reads that from T
// at compile time (OverriddenFrameHooks), so an idle component costs a frame
// nothing.
class Component : public Object {
 public:
  // The per-frame hooks, as bits of OverriddenFrameHooks().
  enum FrameHook : std::uint8_t {
    kFixedUpdateHook = 1u << 0,
    kUpdateHook = 1u << 1,
    kLateUpdateHook = 1u << 2,
    kAllFrameHooks = kFixedUpdateHook | kUpdateHook | kLateUpdateHook,
  };
  static constexpr std::size_t kFrameHookCount = 3;

  // Which frame hooks T (or a class between it and Component) declares again.
  // `&T::Update` names Component's own hook unless a class below redeclares
  // it; a redeclaration that is not public cannot be named from here, which
  // also means it is there.
  template <typename T>
  static constexpr std::uint8_t OverriddenFrameHooks();

  Component();
  virtual ~Component();

  GameObject& GetGameObject() const { return *m_gameObject; }
  Transform& GetTransform() const;
  const std::string& Name() const;
  const std::string& Tag() const;

  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, awake and not being destroyed.
  bool IsActiveAndEnabled() const { return m_live; }

  // Same as GetGameObject().GetComponent<T>() and friends.
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent() const;

  // This component as a T (a derived class or an interface it implements), or
  // null. Answers from a table kept per (component class, T), so only the
  // first query for a pair pays a dynamic_cast scan.
  template <typename T>
  T* As();
  template <typename T>
  const T* As() const {
    return const_cast<Component*>(this)->As<T>();
  }

  // Runs `routine` up to its first wait now; it then resumes in the frame's
  // routine phase. Ends when this component is disabled or destroyed. Refused
  // (empty handle) when the component is not active and enabled.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& routine);
  void StopAllRoutines();

  // Called by the 2D physics when a trigger collider starts / stops touching
  // one of this object's colliders.
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class SceneManager;
  friend class RoutineScheduler;
  friend class RoutineTask;

  // Lifecycle steps, driven by GameObject and SceneManager.
  void DoAwake();
  void RefreshLive();
  void DoStart();
  void DoDestroy();
  bool CanRunFrameHooks() const { return m_live && m_started && !m_destroying; }
  // The answers As<T>() keeps: per component class id, unknown / no / yes.
  template <typename T>
  static std::vector<std::int8_t>& KnownMatches();

  static constexpr std::size_t kUnknownType = static_cast<std::size_t>(-1);
  std::size_t m_typeId = kUnknownType;
  std::uint8_t m_frameHooks = kAllFrameHooks;
  std::array<int, kFrameHookCount> m_tickIndex{-1, -1, -1};

  GameObject* m_gameObject = nullptr;
  int m_registryIndex = -1;
  int m_routineCount = 0;
  bool m_enabled = true;
  bool m_awoken = false;
  bool m_live = false;  // OnEnable has run and OnDisable has not since
  bool m_started = false;
  bool m_startQueued = false;
  bool m_destroying = false;
  bool m_destroyed = false;
};

template <typename T>
constexpr std::uint8_t Component::OverriddenFrameHooks() {
  std::uint8_t hooks = 0;
  if constexpr (!requires { &T::FixedUpdate; }) {
    hooks |= kFixedUpdateHook;
  } else if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) {
    hooks |= kFixedUpdateHook;
  }
  if constexpr (!requires { &T::Update; }) {
    hooks |= kUpdateHook;
  } else if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) {
    hooks |= kUpdateHook;
  }
  if constexpr (!requires { &T::LateUpdate; }) {
    hooks |= kLateUpdateHook;
  } else if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) {
    hooks |= kLateUpdateHook;
  }
  return hooks;
}

template <typename T>
std::vector<std::int8_t>& Component::KnownMatches() {
  // Facts about C++ classes, not game state: they hold for every run and scene.
  static std::vector<std::int8_t> known;
  return known;
}

template <typename T>
T* Component::As() {
  if constexpr (std::is_base_of_v<T, Component>) {
    return this;
  } else {
    if (m_typeId == kUnknownType) return dynamic_cast<T*>(this);
    std::vector<std::int8_t>& known = KnownMatches<T>();
    if (m_typeId >= known.size()) known.resize(m_typeId + 1, -1);
    std::int8_t& match = known[m_typeId];
    if (match < 0) match = dynamic_cast<T*>(this) != nullptr ? 1 : 0;
    if (match == 0) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>) {
      return static_cast<T*>(this);
    } else {
      return dynamic_cast<T*>(this);
    }
  }
}

}  // namespace engine

// The templates above need the full GameObject; defined at the end of it.
#include "engine/core/GameObject.h"
