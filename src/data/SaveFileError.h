#pragma once

#include <stdexcept>

namespace Vantor {

// The save file is not one of ours, or is damaged: it is moved aside and the
// player starts from a fresh record.
class SaveFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Vantor
