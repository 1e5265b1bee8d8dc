#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"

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
class Component : public Object {
 public:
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

}  // namespace engine

// The templates above need the full GameObject; defined at the end of it.
#include "engine/core/GameObject.h"
