#pragma once

#include <string>

namespace engine {

// A named call at a moment of a clip. The animator hands it to every
// AnimationEventReceiver on its object that registered a handler by that name.
struct AnimationEvent {
  float time = 0.0f;
  std::string name;
  std::string stringParameter;
  float floatParameter = 0.0f;
  int intParameter = 0;
};

}  // namespace engine
