/*
 * Runs the state machine of an AnimatorController and writes sampled clip values to the object and
 * its descendants. Evaluate advances the time, then goes through Apply, FireEvents and
 * TryTransition; Enter starts a state and is shared by Play, transitions, OnEnable and
 * SetController. Event handlers may call back into the animator, so m_entries is compared before
 * and after they run, and work on the old state stops when it has changed.
 */
#include "engine/animation/Animator.h"

#include <cmath>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/IAlphaTarget.h"
#include "engine/tween/IColorTarget.h"

namespace engine {

namespace {

const std::string kNoState;

}  // namespace

// Validation comes before the first change, so when it throws the old controller keeps playing. A
// null controller clears the state and stops playback. While the component is inactive the state
// stays at -1, and OnEnable enters the default one.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  if (controller) controller->Validate();
  m_controller = std::move(controller);
  m_values.clear();
  m_state = -1;
  ++m_entries;  // a new controller is a new state too: whatever was playing stops here
  if (!m_controller) return;
  for (const auto& parameter : m_controller->Parameters()) m_values.push_back(parameter.defaultValue);
  if (IsActiveAndEnabled()) Enter(m_controller->FindState(m_controller->DefaultState()));
}

// The default state is entered only when there is no state yet: after a disable and enable the
// animator goes on from the state and time it had.
void Animator::OnEnable() {
  if (m_controller && m_state < 0) Enter(m_controller->FindState(m_controller->DefaultState()));
}

void Animator::Update() { Evaluate(m_unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

// ---- parameters ----

int Animator::ParameterIndex(std::string_view name, AnimatorParameterType type) const {
  const int index = m_controller ? m_controller->FindParameter(name) : -1;
  if (index < 0 || m_controller->Parameters()[static_cast<std::size_t>(index)].type != type) {
    Log::Warning("Animator - " + GetGameObject().Name() + " has no " +
                 (type == AnimatorParameterType::Trigger ? "trigger" : "bool") + " parameter \"" +
                 std::string(name) + "\"");
    return -1;
  }
  return index;
}

void Animator::SetTrigger(std::string_view name) {
  const int index = ParameterIndex(name, AnimatorParameterType::Trigger);
  if (index >= 0) m_values[static_cast<std::size_t>(index)] = true;
}

void Animator::ResetTrigger(std::string_view name) {
  const int index = ParameterIndex(name, AnimatorParameterType::Trigger);
  if (index >= 0) m_values[static_cast<std::size_t>(index)] = false;
}

// The type is not checked and an unknown name gives false without a warning, so GetBool can share
// this.
bool Animator::IsTriggerSet(std::string_view name) const {
  const int index = m_controller ? m_controller->FindParameter(name) : -1;
  return index >= 0 && m_values[static_cast<std::size_t>(index)];
}

void Animator::SetBool(std::string_view name, bool value) {
  const int index = ParameterIndex(name, AnimatorParameterType::Bool);
  if (index >= 0) m_values[static_cast<std::size_t>(index)] = value;
}

bool Animator::GetBool(std::string_view name) const { return IsTriggerSet(name); }

// ---- states ----

void Animator::Play(std::string_view state) {
  const int index = m_controller ? m_controller->FindState(state) : -1;
  if (index < 0) {
    Log::Warning("Animator - " + GetGameObject().Name() + " has no state \"" + std::string(state) + "\"");
    return;
  }
  // Naming the current state restarts it. Conditions are not looked at and set triggers stay set.
  Enter(index);
}

const std::string& Animator::CurrentStateName() const {
  if (!m_controller || m_state < 0) return kNoState;
  return m_controller->States()[static_cast<std::size_t>(m_state)].name;
}

float Animator::NormalizedTime() const {
  if (!m_controller || m_state < 0) return 0.0f;
  const auto& clip = m_controller->States()[static_cast<std::size_t>(m_state)].clip;
  const float length = clip ? clip->Length() : 0.0f;
  // Not wrapped for loops: 5 seconds into a 2 second clip is 2.5. A state with no clip or a zero
  // length counts as played once, so an exit time of 1 holds at once.
  return length > 0.0f ? m_time / length : 1.0f;
}

// The state, time and bindings are in place before Apply and FireEvents use them. Events come last
// because a handler may call Play and enter another state from inside this call; includeFrom lets
// events at time 0 fire.
void Animator::Enter(int state) {
  if (state < 0) return;
  m_state = state;
  m_time = 0.0f;
  ++m_entries;
  ResolveBindings();
  Apply(0.0f);
  FireEvents(0.0f, 0.0f, true);
}

void Animator::Evaluate(float deltaTime) {
  if (!m_controller || m_state < 0) return;
  const auto& state = m_controller->States()[static_cast<std::size_t>(m_state)];
  const float from = m_time;
  m_time += deltaTime * m_speed * state.speed;
  const std::uint64_t entry = m_entries;
  Apply(m_time);
  if (deltaTime > 0.0f) FireEvents(from, m_time, false);
  if (entry != m_entries) return;  // an event handler changed the state
  TryTransition();
}

// ---- clip ----

void Animator::ResolveBindings() {
  m_bindings.clear();
  const auto& clip = m_controller->States()[static_cast<std::size_t>(m_state)].clip;
  if (!clip) return;
  // One unresolved binding per track, at the same index; ApplyTrack looks the target up on first
  // use.
  m_bindings.resize(clip->Tracks().size());
}

void Animator::Apply(float time) {
  const auto& clip = m_controller->States()[static_cast<std::size_t>(m_state)].clip;
  if (!clip) return;
  const float length = clip->Length();
  float clipTime = time;
  if (clip->Loop() && length > 0.0f) {
    // With a length of 2, time 5 shows 1 and time 4 gives 0, which becomes 2 below. A clip that
    // does not loop gets the raw time, and Sample holds the last value past the end.
    clipTime = std::fmod(time, length);
    // A looping clip that has just wrapped shows its end, not its start.
    if (clipTime == 0.0f && time > 0.0f) clipTime = length;
  }
  for (std::size_t i = 0; i < clip->Tracks().size(); ++i) ApplyTrack(i, clipTime);
}

void Animator::ApplyTrack(std::size_t index, float time) {
  const auto& clip = *m_controller->States()[static_cast<std::size_t>(m_state)].clip;
  const AnimationTrack& track = clip.Tracks()[index];
  Binding& binding = m_bindings[index];
  if (!binding.resolved) {
    // Set before the lookup, so a path that is not found is not searched for again until a state
    // is next entered.
    binding.resolved = true;
    binding.transform = track.Path().empty() ? &GetTransform() : GetTransform().Find(track.Path());
    if (!binding.transform && m_reported.insert("path:" + track.Path()).second) {
      Log::Warning("Animator - " + GetGameObject().Name() + ": clip \"" + clip.Name() + "\" animates \"" +
                   track.Path() + "\", which is not a child of it");
    }
  }
  Transform* transform = binding.transform.Get();
  if (transform == nullptr) return;
  const Vec4 value = track.Sample(time);
  GameObject& object = transform->GetGameObject();
  switch (track.Property()) {
    case AnimationProperty::Position:
      transform->SetLocalPosition(Vec3(value));
      return;
    case AnimationProperty::Scale:
      transform->SetLocalScale(Vec3(value));
      return;
    case AnimationProperty::Rotation:
      transform->SetLocalEulerAngles(Vec3(value));
      return;
    case AnimationProperty::Active:
      // The comparison keeps SetActive from being called each frame for an object already in the
      // wanted state.
      if (object.ActiveSelf() != (value.x >= 0.5f)) object.SetActive(value.x >= 0.5f);
      return;
    case AnimationProperty::Color:
      if (auto* target = object.GetComponent<IColorTarget>()) {
        target->SetColor({value.x, value.y, value.z, value.w});
        return;
      }
      break;
    case AnimationProperty::Alpha:
      if (auto* target = object.GetComponent<IAlphaTarget>()) {
        target->SetAlpha(value.x);
        return;
      }
      if (auto* target = object.GetComponent<IColorTarget>()) {
        target->SetColor(target->GetColor().WithAlpha(value.x));
        return;
      }
      break;
  }
  if (m_reported.insert("colour:" + track.Path()).second) {
    Log::Warning("Animator - " + object.Name() + " has no colour to animate for clip \"" + clip.Name() +
                 "\"");
  }
}

// ---- events ----

void Animator::FireEvents(float from, float to, bool includeFrom) {
  // Held, not referenced: a handler may replace the controller that owns it.
  const std::shared_ptr<const AnimationClip> clip =
      m_controller->States()[static_cast<std::size_t>(m_state)].clip;
  if (!clip || clip->Events().empty()) return;
  const float length = clip->Length();
  const std::uint64_t entry = m_entries;
  // Walk the clip's passes between the two times: a looping clip may wrap,
  // even several times in one long frame.
  int pass = clip->Loop() && length > 0.0f ? static_cast<int>(std::floor(from / length)) : 0;
  // A clip that does not loop makes a single pass, number 0. A loop of length 2 going from 1.5 to
  // 4.5 covers passes 0 to 2, so an event at 1 is tested at 1, 3 and 5 and fires at 3.
  const int lastPass = clip->Loop() && length > 0.0f ? static_cast<int>(std::floor(to / length)) : 0;
  for (; pass <= lastPass; ++pass) {
    const float offset = static_cast<float>(pass) * length;
    for (const auto& event : clip->Events()) {
      const float at = event.time + offset;
      // The start is excluded and the end included, so an event exactly on a frame boundary fires
      // once. Enter includes the start to fire events at 0.
      const bool after = includeFrom ? at >= from : at > from;
      if (!after || at > to) continue;
      Dispatch(event);
      if (entry != m_entries) return;
    }
  }
}

void Animator::Dispatch(const AnimationEvent& event) {
  bool received = false;
  for (auto* receiver : GetGameObject().GetComponents<AnimationEventReceiver>()) {
    // The call stands left of ||, so later receivers are still called after one has answered.
    received = receiver->ReceiveAnimationEvent(event) || received;
  }
  if (!received && m_reported.insert("event:" + event.name).second) {
    Log::Warning("Animator - " + GetGameObject().Name() + ": no component handles the animation event \"" +
                 event.name + "\"");
  }
}

// ---- transitions ----

bool Animator::Holds(const AnimatorTransition& transition) const {
  for (const auto& condition : transition.conditions) {
    const int index = m_controller->FindParameter(condition.parameter);
    // No check for -1: SetController validated that every condition names a known parameter.
    const auto& parameter = m_controller->Parameters()[static_cast<std::size_t>(index)];
    const bool value = m_values[static_cast<std::size_t>(index)];
    if (parameter.type == AnimatorParameterType::Trigger ? !value : value != condition.value) return false;
  }
  if (transition.exitTime && NormalizedTime() < *transition.exitTime) return false;
  return true;
}

bool Animator::TryTransition() {
  const std::string& current = CurrentStateName();
  // Any-state transitions first, then the current state's, each in the order given.
  for (const bool fromAny : {true, false}) {
    for (const auto& transition : m_controller->Transitions()) {
      if (transition.from.empty() != fromAny) continue;
      if (!fromAny && transition.from != current) continue;
      if (fromAny && !transition.canTransitionToSelf && transition.to == current) continue;
      if (!Holds(transition)) continue;
      // Cleared before Enter, whose event handlers may set the same trigger again; clearing
      // afterwards would lose that. Triggers outside this transition stay set.
      for (const auto& condition : transition.conditions) {
        const int index = m_controller->FindParameter(condition.parameter);
        if (m_controller->Parameters()[static_cast<std::size_t>(index)].type ==
            AnimatorParameterType::Trigger) {
          m_values[static_cast<std::size_t>(index)] =
              false;  // a trigger is used up by the transition it fires
        }
      }
      Enter(m_controller->FindState(transition.to));
      // Nothing is read after Enter, since a handler in it may have replaced the controller that
      // owns `transition`.
      return true;
    }
  }
  return false;
}

}  // namespace engine
