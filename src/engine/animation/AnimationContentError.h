#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// An animation file that cannot be used. The message names the file, and the
// field when there is one: "anim/door.json: field 'tracks[1].keys[0].time': expected a number".
class AnimationContentError : public std::runtime_error {
 public:
  AnimationContentError(std::string file, std::string field, const std::string& problem);

  const std::string& File() const { return m_file; }
  const std::string& Field() const { return m_field; }

 private:
  std::string m_file;
  std::string m_field;
};

}  // namespace engine
