/*
 * Runs the JSON helpers on small literal values and compares the outcome as compact text, as
 * records or as bytes. The tests fall into joining and merging of nodes, Base64 text and the
 * pictures stored with it, and loading records into lists and dictionaries. The loading tests give
 * one mixed input to both the strict Convert call and the lenient Set call, so the difference
 * between them shows side by side. No state is shared: each test builds its own nodes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/data/Base64.h"
#include "services/data/JSON.h"
#include "services/data/JSONExtensions.h"
#include "services/data/JSONObjectClass.h"
#include "services/data/TestClue.h"

using Orlumi::Libs::JSON::JSON;
using Orlumi::Libs::JSON::JSONNode;
using Orlumi::Libs::JSON::JSONObjectClass;
using Orlumi::Tools::Extensions::Base64;
using Orlumi::Tools::Extensions::ImageData;
using Orlumi::Tools::Extensions::JSONExtensions;
using servicestest::TestClue;

namespace {

// The parse result is dereferenced without a check, so the text must be valid JSON.
JSONNode Parsed(const char* text) { return *JSON::Parse(text); }

// The first bytes of a PNG file of the given size: signature and IHDR chunk.
std::vector<std::uint8_t> PngHeader(std::uint8_t width, std::uint8_t height) {
  // Comes to 29 bytes: 8 of signature, 4 of length (the 13), 4 of type and 13 of chunk data. Width
  // and height are four-byte big-endian numbers with just the last byte filled, so a side can be
  // 255 at the most.
  return {0x89, 'P', 'N', 'G', '\r',  '\n', 0x1A, '\n', 0,      0, 0, 13, 'I', 'H', 'D',
          'R',  0,   0,   0,   width, 0,    0,    0,    height, 8, 6, 0,  0,   0};
}

}  // namespace

TEST(JSONExtensionsTest, FuseLetsTheLaterMemberWinAndSkipsNonObjects) {
  // The middle node is null and adds nothing. Member b comes from both objects and ends as 2, the
  // value of the later one.
  const JSONNode fused =
      JSONExtensions::Fuse({Parsed(R"({"a":1,"b":1})"), JSONNode(), Parsed(R"({"b":2,"c":3})")});
  EXPECT_EQ(JSON::ToText(fused), R"({"a":1,"b":2,"c":3})");
  // Fusing no nodes still gives an empty object, not null.
  EXPECT_EQ(JSON::ToText(JSONExtensions::Fuse({})), "{}");
}

// Objects merge member by member at any replace setting, and the flag decides who wins a clash.
// Without it, arrays grow: in the fourth row the object at index 1 joins the base's object at
// index 1, while 5 and 7 are appended. With it, the added array takes the place of the old one.
// The last row has an array and an object at the root, which cannot be merged, so the base stays
// as it was even with replace on.
TEST(JSONExtensionsTest, MergeFollowsTheReplaceRule) {
  const struct {
    const char* base;
    const char* addition;
    // True lets the addition win where both sides hold the same key.
    bool replace;
    const char* merged;
  } cases[] = {
      {R"({"x":{"y":1}})", R"({"x":{"z":2}})", false, R"({"x":{"y":1,"z":2}})"},
      {R"({"a":1,"k":"old"})", R"({"k":"new","n":2})", false, R"({"a":1,"k":"old","n":2})"},
      {R"({"a":1,"k":"old"})", R"({"k":"new","n":2})", true, R"({"a":1,"k":"new","n":2})"},
      {R"({"l":[1,{"p":1}]})", R"({"l":[5,{"q":2},7]})", false, R"({"l":[1,{"p":1,"q":2},5,7]})"},
      {R"({"l":[1,{"p":1}]})", R"({"l":[5]})", true, R"({"l":[5]})"},
      {R"([1,{"p":1}])", R"([5,{"p":2},7])", true, R"([5,{"p":2},7])"},
      {R"([1])", R"({"a":1})", true, R"([1])"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.base + std::string(" + ") + c.addition);
    JSONNode base = Parsed(c.base);
    // Merge works in place and returns its first argument, hence the comparison of addresses.
    EXPECT_EQ(&JSONExtensions::Merge(base, Parsed(c.addition), c.replace), &base);
    EXPECT_EQ(JSON::ToText(base), c.merged);
  }
}

TEST(JSONExtensionsTest, MergeIntoItselfEnds) {
  JSONNode base = Parsed(R"([1,2])");
  // The same node is both source and target. Appending while reading it would keep finding new
  // elements, so the addition has to be taken as it stood at the start: two elements give four,
  // not an endless list.
  JSONExtensions::Merge(base, base, false);
  EXPECT_EQ(JSON::ToText(base), "[1,2,1,2]");
}

TEST(JSONExtensionsTest, Base64MatchesTheStandardAndRefusesOtherText) {
  // Lengths of one, two and three bytes cover both kinds of padding and none. The last pair has
  // bytes above 0x7F, which a signed char would spoil, and reaches the slash of the alphabet.
  const std::pair<std::string, std::string> known[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\xff\xfe", "//4="}};
  for (const auto& [plain, encoded] : known) {
    const std::vector<std::uint8_t> bytes(plain.begin(), plain.end());
    EXPECT_EQ(Base64::Encode(bytes), encoded);
    EXPECT_EQ(Base64::Decode(encoded), bytes);
  }
  // Covers a length that is no multiple of four, missing or excess padding, a foreign character,
  // padding in the middle and a blank. Refusal is an empty optional, unlike the empty text above,
  // which decodes to a present but empty vector.
  for (const char* bad : {"Zg=", "Zg", "Z===", "====", "Zm9v!A==", "Zg==Zg==", "Zm 9v"}) {
    EXPECT_FALSE(Base64::Decode(bad)) << bad;
  }
}

TEST(JSONExtensionsTest, PictureRoundTripsAndDamagedOnesAreNone) {
  const ImageData picture{7, 5, PngHeader(7, 5)};
  const JSONNode object = JSONExtensions::ConvertToJSON(picture);
  EXPECT_EQ(object["width"], 7);
  EXPECT_EQ(object["texture"], Base64::Encode(picture.Png));
  EXPECT_EQ(JSONExtensions::ConvertToImage(object), picture);

  const std::string png = Base64::Encode(picture.Png);
  // Valid Base64 and as long as the real header, so only the missing PNG signature can be the
  // reason for refusal.
  const std::string notPng = Base64::Encode(std::vector<std::uint8_t>(29, 'x'));
  // Each entry spoils one thing of the good object, so that no check can hide behind another: the
  // texture, its text, its content, the size or its type, and last the object itself.
  const JSONNode damaged[] = {
      {{"width", 7}, {"height", 5}},
      {{"width", 7}, {"height", 5}, {"texture", "not base64!"}},
      {{"width", 7}, {"height", 5}, {"texture", notPng}},
      {{"width", 8}, {"height", 5}, {"texture", png}},  // size not the picture's own
      {{"width", 0}, {"height", 5}, {"texture", png}},
      {{"width", "7"}, {"height", 5}, {"texture", png}},
      {{"width", -7}, {"height", 5}, {"texture", png}},
      JSONNode::array(),
  };
  for (const auto& object : damaged) EXPECT_FALSE(JSONExtensions::ConvertToImage(object)) << object.dump();
}

TEST(JSONExtensionsTest, ConvertRefusesTheWholeValueWhileSetKeepsTheRecords) {
  // A good record, a number, an object whose weight makes loading throw, and an empty object,
  // which is valid and loads as defaults.
  const JSONNode mixed = Parsed(R"([{"name":"knife","weight":3},7,{"name":"glove","weight":"x"},{}])");
  EXPECT_FALSE(JSONExtensions::ConvertIntoList<TestClue>(mixed));
  // The number and the throwing record are dropped, while the empty object stays as a record with
  // no name and weight 0.
  EXPECT_EQ(JSONExtensions::SetIntoList<TestClue>(mixed), (std::vector<TestClue>{{"knife", 3}, {"", 0}}));
  // Null is no list: Convert gives no value, Set an empty list.
  EXPECT_FALSE(JSONExtensions::ConvertIntoList<TestClue>(JSONNode()));
  EXPECT_TRUE(JSONExtensions::SetIntoList<TestClue>(JSONNode()).empty());

  // The key of an entry is handed to the record as its id, so the knife comes back with "s1". The
  // text under s2 is not an object and fails the strict call.
  const JSONNode book = Parsed(R"({"s1":{"name":"knife"},"s2":"glove"})");
  EXPECT_FALSE(JSONExtensions::ConvertIntoDictionary<TestClue>(book));
  EXPECT_EQ(JSONExtensions::SetIntoDictionary<TestClue>(book),
            (std::map<std::string, TestClue>{{"s1", {"knife", 0, "s1"}}}));

  // Here a bad element costs only itself, so room keeps its knife, but desk holds an object
  // instead of a list and loses its key too. Records inside the lists get no id.
  const JSONNode shelves = Parsed(R"({"room":[{"name":"knife"},1],"hall":[{"name":"glove"}],"desk":{}})");
  EXPECT_FALSE(JSONExtensions::ConvertIntoListedDictionary<TestClue>(shelves));
  EXPECT_EQ(
      JSONExtensions::SetIntoListedDictionary<TestClue>(shelves),
      (std::map<std::string, std::vector<TestClue>>{{"room", {{"knife", 0}}}, {"hall", {{"glove", 0}}}}));
}

TEST(JSONExtensionsTest, ConvertIntoGivesADefaultRecordForANonObject) {
  // The id is not applied to a non-object either: the result equals an untouched record.
  EXPECT_EQ(JSONExtensions::ConvertInto<TestClue>(JSONNode(5), "s1"), TestClue{});
  EXPECT_EQ(JSONExtensions::ConvertInto<TestClue>(Parsed(R"({"name":"knife"})"), "s1"),
            (TestClue{"knife", 0, "s1"}));
  // A record that only overrides the one-argument load still gets it.
  EXPECT_EQ(JSONExtensions::ConvertInto<JSONObjectClass>(Parsed(R"({"a":1})"), "id").Data,
            Parsed(R"({"a":1})"));
}

TEST(JSONExtensionsTest, ArraysOfRecordsMarkMissingRecords) {
  std::vector<std::unique_ptr<TestClue>> slots;
  slots.push_back(std::make_unique<TestClue>("knife", 3));
  // An empty slot keeps its place in the output. The first call writes it as an empty object, the
  // second as null.
  slots.push_back(nullptr);
  EXPECT_EQ(JSON::ToText(JSONExtensions::ConvertIntoJSONArray(slots)), R"([{"name":"knife","weight":3},{}])");
  EXPECT_EQ(JSON::ToText(*JSONExtensions::SetIntoJSONArray(&slots)), R"([{"name":"knife","weight":3},null])");
  // A null pointer to the list gives no value, which differs from an empty array.
  EXPECT_FALSE(JSONExtensions::SetIntoJSONArray<TestClue>(nullptr));
}
