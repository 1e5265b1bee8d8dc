/*
 * Exercises text lookup, parameter substitution, language choice, capitals and number formatting.
 * Some tests read the shipped tables; those on TempTables write small JSON tables into a folder of
 * their own and then build a Localization on it. English has to be on disk first, because its
 * table is loaded whichever language is asked for. Text language and number culture are passed
 * separately, so a test can mix them, and the static calls Instance and ToUpper depend on which
 * Localization is alive at that moment.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "engine/i18n/Localization.h"
#include "harness/LogCapture.h"
#include "harness/TempFolder.h"

using engine::Localization;
using engine::NumberCulture;

namespace {

const std::filesystem::path kI18nDir = std::filesystem::path(CASEFILE_ASSETS_DIR) / "i18n";

// Stands in for the process environment. An absent name gives nullptr, while a variable set to ""
// gives a pointer to an empty string, and the language choice has to cope with both. The returned
// pointer refers to the map held inside the lambda, so it is valid only while that lambda object
// lives.
Localization::EnvLookup Env(std::map<std::string, std::string> values) {
  return [values = std::move(values)](const char* name) -> const char* {
    const auto it = values.find(name);
    return it == values.end() ? nullptr : it->second.c_str();
  };
}

class TempTables : public ::testing::Test {
 protected:
  void SetUp() override {
    // "only_en" must stay out of the French tables written later, since it is what shows the
    // fallback to English.
    Write("en.json", R"({"hello": "Hello", "only_en": "English only"})");
  }
  // Replaces the whole file. The temporary stream closes at the end of the statement, so the
  // content is on disk before a following line loads it.
  void Write(const std::string& name, const std::string& content) { std::ofstream(m_dir / name) << content; }
  // Has to be declared before m_dir, whose initializer calls m_temp.Path(); members are built in
  // declaration order.
  harness::TempFolder m_temp{"casefile-i18n"};
  std::filesystem::path m_dir = m_temp.Path();
};

}  // namespace

TEST(Localization, ShippedTablesTranslateTheSameKeys) {
  const auto culture = NumberCulture::ForLanguage("en");
  Localization en(kI18nDir, "en", culture);
  Localization fr(kI18nDir, "fr", culture);
  EXPECT_EQ(en.Get("cancel"), "Cancel");
  EXPECT_EQ(fr.Get("cancel"), "Annuler");
  EXPECT_EQ(fr.Get("settings"), "Paramètres");
  EXPECT_EQ(fr.Language(), "fr");
  // Every English term has a French translation.
  const auto english = engine::TermTable::Load(kI18nDir / "en.json");
  const auto french = engine::TermTable::Load(kI18nDir / "fr.json");
  EXPECT_EQ(english.Size(), french.Size());
}

TEST(Localization, NamedParameters) {
  struct Case {
    std::string text;
    Localization::Parameters parameters;
    std::string expected;
  };
  // Unknown names and a lone brace pass through unchanged, and doubled braces stand for literal
  // ones. Inserted values are not scanned again: {NAME} becomes "{COUNT}" and stays so, although
  // COUNT has a value too.
  const std::vector<Case> cases = {
      {"Finish {COUNT} cases", {{"COUNT", "3"}}, "Finish 3 cases"},
      {"{A}{B}{A}", {{"A", "x"}, {"B", "y"}}, "xyx"},
      {"Arrest {CRIMINAL}", {}, "Arrest {CRIMINAL}"},
      {"{{COUNT}} is literal", {{"COUNT", "3"}}, "{COUNT} is literal"},
      {"open { brace", {{"COUNT", "3"}}, "open { brace"},
      {"{NAME}", {{"NAME", "{COUNT}"}, {"COUNT", "3"}}, "{COUNT}"},
      {"", {{"COUNT", "3"}}, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Localization::Substitute(c.text, c.parameters), c.expected) << c.text;
  }
  Localization fr(kI18nDir, "fr", NumberCulture::ForLanguage("fr"));
  EXPECT_EQ(fr.Get("FinishXRegularCase", {{"COUNT", "2"}}), "Résoudre une affaire classique x2");
}

TEST_F(TempTables, MissingTermIsEmptyAndWarnsOncePerTerm) {
  Localization loc(m_dir, "en", NumberCulture::ForLanguage("en"));
  harness::LogCapture log;
  EXPECT_EQ(loc.Get("nope"), "");
  EXPECT_EQ(loc.Get("nope"), "");
  EXPECT_EQ(loc.Get("other", {{"A", "1"}}), "");
  EXPECT_EQ(loc.Get("hello"), "Hello");
  EXPECT_EQ(log.Count("missing term \"nope\""), 1);
  EXPECT_EQ(log.Count("missing term \"other\""), 1);
  // Three of the four lookups miss, but they name two distinct terms, so two warnings are
  // expected; the repeated "nope" and the found "hello" add none.
  EXPECT_EQ(log.Count("warning"), 2);

  // English backs every language, so a term missing now stays missing after
  // a switch: the settings screen re-applying the language must not warn again.
  Write("fr.json", R"({"hello": "Bonjour"})");
  loc.SetLanguage("en");
  loc.SetLanguage("fr");
  EXPECT_EQ(loc.Get("nope"), "");
  EXPECT_EQ(log.Count("missing term \"nope\""), 1);
}

TEST_F(TempTables, UntranslatedTermFallsBackToEnglishAndUnknownLanguageToEnglishTable) {
  Write("fr.json", R"({"hello": "Bonjour"})");
  Localization loc(m_dir, "fr", NumberCulture::ForLanguage("en"));
  EXPECT_EQ(loc.Get("hello"), "Bonjour");
  EXPECT_EQ(loc.Get("only_en"), "English only");

  // Declared before the subscription because the callback holds it by reference; locals are
  // destroyed in reverse order, so the list outlives the callback.
  std::vector<std::string> changes;
  auto subscription =
      loc.LanguageChanged.Subscribe([&](const std::string& code) { changes.push_back(code); });
  // The folder has no de.json, so English takes over, and the event reports "en", the language in
  // effect, rather than the "de" that was requested.
  loc.SetLanguage("de");
  EXPECT_EQ(loc.Language(), "en");
  EXPECT_EQ(loc.Get("hello"), "Hello");
  EXPECT_EQ(changes, std::vector<std::string>{"en"});
}

TEST_F(TempTables, BrokenTableNamesFileAndKey) {
  struct Case {
    std::string content;
    std::string expectedPart;
  };
  // The texts are, in order, cut-off JSON, a number, a nested group, a null and a top-level array.
  // A null counts as an error, not as an untranslated term, and groups are not flattened into
  // keys.
  const std::vector<Case> cases = {
      {R"({"hello": "Bonjour", )", "not valid JSON"},
      {R"({"hello": 3})", "field 'hello': expected a string, found an integer"},
      {R"({"group": {"a": "b"}})", "field 'group': expected a string, found an object"},
      {R"({"hello": null})", "field 'hello': expected a string, found null"},
      {R"(["hello"])", "must hold one JSON object"},
  };
  for (const auto& c : cases) {
    Write("fr.json", c.content);
    try {
      // The English table is valid here, so the error can come only from fr.json, which each case
      // overwrites.
      Localization loc(m_dir, "fr", NumberCulture::ForLanguage("en"));
      ADD_FAILURE() << "no error for " << c.content;
    } catch (const std::runtime_error& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find((m_dir / "fr.json").string()), std::string::npos) << message;
      EXPECT_NE(message.find(c.expectedPart), std::string::npos) << message;
    }
  }
  // A broken table met while switching keeps the current one.
  Write("fr.json", R"({"hello": 3})");
  // Starting in English succeeds even with the broken fr.json in the folder; the error appears
  // only at the switch.
  Localization loc(m_dir, "en", NumberCulture::ForLanguage("en"));
  EXPECT_THROW(loc.SetLanguage("fr"), std::runtime_error);
  EXPECT_EQ(loc.Language(), "en");
  EXPECT_EQ(loc.Get("hello"), "Hello");
}

// Uses a bare folder instead of TempTables, whose SetUp would write en.json. French is requested
// and missing as well, yet the error must name the English table.
TEST(Localization, MissingEnglishTableFailsWithItsPath) {
  const harness::TempFolder temp("casefile-i18n-empty");
  const auto& dir = temp.Path();
  try {
    Localization loc(dir, "fr", NumberCulture::ForLanguage("en"));
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find((dir / "en.json").string()), std::string::npos);
  }
}

TEST(Localization, LanguageChoice) {
  struct Case {
    std::string explicitCode;
    std::map<std::string, std::string> env;
    std::string expected;
  };
  // An explicit code beats the environment, and LC_ALL and LC_MESSAGES beat LANG. Codes are
  // reduced to their lower-case language part, so "en-GB" gives "en". An empty variable is
  // skipped, and "C" means English. The code ends up in a table's file name, so path-like text is
  // rejected: the next source is tried, or English is used.
  const std::vector<Case> cases = {
      {"", {{"LANG", "fr_FR.UTF-8"}}, "fr"},
      {"", {{"LANG", "en_US.UTF-8"}, {"LC_ALL", "fr_CA.UTF-8"}}, "fr"},
      {"", {{"LANG", "de_DE"}, {"LC_MESSAGES", "fr"}}, "fr"},
      {"", {{"LC_ALL", ""}, {"LANG", "fr_BE@euro"}}, "fr"},
      {"", {{"LANG", "C.UTF-8"}}, "en"},
      {"", {}, "en"},
      {"FR", {{"LANG", "de_DE.UTF-8"}}, "fr"},
      {"en-GB", {{"LANG", "fr_FR.UTF-8"}}, "en"},
      {"../../etc/passwd", {{"LANG", "fr_FR.UTF-8"}}, "fr"},
      {"", {{"LANG", "../x"}}, "en"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Localization::ChooseLanguage(c.explicitCode, Env(c.env)), c.expected) << c.explicitCode;
  }
}

TEST(Localization, FromEnvironmentTakesCultureFromTheDevice) {
  // The explicit "en" picks the text, while LANG still decides the numbers, hence English terms
  // with 1.25 shown as "1,25".
  const auto loc = Localization::FromEnvironment(kI18nDir, "en", Env({{"LANG", "fr_FR.UTF-8"}}));
  EXPECT_EQ(Localization::Instance(), loc.get());
  EXPECT_EQ(loc->Language(), "en");
  EXPECT_EQ(loc->DecimalSeparator(), ",");
  EXPECT_EQ(loc->FormatNumber(1.25, 2), "1,25");
}

TEST(NumberCulture, ChosenFromTheLanguageEnglishName) {
  struct Case {
    std::string language;
    std::string separator;
    std::string namePrefix;
  };
  const std::vector<Case> cases = {
      {"fr", ",", "fr_"}, {"en", ".", "en_"}, {"", ".", "en_"}, {"zz", ".", "en_"}, {"de", ",", "de_"},
  };
  for (const auto& c : cases) {
    const auto culture = NumberCulture::ForLanguage(c.language);
    EXPECT_EQ(culture.DecimalSeparator(), c.separator) << c.language << " -> " << culture.Name();
    // rfind with position 0 can match only at the start, making this a prefix test; the region
    // after the underscore is left open.
    EXPECT_EQ(culture.Name().rfind(c.namePrefix, 0), 0u) << c.language << " -> " << culture.Name();
  }
}

TEST(NumberCulture, FormatNumber) {
  const auto fr = NumberCulture::ForLanguage("fr");
  const auto en = NumberCulture::ForLanguage("en");
  struct Case {
    double value;
    int decimals;
    bool trim;
    std::string en, fr;
  };
  // Digits are never grouped. Trimming drops trailing zeros and then a bare separator, so 2.00
  // becomes "2". At two decimals -0.001 rounds to zero and must lose its minus sign as well. A
  // negative decimal count acts as 0.
  const std::vector<Case> cases = {
      {1.23, 2, false, "1.23", "1,23"},
      {1.5, 2, false, "1.50", "1,50"},
      {1.5, 2, true, "1.5", "1,5"},
      {2.0, 2, true, "2", "2"},
      {1234567.0, 0, false, "1234567", "1234567"},
      {-0.001, 2, true, "0", "0"},
      {12.3, 1, false, "12.3", "12,3"},
      {0.125, -1, false, "0", "0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(en.FormatNumber(c.value, c.decimals, c.trim), c.en) << c.value;
    EXPECT_EQ(fr.FormatNumber(c.value, c.decimals, c.trim), c.fr) << c.value;
  }
}

TEST_F(TempTables, CapitalsFollowTheLanguageAndKeepAccents) {
  // No table alive: English rules, and accented letters still become capitals.
  EXPECT_EQ(Localization::ToUpper("élodie's café"), "ÉLODIE'S CAFÉ");
  Write("fr.json", R"({"hello": "Bonjour"})");
  Write("tr.json", R"({"hello": "Merhaba"})");
  // Turkish capitalizes i to a dotted İ. The number culture is English here, so the rule must come
  // from the table's language.
  Localization loc(m_dir, "tr", NumberCulture::ForLanguage("en"));
  EXPECT_EQ(Localization::ToUpper("istanbul"), "İSTANBUL");
  loc.SetLanguage("fr");
  EXPECT_EQ(Localization::ToUpper("trouvez l'arme cachée"), "TROUVEZ L'ARME CACHÉE");
}
