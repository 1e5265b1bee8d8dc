/*
 * Stores a state machine as three lists, in the order added, linked by name. The Add and Set calls
 * return *this for chaining and check nothing, so a transition may name a state added later;
 * Validate checks the links afterwards. Animator relies on that check and keeps its parameter
 * values by the indices FindParameter returns.
 */
#include "engine/animation/AnimatorController.h"

#include <stdexcept>

namespace engine {

AnimatorController& AnimatorController::AddParameter(std::string name, AnimatorParameterType type,
                                                     bool defaultValue) {
  m_parameters.push_back({std::move(name), type, defaultValue});
  return *this;
}

AnimatorController& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                                 float speed) {
  // The first state becomes the default unless one was set before. The name is copied here, before
  // the next line moves it away.
  if (m_defaultState.empty()) m_defaultState = name;
  m_states.push_back({std::move(name), std::move(clip), speed});
  return *this;
}

AnimatorController& AnimatorController::AddTransition(AnimatorTransition transition) {
  m_transitions.push_back(std::move(transition));
  return *this;
}

AnimatorController& AnimatorController::AddTransition(std::string from, std::string to,
                                                      std::vector<AnimatorCondition> conditions,
                                                      std::optional<float> exitTime) {
  AnimatorTransition transition;
  transition.from = std::move(from);
  transition.to = std::move(to);
  transition.conditions = std::move(conditions);
  transition.exitTime = exitTime;
  return AddTransition(std::move(transition));
}

AnimatorController& AnimatorController::SetDefaultState(std::string name) {
  m_defaultState = std::move(name);
  return *this;
}

// Searches in the order of adding: of two states with one name, the first is found.
int AnimatorController::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < m_states.size(); ++i) {
    if (m_states[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (std::size_t i = 0; i < m_parameters.size(); ++i) {
    if (m_parameters[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

void AnimatorController::Validate() const {
  if (m_states.empty()) throw std::invalid_argument("the controller has no state");
  // This also catches a default set through SetDefaultState to a name that no AddState used.
  if (FindState(m_defaultState) < 0)
    throw std::invalid_argument("no state \"" + m_defaultState + "\" to start in");
  for (const auto& transition : m_transitions) {
    // An empty `from` reads as "any state -> Open" in the messages.
    const std::string name =
        (transition.from.empty() ? "any state" : transition.from) + " -> " + transition.to;
    if (!transition.from.empty() && FindState(transition.from) < 0) {
      throw std::invalid_argument("transition " + name + ": no state \"" + transition.from + "\"");
    }
    if (FindState(transition.to) < 0) {
      throw std::invalid_argument("transition " + name + ": no state \"" + transition.to + "\"");
    }
    // With neither, Animator::Holds would be true at once and the transition would be taken on the
    // first Evaluate that reaches it.
    if (transition.conditions.empty() && !transition.exitTime) {
      throw std::invalid_argument("transition " + name + " needs a condition or an exit time");
    }
    for (const auto& condition : transition.conditions) {
      if (FindParameter(condition.parameter) < 0) {
        throw std::invalid_argument("transition " + name + ": no parameter \"" + condition.parameter + "\"");
      }
    }
  }
}

}  // namespace engine
