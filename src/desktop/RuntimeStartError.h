#pragma once

#include <stdexcept>
#include <string>

namespace Vantor::Desktop {

// The desktop runtime cannot start with what it was given: an unusable data
// folder, an unreadable input journal, missing fonts or translations. The
// message names the file or folder; main prints it and exits with code 2.
class RuntimeStartError : public std::runtime_error {
 public:
  explicit RuntimeStartError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Vantor::Desktop
