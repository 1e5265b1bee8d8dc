#include "ui/MathHelper.h"

#include <algorithm>
#include <cstddef>

#include "engine/i18n/NumberCulture.h"
#include "root/ApplicationManager.h"

namespace Vantor::UI {

std::string MathHelper::ConvertToEngineeringNotation(std::uint64_t value, int significantNumbers,
                                                     int decimalCount) {
  return ConvertToEngineeringNotation(value, significantNumbers, decimalCount,
                                      ApplicationManager::currentCulture());
}

std::string MathHelper::ConvertToEngineeringNotation(std::uint64_t value, int significantNumbers,
                                                     int decimalCount, const engine::NumberCulture* culture) {
  const std::string digits = std::to_string(value);
  const int count = static_cast<int>(digits.size());
  // Integers are written without group separators in every culture, so the
  // plain digits are already the culture's form.
  if (count <= significantNumbers) return digits;

  const int whole = count % 3 == 0 ? 3 : count % 3;
  std::string text = digits.substr(0, static_cast<std::size_t>(whole));
  const int fraction = std::min(significantNumbers - whole, std::max(decimalCount, 0));
  if (fraction >= 1) {
    // Truncated, not rounded: 1239 is 1.23K, never a 1.24K the player does not have.
    std::string decimals = digits.substr(static_cast<std::size_t>(whole), static_cast<std::size_t>(fraction));
    while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
    if (!decimals.empty()) text += (culture != nullptr ? culture->DecimalSeparator() : ".") + decimals;
  }
  // 20 digits at most (2^64 is about 18.4 quintillion): always within the letters.
  return text + std::string(EndLetters[static_cast<std::size_t>((count - 1) / 3)]);
}

}  // namespace Vantor::UI
