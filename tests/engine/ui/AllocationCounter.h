#pragma once

#include <cstddef>

namespace engine::ui {

// Counts the memory requests made on this test binary's threads while it lives, to catch
// drawing code that allocates every frame. The binary's operator new reports to it.
class AllocationCounter {
 public:
  AllocationCounter();
  std::size_t Count() const;

 private:
  std::size_t m_start;
};

}  // namespace engine::ui
