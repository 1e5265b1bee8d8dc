/*
 * Hands out type numbers from one counter, starting at 0.
 */
#include "engine/core/TypeId.h"

namespace engine {

std::size_t TypeId::Next() {
  static std::size_t next = 0;
  return next++;
}

}  // namespace engine
