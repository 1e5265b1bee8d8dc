#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class NumberCulture;
}

namespace Vantor::UI {

// The number format of every coin and gem amount on screen: at most three
// significant digits and a thousands letter, so a wallet never outgrows its
// bar (999, 1K, 1.23K, 45.6M).
class MathHelper {
 public:
  static constexpr std::array<std::string_view, 14> EndLetters{"",   "K",  "M",  "B",  "T",  "Qa", "Qi",
                                                               "Sx", "Sp", "Oc", "No", "Dc", "Un", "Du"};

  // With the culture the root picked from the device language ("1,23K" in
  // French); a point before the root exists.
  static std::string ConvertToEngineeringNotation(std::uint64_t value, int significantNumbers,
                                                  int decimalCount);
  // With the given culture; null writes a point.
  static std::string ConvertToEngineeringNotation(std::uint64_t value, int significantNumbers,
                                                  int decimalCount, const engine::NumberCulture* culture);
};

}  // namespace Vantor::UI
