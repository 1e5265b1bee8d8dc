#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/i18n/NumberCulture.h"
#include "engine/i18n/TermTable.h"
#include "util/Event.h"
#include "util/Singleton.h"

namespace engine {

// Translated texts and the number culture for the whole game.
//
// Term tables live in <i18nDir>/<language>.json. Texts may hold named
// parameters, "{COUNT}", filled by Get(key, parameters); "{{" and "}}" stand
// for literal braces.
//
// The first one alive is Localization::Instance(), the one texts use.
class Localization : public Vantor::Utils::Singleton<Localization> {
 public:
  using Parameters = std::map<std::string, std::string, std::less<>>;
  // Reads one environment variable; std::getenv in the game, a table in tests.
  using EnvLookup = std::function<const char*(const char*)>;

  static constexpr std::string_view kFallbackLanguage = "en";

  // Loads the table of `language` (falling back to English when it has none)
  // and English for terms it lacks. Throws std::runtime_error naming the file
  // and the key when a table is broken, or when English itself is missing.
  Localization(std::filesystem::path i18nDir, std::string_view language, NumberCulture culture);

  // The language from --lang when given, else the device language; the
  // number culture always follows the device language.
  static std::unique_ptr<Localization> FromEnvironment(std::filesystem::path i18nDir,
                                                       std::string_view explicitLanguage,
                                                       const EnvLookup& getEnv = &std::getenv);

  // The device's language code from LC_ALL, LC_MESSAGES or LANG (that order,
  // as POSIX reads them); empty for "C" / "POSIX" / unset.
  static std::string DeviceLanguage(const EnvLookup& getEnv = &std::getenv);
  // "fr_FR.UTF-8" -> "fr", "pt-BR" -> "pt"; empty when it is no language code.
  static std::string NormalizeLanguageCode(std::string_view localeName);
  // Explicit code, else device language, else English.
  static std::string ChooseLanguage(std::string_view explicitLanguage,
                                    const EnvLookup& getEnv = &std::getenv);

  // Switches tables; an unknown language falls back to English. Raises
  // LanguageChanged when the language in use changes.
  void SetLanguage(std::string_view language);
  const std::string& Language() const { return m_language; }

  // A text in capitals by the rules of the language in use (English when no
  // table is alive), so accented letters become capitals too: "é" -> "É".
  static std::string ToUpper(const std::string& text);

  // The text of a term, or an empty text (and one warning per term) when no
  // table has it.
  std::string Get(std::string_view key) const;
  std::string Get(std::string_view key, const Parameters& parameters) const;
  bool Contains(std::string_view key) const;

  // Replaces each "{name}" by its parameter; unknown names stay as written so
  // a forgotten parameter shows on screen instead of vanishing.
  static std::string Substitute(std::string_view text, const Parameters& parameters);

  const NumberCulture& Culture() const { return m_culture; }
  void SetCulture(NumberCulture culture) { m_culture = std::move(culture); }
  const std::string& DecimalSeparator() const { return m_culture.DecimalSeparator(); }
  std::string FormatNumber(double value, int decimals, bool trimTrailingZeros = false) const {
    return m_culture.FormatNumber(value, decimals, trimTrailingZeros);
  }

  Vantor::Utils::Event<const std::string&> LanguageChanged;

 private:
  std::filesystem::path TablePath(std::string_view language) const;
  const std::string* Find(std::string_view key) const;

  std::filesystem::path m_directory;
  std::string m_language;
  TermTable m_terms;
  TermTable m_fallbackTerms;
  NumberCulture m_culture;
  mutable std::set<std::string, std::less<>> m_reportedMissing;
};

}  // namespace engine
