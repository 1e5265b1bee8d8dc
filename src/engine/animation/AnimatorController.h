#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorParameter.h"
#include "engine/animation/AnimatorState.h"
#include "engine/animation/AnimatorTransition.h"

namespace engine {

// The state machine an Animator plays: parameters, states with their clips and
// the transitions between them. Shared, read-only, by every animator that uses
// it; built in code or loaded with AnimationLoader.
class AnimatorController {
 public:
  AnimatorController& AddParameter(std::string name, AnimatorParameterType type, bool defaultValue = false);
  // The first state added is the default one unless SetDefaultState says otherwise.
  AnimatorController& AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                               float speed = 1.0f);
  AnimatorController& AddTransition(AnimatorTransition transition);
  // `from` empty: from any state.
  AnimatorController& AddTransition(std::string from, std::string to,
                                    std::vector<AnimatorCondition> conditions,
                                    std::optional<float> exitTime = std::nullopt);
  AnimatorController& SetDefaultState(std::string name);

  const std::vector<AnimatorParameter>& Parameters() const { return m_parameters; }
  const std::vector<AnimatorState>& States() const { return m_states; }
  const std::vector<AnimatorTransition>& Transitions() const { return m_transitions; }
  const std::string& DefaultState() const { return m_defaultState; }

  // -1 when there is none by that name.
  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;

  // Every transition and condition names a state and parameter that exist,
  // and the default state exists. Throws std::invalid_argument saying which does not.
  void Validate() const;

 private:
  std::vector<AnimatorParameter> m_parameters;
  std::vector<AnimatorState> m_states;
  std::vector<AnimatorTransition> m_transitions;
  std::string m_defaultState;
};

}  // namespace engine
