/*
 * Checks how JSON content is read into typed values and how bad content is refused. A reader wraps
 * one JSON object together with a file label, a field path and an assets folder; each read checks
 * the kind, the range or the path, then fills the caller's variable or throws an error naming file
 * and field. The fixture parses one document and builds a small folder on disk for the picture and
 * file checks. Later tests call the static helpers for parsing, path rules and integer fitting
 * directly.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ContentError.h"
#include "engine/core/ContentReader.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Only a label for messages: the document is parsed from the string below, and no file of this
// name is opened.
constexpr const char* kFile = "content/case_book.json";

// How a number is written matters: the parser keeps 3 as an integer and 3.0 as a floating value,
// and the integer reads tell them apart. 1e39 fits a double, so it parses, but it lies above the
// largest float, about 3.4e38.
constexpr const char* kDocument = R"({
  "count": 3, "whole": 3.0, "half": 2.5, "big": 3000000000, "negative": -1, "none": null,
  "title": "Case book", "flag": true, "ratio": 0.5, "huge": 1e39,
  "ids": [1, 2.0], "spot": [1, 2], "badSpot": [1, "a"], "corner": [1, 2, 3],
  "portrait": "sprites/face.svg", "absolute": "/etc/passwd", "climb": "../secret.svg",
  "sneak": "sprites/../../secret.svg", "lost": "sprites/none.svg", "folder": "sprites",
  "pool": ["sprites/face.svg", "../secret.svg"],
  "clip": "anim/open.json",
  "cases": [{"reward": 10}, {"reward": "ten"}], "mixed": [{}, 7],
  "inner": {"deep": {"reward": 1.5}}
})";

// A content folder with one picture and one clip in it, and a file beside it
// that content must never reach.
class ContentReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the X characters in place, so it needs a writable buffer; afterwards the
    // string holds the real folder name. A fresh name per test keeps parallel runs apart.
    std::string pattern = (std::filesystem::temp_directory_path() / "casefile-reader-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    m_base = pattern;
    m_assets = m_base / "assets";
    std::filesystem::create_directories(m_assets / "sprites");
    std::filesystem::create_directories(m_assets / "anim");
    std::ofstream(m_assets / "sprites/face.svg") << "<svg/>";
    std::ofstream(m_assets / "anim/open.json") << "{}";
    // The file must exist: "../secret.svg" then points at something real, and a reader that only
    // asked whether the file is there would accept it.
    std::ofstream(m_base / "secret.svg") << "<svg/>";
  }
  void TearDown() override { std::filesystem::remove_all(m_base); }

  // Built with an empty field path, so that field names in messages start at the root, as in
  // 'count' and not 'x.count'.
  ContentReader Reader() const { return ContentReader(m_root, kFile, "", m_assets); }

  std::filesystem::path m_base;
  std::filesystem::path m_assets;
  Json m_root = Json::parse(kDocument);
};

// Runs `read` and returns the error it raised, "accepted" otherwise.
std::string ErrorOf(const std::function<void()>& read) {
  try {
    read();
  } catch (const ContentError& error) {
    // Only ContentError is turned into text. Another exception type passes through and fails the
    // test, so a refusal of the wrong type is noticed.
    return error.what();
  }
  return "accepted";
}

// One refused read: a label for the trace, the call to make, and the full message it must raise.
struct Refusal {
  const char* what;
  std::function<void(const ContentReader&)> read;
  const char* message;
};

TEST_F(ContentReaderTest, RefusalsNameTheFileTheFieldAndTheProblem) {
  // The targets of the reads below. Their types select which kind of value is expected: "title" is
  // a fine string but is refused when read into the bool, and "reward" 1.5 is refused for the int.
  int number = 0;
  float real = 0.0f;
  bool flag = false;
  std::string text;
  std::uint64_t count = 0;
  Vec2 spot;
  Vec3 corner;
  std::vector<int> ids;
  std::vector<std::string> pictures;
  // Messages are compared whole, so a change of wording must be made here too. Paths grow with
  // nesting: Object adds ".name" and a list adds "[index]", which gives 'cases[1].reward'. The two
  // vector rows differ: [1, 2] is too short for three parts and names the field, while [1, "a"]
  // has the right length and names the member.
  const Refusal cases[] = {
      {"3.0 is not an integer", [&](const ContentReader& r) { r.Read("whole", number); },
       "content/case_book.json: field 'whole': expected an integer, found 3.0"},
      {"2.5 is not an integer", [&](const ContentReader& r) { r.Read("half", number); },
       "content/case_book.json: field 'half': expected an integer, found 2.5"},
      {"3.0 in a list", [&](const ContentReader& r) { r.Read("ids", ids); },
       "content/case_book.json: field 'ids[1]': expected an integer, found 2.0"},
      {"beyond int", [&](const ContentReader& r) { r.Read("big", number); },
       "content/case_book.json: field 'big': expected an integer from -2147483648 to 2147483647, found "
       "3000000000"},
      {"below a range", [&](const ContentReader& r) { r.Read("count", number, 5, 9); },
       "content/case_book.json: field 'count': expected an integer from 5 to 9, found 3"},
      {"above a float range", [&](const ContentReader& r) { r.Read("ratio", real, 0.0f, 0.25f); },
       "content/case_book.json: field 'ratio': expected a number from 0 to 0.25, found 0.5"},
      {"negative count", [&](const ContentReader& r) { r.Read("negative", count); },
       "content/case_book.json: field 'negative': expected a non-negative integer, found an integer"},
      {"beyond float", [&](const ContentReader& r) { r.Read("huge", real); },
       "content/case_book.json: field 'huge': number out of range"},
      {"null is not a string", [&](const ContentReader& r) { r.Read("none", text); },
       "content/case_book.json: field 'none': expected a string, found null"},
      {"null is not a boolean", [&](const ContentReader& r) { r.Read("none", flag); },
       "content/case_book.json: field 'none': expected a boolean, found null"},
      {"null is not a list", [&](const ContentReader& r) { r.Read("none", ids); },
       "content/case_book.json: field 'none': expected a list, found null"},
      {"null is not an object", [&](const ContentReader& r) { r.Object("none"); },
       "content/case_book.json: field 'none': expected an object, found null"},
      {"wrong kind", [&](const ContentReader& r) { r.Read("title", flag); },
       "content/case_book.json: field 'title': expected a boolean, found a string"},
      {"short vector", [&](const ContentReader& r) { r.Read("spot", corner); },
       "content/case_book.json: field 'spot': expected [x, y, z]"},
      {"vector member", [&](const ContentReader& r) { r.Read("badSpot", spot); },
       "content/case_book.json: field 'badSpot[1]': expected a number, found a string"},
      {"unknown field", [&](const ContentReader& r) { r.Object("inner").RejectUnknown({"shallow"}); },
       "content/case_book.json: field 'inner.deep': unknown field"},
      {"missing field", [&](const ContentReader& r) { r.Require("culprit"); },
       "content/case_book.json: field 'culprit': missing required field"},
      {"nested path",
       [&](const ContentReader& r) { r.Object("inner").Object("deep").Read("reward", number); },
       "content/case_book.json: field 'inner.deep.reward': expected an integer, found 1.5"},
      {"list member", [&](const ContentReader& r) { r.ObjectList("cases")[1].Read("reward", number); },
       "content/case_book.json: field 'cases[1].reward': expected an integer, found a string"},
      {"list of objects", [&](const ContentReader& r) { r.ObjectList("mixed"); },
       "content/case_book.json: field 'mixed[1]': expected an object, found an integer"},
      {"absolute picture", [&](const ContentReader& r) { r.ReadPicture("absolute", text); },
       "content/case_book.json: field 'absolute': picture path must be relative to the assets folder"},
      {"climbing picture", [&](const ContentReader& r) { r.ReadPicture("climb", text); },
       "content/case_book.json: field 'climb': picture path leaves the assets folder"},
      {"climbing back and out", [&](const ContentReader& r) { r.ReadPicture("sneak", text); },
       "content/case_book.json: field 'sneak': picture path leaves the assets folder"},
      {"climbing in a list", [&](const ContentReader& r) { r.ReadPictureList("pool", pictures); },
       "content/case_book.json: field 'pool[1]': picture path leaves the assets folder"},
      {"missing picture", [&](const ContentReader& r) { r.ReadPicture("lost", text); },
       "content/case_book.json: field 'lost': missing picture \"sprites/none.svg\""},
      {"a folder is no picture", [&](const ContentReader& r) { r.ReadPicture("folder", text); },
       "content/case_book.json: field 'folder': missing picture \"sprites\""},
      {"climbing file", [&](const ContentReader& r) { r.ReadFile("climb", text); },
       "content/case_book.json: field 'climb': file path leaves the assets folder"},
      {"absolute file", [&](const ContentReader& r) { r.ReadFile("absolute", text); },
       "content/case_book.json: field 'absolute': file path must be relative to the assets folder"},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.what);
    // A new reader is made for each row, so no state carries over from a refusal before it.
    EXPECT_EQ(ErrorOf([&] { c.read(Reader()); }), c.message);
  }
}

TEST_F(ContentReaderTest, ReadsGoodValuesAndLeavesAbsentOnesAtTheirDefault) {
  const ContentReader r = Reader();
  int count = 0;
  int absent = 42;
  float ratio = 0.0f;
  float fromInteger = 0.0f;
  std::uint64_t big = 0;
  Vec2 spot;
  std::string portrait;
  std::string clip;
  // The range includes its ends: the value is 3 and the upper limit is 3.
  r.Read("count", count, 1, 3);
  // An absent field is no error here; the variable keeps the default it was given. Require is the
  // call that insists on presence.
  r.Read("missing", absent);
  r.Read("ratio", ratio, 0.0f, 1.0f);
  r.Read("count", fromInteger);  // an integer is a number
  // The same 3000000000 that is refused for an int fits in 64 unsigned bits.
  r.Read("big", big);
  r.Read("spot", spot);
  // The checks look at the file on disk, but the value stored is the relative path as written in
  // the document.
  r.ReadPicture("portrait", portrait);
  r.ReadFile("clip", clip);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(absent, 42);
  EXPECT_FLOAT_EQ(ratio, 0.5f);
  EXPECT_FLOAT_EQ(fromInteger, 3.0f);
  EXPECT_EQ(big, 3000000000u);
  EXPECT_EQ(spot, (Vec2{1.0f, 2.0f}));
  EXPECT_EQ(portrait, "sprites/face.svg");
  EXPECT_EQ(clip, "anim/open.json");
  // Null is present, and only a field that asks for it accepts it.
  EXPECT_TRUE(r.Has("none"));
  EXPECT_TRUE(r.IsNull("none"));
  // Absent and null are different states: IsNull is false for a missing field, so it cannot stand
  // in for Has.
  EXPECT_FALSE(r.IsNull("missing"));
  EXPECT_FALSE(r.IsNull("count"));
  // A refused read leaves the target as it was.
  std::vector<int> ids{9};
  // The first member, 1, is valid and the second, 2.0, is not. The list must be filled only once
  // all members have passed, or the target would be left holding a part of it.
  EXPECT_THROW(r.Read("ids", ids), ContentError);
  EXPECT_EQ(ids, std::vector<int>{9});
}

TEST(ContentReader, ParsesOneObjectPerFileAndNamesTheFileOtherwise) {
  // Text of nothing but white space counts as an empty object, not as a syntax error; "null" below
  // is valid JSON but is refused.
  EXPECT_EQ(ContentReader::ParseText(" \n\t", "empty.json"), Json::object());
  EXPECT_EQ(ContentReader::ParseText(R"({"a": 1})", "a.json")["a"], 1);
  EXPECT_EQ(ErrorOf([] { ContentReader::ParseText("[1, 2]", "list.json"); }),
            "list.json: the file must hold one JSON object");
  EXPECT_EQ(ErrorOf([] { ContentReader::ParseText("null", "null.json"); }),
            "null.json: the file must hold one JSON object");
  // 1e400 is beyond even a double, so parsing itself fails. Only the start of the message is
  // checked, as what follows may carry detail on the failure; rfind with position 0 matches at the
  // beginning or not at all.
  EXPECT_EQ(ErrorOf([] {
              ContentReader::ParseText(R"({"a": 1e400})", "huge.json");
            }).rfind("huge.json: not valid JSON", 0),
            0u);
  EXPECT_EQ(
      ErrorOf([] { ContentReader::ParseText(R"({"a": )", "cut.json"); }).rfind("cut.json: not valid JSON", 0),
      0u);
  const auto folder = std::filesystem::temp_directory_path();
  // The second argument is the name shown in messages, which keeps the real path on disk out of
  // them.
  EXPECT_EQ(ErrorOf([&] { ContentReader::ParseFile(folder, "config"); }), "config: is a folder, not a file");
  EXPECT_EQ(ErrorOf([&] { ContentReader::ParseFile(folder / "casefile-no-such-file.json", "gone.json"); }),
            "gone.json: cannot open the file");
  // The constructor itself refuses a value that is not an object, so a reader that exists can look
  // up fields. The path passed in is used in its message.
  EXPECT_EQ(ErrorOf([] {
              const Json list = Json::array();
              ContentReader(list, "x.json", "cases[0]", {});
            }),
            "x.json: field 'cases[0]': expected an object, found a list");
}

TEST(ContentReader, PathsMustStayInsideTheContentFolder) {
  // An empty second text means the path is accepted. "a/../b.svg" would end up inside the folder,
  // yet it is refused, while a plain "." is allowed.
  const std::pair<const char*, const char*> cases[] = {
      {"sprites/face.svg", ""},
      {"a/./b.svg", ""},
      {"", "empty path"},
      {"/etc/passwd", "path must be relative to the assets folder"},
      {"..", "path leaves the assets folder"},
      {"../x.svg", "path leaves the assets folder"},
      {"a/../b.svg", "path leaves the assets folder"},
      {"a/../../x.svg", "path leaves the assets folder"},
  };
  // ReadPicture and ReadFile give these same problems with "picture" or "file" in front, so a
  // change of text here also changes their messages.
  for (const auto& [path, problem] : cases) EXPECT_EQ(ContentReader::PathProblem(path), problem) << path;
}

// The save file relies on the same whole-number rule.
TEST(ContentReader, FitIntegerIsExactAndRangeChecked) {
  using Fit = ContentReader::IntegerFit;
  // One JSON text and the verdict expected for it as a signed and as an unsigned 32-bit target.
  struct Case {
    const char* json;
    Fit asInt32;
    Fit asUint32;
  };
  // The rows sit at the edges: 2147483648 is one above the signed maximum but fits unsigned, and
  // 4294967296 is one above the unsigned maximum. For an unsigned target a negative number is
  // reported as Negative, even when it is far out of range. 18446744073709551615 would turn into
  // -1 if it were taken as signed 64-bit, and so seem to fit.
  const Case cases[] = {
      {"3", Fit::Fits, Fit::Fits},
      {"3.0", Fit::NotInteger, Fit::NotInteger},
      {"-1", Fit::Fits, Fit::Negative},
      {"2147483648", Fit::OutOfRange, Fit::Fits},
      {"-2147483649", Fit::OutOfRange, Fit::Negative},
      {"4294967296", Fit::OutOfRange, Fit::OutOfRange},
      {"18446744073709551615", Fit::OutOfRange, Fit::OutOfRange},
      {"true", Fit::NotInteger, Fit::NotInteger},
      {"null", Fit::NotInteger, Fit::NotInteger},
      {"\"3\"", Fit::NotInteger, Fit::NotInteger},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    const Json value = Json::parse(c.json);
    // 7 is a value that no row holds, so finding it afterwards shows that the target was not
    // written.
    std::int32_t signedOut = 7;
    std::uint32_t unsignedOut = 7;
    EXPECT_EQ(ContentReader::FitInteger(value, signedOut), c.asInt32);
    EXPECT_EQ(ContentReader::FitInteger(value, unsignedOut), c.asUint32);
    if (c.asInt32 != Fit::Fits) {
      EXPECT_EQ(signedOut, 7);
    }
  }
  std::int64_t wide = 0;
  // The lowest 64-bit value has no positive counterpart in its type, so a check that negates the
  // number first would overflow.
  EXPECT_EQ(ContentReader::FitInteger(Json::parse("-9223372036854775808"), wide), Fit::Fits);
  EXPECT_EQ(wide, std::numeric_limits<std::int64_t>::min());
}

}  // namespace
}  // namespace engine
