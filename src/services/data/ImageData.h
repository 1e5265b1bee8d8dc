#pragma once

#include <cstdint>
#include <vector>

namespace Orlumi::Tools::Extensions {

// A picture as the services library keeps it: its size in pixels and its PNG
// file bytes. Encoding and drawing it is the host's business.
struct ImageData {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Png;

  bool operator==(const ImageData&) const = default;
};

}  // namespace Orlumi::Tools::Extensions
