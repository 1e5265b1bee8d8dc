#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Orlumi::Tools::Extensions {

// Standard Base64 (RFC 4648, "+/" alphabet, "=" padding), for binary content
// kept inside JSON text such as saved pictures.
class Base64 {
 public:
  static std::string Encode(std::span<const std::uint8_t> bytes);
  // None for text that is not padded Base64 of the standard alphabet: stored
  // text may be anything, so nothing here throws.
  static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace Orlumi::Tools::Extensions
