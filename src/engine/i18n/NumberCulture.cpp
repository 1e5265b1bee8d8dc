/*
 * Picks a number format for a language and writes numbers with its decimal separator. ForLanguage
 * turns the code into an English language name, searches ICU's locales for one whose name contains
 * it, and keeps only that locale's name and separator. FormatNumber then needs no ICU: it formats
 * with a plain point and swaps the separator in last.
 */
#include "engine/i18n/NumberCulture.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string ToUtf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

std::string EnglishLanguageName(std::string_view languageCode) {
  if (languageCode.empty()) return {};
  icu::Locale locale(std::string(languageCode).c_str());
  icu::UnicodeString name;
  locale.getDisplayLanguage(icu::Locale::getEnglish(), name);
  std::string result = ToUtf8(name);
  // ICU echoes codes it does not know ("zz" -> "zz"); such a name would match
  // cultures by accident.
  if (result == languageCode) return {};
  return result;
}

// Locales without a country are skipped. The match is a substring test, so when several fit, ICU's
// list order decides. The result points into ICU's own list and is not the caller's to free.
const icu::Locale* FirstSpecificCultureNamed(const std::string& needle) {
  if (needle.empty()) return nullptr;
  int32_t count = 0;
  const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
  for (int32_t i = 0; i < count; ++i) {
    const icu::Locale& locale = locales[i];
    if (locale.getCountry()[0] == '\0') continue;
    icu::UnicodeString displayName;
    locale.getDisplayName(icu::Locale::getEnglish(), displayName);
    if (ToUtf8(displayName).find(needle) != std::string::npos) return &locale;
  }
  return nullptr;
}

std::string DecimalSeparatorOf(const icu::Locale& locale) {
  UErrorCode status = U_ZERO_ERROR;
  icu::DecimalFormatSymbols symbols(locale, status);
  if (U_FAILURE(status)) return ".";
  std::string separator = ToUtf8(symbols.getConstSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
  return separator.empty() ? "." : separator;
}

}  // namespace

NumberCulture::NumberCulture(std::string name, std::string decimalSeparator)
    : m_name(std::move(name)), m_decimalSeparator(std::move(decimalSeparator)) {}

NumberCulture NumberCulture::ForLanguage(std::string_view languageCode) {
  // An empty or unknown code yields an empty name, which finds nothing and leads to the English
  // search.
  const icu::Locale* chosen = FirstSpecificCultureNamed(EnglishLanguageName(languageCode));
  if (chosen == nullptr) chosen = FirstSpecificCultureNamed("English");
  if (chosen == nullptr) {
    // Only an ICU without locale data gets here; numbers still read fine.
    Log::Warning("NumberCulture - no culture found for \"" + std::string(languageCode) +
                 "\", using \".\" as decimal separator");
    return NumberCulture("en_US", ".");
  }
  return NumberCulture(chosen->getName(), DecimalSeparatorOf(*chosen));
}

std::string NumberCulture::FormatNumber(double value, int decimals, bool trimTrailingZeros) const {
  decimals = std::clamp(decimals, 0, 17);
  // Handled first because to_chars would write "inf" and "nan".
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
  // to_chars ignores the process locale, so the point below is always '.'.
  std::array<char, 400> buffer{};
  // The longest result, 309 digits plus sign, point and 17 decimals, fits the buffer.
  const auto [end, error] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
  if (error != std::errc()) return std::to_string(value);
  std::string text(buffer.data(), end);
  const auto point = text.find('.');
  // Without decimals there is nothing to trim or replace; returning here protects the zeros of
  // "100".
  if (point == std::string::npos) return text;
  if (trimTrailingZeros) {
    const auto last = text.find_last_not_of('0');
    // "1.50" becomes "1.5"; in "2.00" the last character that is not a zero is the point, so it
    // goes too, leaving "2".
    text.erase(last == point ? point : last + 1);
    // A tiny negative such as -0.001 at two decimals is "-0.00" and trims to "-0".
    if (text == "-0") text = "0";
    if (text.find('.') == std::string::npos) return text;
  }
  return text.replace(point, 1, m_decimalSeparator);
}

}  // namespace engine
