#pragma once

#include <string>

namespace engine {

enum class AnimatorParameterType { Trigger, Bool };

// A named input of an animator controller. A trigger stays set until a
// transition that tests it is taken; a bool keeps its value.
struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Trigger;
  bool defaultValue = false;
};

}  // namespace engine
