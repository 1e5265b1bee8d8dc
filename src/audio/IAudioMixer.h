#pragma once

#include <string>

namespace Vantor {

// The sound mixer's exposed volumes ("Master", "Music", "Sfx"), in decibels.
// The engine's mixer sits behind it at run time; the settings code only needs this.
class IAudioMixer {
 public:
  virtual ~IAudioMixer() = default;
  virtual void SetFloat(const std::string& parameter, float decibels) = 0;
};

}  // namespace Vantor
