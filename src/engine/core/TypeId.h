#pragma once

#include <cstddef>

namespace engine {

// A small number per C++ type, handed out on first use, so hot paths can key
// tables by type (component lookups, the scene manager's registries) without
// typeid or dynamic_cast. Numbers are dense from 0 and stable for the run.
class TypeId {
 public:
  template <typename T>
  static std::size_t Of() {
    static const std::size_t id = Next();
    return id;
  }

 private:
  static std::size_t Next();
};

}  // namespace engine
