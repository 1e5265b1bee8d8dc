#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class Transform;

// Plays an AnimatorController on its object: holds the parameter values, the
// current state and its time, applies the state's clip every frame, calls the
// clip's events on the object's AnimationEventReceivers and takes transitions.
//
// Each frame (its Update): the state's time advances, the clip is applied and
// the events passed are called; then the first transition that holds (from any
// state first, then from the current one) is taken and the new state's clip is
// applied at its start. One transition per frame.
class Animator : public Component {
 public:
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& Controller() const { return m_controller; }

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;

  // Enters `state` at once, from its start. Unknown names are logged and ignored.
  void Play(std::string_view state);
  // "" before a controller is set.
  const std::string& CurrentStateName() const;
  bool IsInState(std::string_view state) const { return CurrentStateName() == state; }
  // Seconds into the current state, and the same in clip lengths (1.0 = played once).
  float StateTime() const { return m_time; }
  float NormalizedTime() const;

  void SetSpeed(float speed) { m_speed = speed; }
  float Speed() const { return m_speed; }
  // Real time instead of game time: animates while the time scale is 0.
  void SetUnscaledTime(bool unscaled) { m_unscaledTime = unscaled; }

  // One step of `deltaTime` seconds, as Update does with the frame's time.
  void Evaluate(float deltaTime);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  struct Binding {
    Handle<Transform> transform;
    bool resolved = false;
  };

  int ParameterIndex(std::string_view name, AnimatorParameterType type) const;
  void Enter(int state);
  void ResolveBindings();
  void Apply(float time);
  void ApplyTrack(std::size_t index, float time);
  void FireEvents(float from, float to, bool includeFrom);
  void Dispatch(const AnimationEvent& event);
  bool TryTransition();
  bool Holds(const AnimatorTransition& transition) const;

  std::shared_ptr<const AnimatorController> m_controller;
  std::vector<bool> m_values;  // by parameter index
  int m_state = -1;
  float m_time = 0.0f;
  float m_speed = 1.0f;
  bool m_unscaledTime = false;
  std::uint64_t m_entries = 0;  // bumped on each state entry, so event handlers can change state safely
  std::vector<Binding> m_bindings;
  std::unordered_set<std::string> m_reported;
};

}  // namespace engine
