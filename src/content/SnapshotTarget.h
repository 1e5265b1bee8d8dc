#pragma once

#include <string>

namespace Vantor {

// An off-screen picture the photo minigame fills and the find minigame shows.
struct SnapshotTarget {
  std::string name;
  int width = 512;
  int height = 512;
};

}  // namespace Vantor
