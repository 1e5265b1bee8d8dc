#pragma once

#include <string>
#include <string_view>

namespace engine {

// The culture that coin and gem amounts are written in. It is picked once from
// the device language, the way the phone builds pick it from the system
// language, so a French player reads "1,23K" where an English one reads "1.23K".
class NumberCulture {
 public:
  // The culture chosen for a two-letter language code ("fr", "en", ...): among
  // ICU's specific cultures (those with a country), in ICU's order, the first
  // whose English display name contains the language's English name, else the
  // first whose name contains "English".
  static NumberCulture ForLanguage(std::string_view languageCode);

  // ICU locale identifier, e.g. "fr_BE".
  const std::string& Name() const { return m_name; }
  const std::string& DecimalSeparator() const { return m_decimalSeparator; }

  // Fixed-point with the culture's decimal separator and no grouping, e.g.
  // FormatNumber(1.5, 2) is "1,50" in French. With trimTrailingZeros the
  // fraction loses its trailing zeros (and the separator when nothing is left),
  // so 1.50 becomes "1,5" and 2.00 becomes "2".
  std::string FormatNumber(double value, int decimals, bool trimTrailingZeros = false) const;

 private:
  NumberCulture(std::string name, std::string decimalSeparator);

  std::string m_name;
  std::string m_decimalSeparator;
};

}  // namespace engine
