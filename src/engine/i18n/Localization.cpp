/*
 * Serves translated text by key from one JSON term table per language, backed by a fallback table
 * that stays loaded for the object's lifetime. Environment variables or an explicit choice are
 * reduced to a short language code, which SetLanguage turns into a file path and a loaded table.
 * Lookups then try the current table before the fallback one, and placeholders are filled in on
 * the copy that is returned. Upper-casing goes through ICU, using the language of the registered
 * instance.
 */
#include "engine/i18n/Localization.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The cast matters: std::isalpha is undefined for negative values, which a plain char holding a
// UTF-8 byte can be.
bool IsAsciiAlpha(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

}  // namespace

Localization::Localization(std::filesystem::path i18nDir, std::string_view language, NumberCulture culture)
    : m_directory(std::move(i18nDir)), m_culture(std::move(culture)) {
  // The order matters from here: SetLanguage copies m_fallbackTerms when it ends up on the
  // fallback, and compares against m_language to decide whether anything changed.
  RegisterInstance();
  m_fallbackTerms = TermTable::Load(TablePath(kFallbackLanguage));
  m_language = std::string(kFallbackLanguage);
  SetLanguage(language);
}

std::unique_ptr<Localization> Localization::FromEnvironment(std::filesystem::path i18nDir,
                                                            std::string_view explicitLanguage,
                                                            const EnvLookup& getEnv) {
  // Number formatting follows the device language even when an explicit language selects the
  // texts. The code may be empty here, and is passed on as it is.
  const std::string device = DeviceLanguage(getEnv);
  return std::make_unique<Localization>(std::move(i18nDir), ChooseLanguage(explicitLanguage, getEnv),
                                        NumberCulture::ForLanguage(device));
}

// With LC_ALL and LC_MESSAGES unset or empty and LANG "de_DE.UTF-8", the result is "de". A
// deciding value of "C" gives an empty string.
std::string Localization::DeviceLanguage(const EnvLookup& getEnv) {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = getEnv(variable);
    if (value == nullptr || *value == '\0') continue;
    // The first set variable decides, even when it says "C": that is what
    // every other program on the device shows too.
    return NormalizeLanguageCode(value);
  }
  return {};
}

std::string Localization::NormalizeLanguageCode(std::string_view localeName) {
  // Cuts off region, encoding and modifier: "pt_BR.UTF-8" becomes "pt". Without a separator, `end`
  // is npos and the whole name is checked.
  const auto end = localeName.find_first_of("_-.@");
  const std::string_view code = localeName.substr(0, end);
  // Codes end up in a file name, so only plain ISO 639 letters get through.
  if (code.size() < 2 || code.size() > 3 || !std::all_of(code.begin(), code.end(), IsAsciiAlpha)) return {};
  std::string lower(code);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

std::string Localization::ChooseLanguage(std::string_view explicitLanguage, const EnvLookup& getEnv) {
  if (!explicitLanguage.empty()) {
    // An unusable explicit code falls through to the device language. Whether a table exists for
    // the code is left to SetLanguage.
    std::string code = NormalizeLanguageCode(explicitLanguage);
    if (!code.empty()) return code;
    Log::Warning("Localization - \"" + std::string(explicitLanguage) +
                 "\" is not a language code, ignoring it");
  }
  std::string device = DeviceLanguage(getEnv);
  return device.empty() ? std::string(kFallbackLanguage) : device;
}

void Localization::SetLanguage(std::string_view language) {
  std::string code = NormalizeLanguageCode(language);
  if (code.empty()) code = kFallbackLanguage;
  const std::filesystem::path path = TablePath(code);
  if (code != kFallbackLanguage && !std::filesystem::exists(path)) {
    Log::Warning("Localization - no term table for \"" + code + "\" (" + path.string() + "), using English");
    code = kFallbackLanguage;
  }
  // Load before switching so a broken table leaves the current one in use.
  TermTable terms = code == kFallbackLanguage ? m_fallbackTerms : TermTable::Load(path);
  // Missing terms stay reported: English backs every table, so a term
  // missing before the switch is missing after it too.
  m_terms = std::move(terms);
  // Setting the current language again still reloads its table, but raises no event. Otherwise the
  // event comes last, so subscribers already read the new terms.
  if (code == m_language) return;
  m_language = std::move(code);
  Log::Info("Localization - language is \"" + m_language + "\"");
  LanguageChanged.Invoke(m_language);
}

std::string Localization::Get(std::string_view key) const {
  if (const std::string* text = Find(key)) return *text;
  // insert() reports true only for a new key, so each missing term is logged once, however often
  // it is requested.
  if (m_reportedMissing.insert(std::string(key)).second) {
    Log::Warning("Localization - missing term \"" + std::string(key) + "\"");
  }
  return {};
}

std::string Localization::Get(std::string_view key, const Parameters& parameters) const {
  return Substitute(Get(key), parameters);
}

bool Localization::Contains(std::string_view key) const { return Find(key) != nullptr; }

// The pointer refers into a table that SetLanguage may replace, so Get returns a copy.
const std::string* Localization::Find(std::string_view key) const {
  if (const std::string* text = m_terms.Find(key)) return text;
  // An untranslated term reads better in English than as a blank label.
  return m_fallbackTerms.Find(key);
}

std::string Localization::Substitute(std::string_view text, const Parameters& parameters) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Doubled braces are escapes and are tested before placeholders: with n = "5", "{{{n}}}" gives
    // "{5}". A lone '}' or an unclosed '{' is copied as it is, and an unknown name keeps its
    // braces.
    const bool doubled = i + 1 < text.size() && text[i + 1] == c;
    if ((c == '{' || c == '}') && doubled) {
      out += c;
      ++i;
      continue;
    }
    const auto close = c == '{' ? text.find('}', i + 1) : std::string_view::npos;
    if (close == std::string_view::npos) {
      out += c;
      continue;
    }
    const std::string_view name = text.substr(i + 1, close - i - 1);
    const auto it = parameters.find(name);
    // Parameter values go in verbatim: a player-chosen name with braces in it
    // is not expanded again.
    out += it == parameters.end() ? std::string(text.substr(i, close - i + 1)) : it->second;
    i = close;
  }
  return out;
}

std::filesystem::path Localization::TablePath(std::string_view language) const {
  return m_directory / (std::string(language) + ".json");
}

std::string Localization::ToUpper(const std::string& text) {
  const Localization* texts = Instance();
  // Casing depends on the language: Turkish "i" becomes a dotted capital. ICU reads a C string
  // here, so kFallbackLanguage must view null-terminated text.
  const icu::Locale locale(texts != nullptr ? texts->Language().c_str() : kFallbackLanguage.data());
  std::string upper;
  icu::UnicodeString::fromUTF8(text).toUpper(locale).toUTF8String(upper);
  return upper;
}

}  // namespace engine
