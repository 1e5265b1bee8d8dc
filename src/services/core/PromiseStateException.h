#pragma once

#include <stdexcept>

namespace Orlumi::Tools {

// Settling a promise that has already settled: a programming error.
class PromiseStateException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace Orlumi::Tools
