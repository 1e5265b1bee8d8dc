/*
 * Checks typed reads through JsonField and the exact wording of the errors they raise. Most tests
 * parse kCases from memory under a path that only appears in messages. ErrorOf turns a thrown
 * ContentError into text, and the parameterised suite uses it to compare one bad read per BadField
 * with its full message. The last test uses real files for problems that arise before any field is
 * read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/assets/JsonContent.h"
#include "engine/core/ContentError.h"
#include "harness/TempFolder.h"

namespace engine {
namespace {

// Holds good and bad values side by side: a reward of 2.0 counts as whole and 2.5 does not, and
// one name is a number. The value 1e39 fits a double but exceeds the largest float, about 3.4e38.
constexpr const char* kCases = R"({
  "title": "Case book",
  "count": 3,
  "scale": 1.5,
  "huge": 1e39,
  "tint": "#ff800080",
  "cases": [
    {"name": "Alley", "reward": 100},
    {"name": "Docks", "reward": 2.0},
    {"name": 7, "reward": 2.5}
  ]
})";

// Catches only ContentError, so any other exception still fails the test. An action that throws
// nothing gives "no error", which then shows up as a mismatch.
std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const ContentError& error) {
    return error.what();
  }
  return "no error";
}

TEST(JsonContentTest, ReadsTypedFieldsWithTheirPaths) {
  // The parsed content is not kept in a variable, so the field has to remain usable on its own.
  const JsonField root = JsonContent::Parse(kCases, "assets/x.json").Root();
  EXPECT_EQ(root["title"].AsString(), "Case book");
  EXPECT_EQ(root["count"].AsInt(0, 10), 3);
  EXPECT_FLOAT_EQ(root["scale"].AsFloat(), 1.5f);
  EXPECT_EQ(root["cases"].At(1)["reward"].AsInt(), 2);  // 2.0 is a whole number
  EXPECT_EQ(root["cases"].At(1)["name"].Path(), "cases[1].name");
  // The digits are read as red, green, blue, alpha: ff, 80, 00, 80 gives 255, 128, 0, 128.
  EXPECT_EQ(root["tint"].AsColor(), Color::FromRgba8(255, 128, 0, 128));
  // The fallback covers only a missing field. A present one of the wrong kind or out of range is
  // still an error, as the two Optional cases below require.
  EXPECT_EQ(root.GetString("missing", "fallback"), "fallback");
  EXPECT_EQ(root["cases"].Items().size(), 3u);
}

struct BadField {
  // Becomes part of the test's name, so it must be unique within the suite and contain no spaces
  // or punctuation.
  const char* what;
  std::function<void(const JsonField&)> read;
  const char* message;
};

class JsonFieldErrorTest : public ::testing::TestWithParam<BadField> {};

TEST_P(JsonFieldErrorTest, NamesTheFileAndTheField) {
  const JsonField root = JsonContent::Parse(kCases, "assets/x.json").Root();
  EXPECT_EQ(ErrorOf([&] { GetParam().read(root); }), GetParam().message);
}

// A missing key or an index past the end fails at the lookup itself, so those two cases need no
// typed read after it.
INSTANTIATE_TEST_SUITE_P(
    Fields, JsonFieldErrorTest,
    ::testing::Values(BadField{"WrongKind", [](const JsonField& r) { r["cases"].At(2)["name"].AsString(); },
                               "assets/x.json: field 'cases[2].name': expected string, found integer"},
                      BadField{"Missing", [](const JsonField& r) { r["cases"].At(0)["culprit"]; },
                               "assets/x.json: field 'cases[0].culprit': missing"},
                      BadField{"PastTheEnd", [](const JsonField& r) { r["cases"].At(3); },
                               "assets/x.json: field 'cases[3]': missing"},
                      BadField{"NotWhole", [](const JsonField& r) { r["cases"].At(2)["reward"].AsInt(); },
                               "assets/x.json: field 'cases[2].reward': expected integer, found number"},
                      BadField{"OutOfRange", [](const JsonField& r) { r["count"].AsInt(5, 9); },
                               "assets/x.json: field 'count': expected integer in 5..9, found 3"},
                      BadField{"OptionalOfWrongKind", [](const JsonField& r) { r.GetBool("title", false); },
                               "assets/x.json: field 'title': expected boolean, found string"},
                      BadField{"FloatBeyondRange", [](const JsonField& r) { r["huge"].AsFloat(); },
                               "assets/x.json: field 'huge': number out of range"},
                      BadField{"OptionalFloatBeyondRange",
                               [](const JsonField& r) { r.GetFloat("huge", 1.0f); },
                               "assets/x.json: field 'huge': number out of range"},
                      BadField{"BadColour", [](const JsonField& r) { r["title"].AsColor(); },
                               "assets/x.json: field 'title': expected colour \"#rrggbb\" or \"#rrggbbaa\""}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(JsonContentTest, FileProblemsNameTheFile) {
  const harness::TempFolder temp("casefile-json");
  const auto& folder = temp.Path();
  const auto broken = folder / "broken.json";
  // Ends inside the array, so the parser runs out of input. The temporary stream closes the file
  // at the end of this statement.
  std::ofstream(broken) << R"({"cases": [1, 2,)";
  const auto missing = folder / "absent.json";

  EXPECT_EQ(ErrorOf([&] { JsonContent::LoadFile(missing); }), missing.string() + ": file not found");
  const std::string parse = ErrorOf([&] { JsonContent::LoadFile(broken); });
  // Only the start of the message is fixed; what follows it, such as the parser's own detail, may
  // vary.
  EXPECT_EQ(parse.rfind(broken.string() + ": invalid JSON", 0), 0u) << parse;
}

}  // namespace
}  // namespace engine
