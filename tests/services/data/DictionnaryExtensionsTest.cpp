/*
 * Checks helpers that merge, print, convert to JSON and clear maps with string keys. The expected
 * texts list entries in key order, because std::map iterates that way. TestClue serves as a record
 * type, which both the printing and the conversion render as a JSON object.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/data/DictionnaryExtensions.h"
#include "services/data/JSON.h"
#include "services/data/TestClue.h"

using Orlumi::Libs::JSON::JSON;
using Orlumi::Tools::Extensions::DictionnaryExtensions;
using servicestest::TestClue;

namespace {

using Counts = std::map<std::string, int>;

}  // namespace

TEST(DictionnaryExtensionsTest, FuseKeepsTheFirstValueOfAKey) {
  EXPECT_EQ(DictionnaryExtensions::Fuse(Counts{{"a", 1}}, Counts{{"a", 2}, {"b", 3}}),
            (Counts{{"a", 1}, {"b", 3}}));
  // The same rule across a list of maps: "b" keeps the 1 of the first map over the 9 of the third,
  // and the empty map between them changes nothing.
  EXPECT_EQ(DictionnaryExtensions::Fuse(std::vector<Counts>{{{"b", 1}}, {}, {{"b", 9}, {"c", 2}}}),
            (Counts{{"b", 1}, {"c", 2}}));
}

TEST(DictionnaryExtensionsTest, AddOverwritesOnlyWhenAsked) {
  Counts counts{{"a", 1}};
  // Without overwriting, "a" keeps its 1 while the new key "b" still goes in. With overwriting,
  // "a" becomes 3, and "b" stays because the added map does not have it.
  DictionnaryExtensions::Add(counts, Counts{{"a", 2}, {"b", 2}}, false);
  EXPECT_EQ(counts, (Counts{{"a", 1}, {"b", 2}}));
  DictionnaryExtensions::Add(counts, Counts{{"a", 3}}, true);
  EXPECT_EQ(counts, (Counts{{"a", 3}, {"b", 2}}));
}

TEST(DictionnaryExtensionsTest, IntoStringListsEachEntry) {
  // The header names the value type, and line breaks stand between entries, with none after the
  // last.
  EXPECT_EQ(DictionnaryExtensions::IntoString(Counts{{"a", 1}, {"b", -2}}),
            "Directory<string, int> :\nKey : a - Value : 1\nKey : b - Value : -2");
  EXPECT_EQ(
      DictionnaryExtensions::IntoString(std::map<std::string, TestClue>{{"s1", {"knife", 3}}}),
      "Directory<string, servicestest::TestClue> :\nKey : s1 - Value : {\"name\":\"knife\",\"weight\":3}");
}

TEST(DictionnaryExtensionsTest, ConvertToJSONTakesValuesRecordsAndLists) {
  EXPECT_EQ(JSON::ToText(DictionnaryExtensions::ConvertToJSON(std::map<std::string, bool>{{"on", true}})),
            R"({"on":true})");
  EXPECT_EQ(
      JSON::ToText(DictionnaryExtensions::ConvertToJSON(std::map<std::string, std::string>{{"k", "v"}})),
      R"({"k":"v"})");
  // The whole number 2 comes out as 2.0, because the list holds doubles.
  EXPECT_EQ(JSON::ToText(DictionnaryExtensions::ConvertToJSON(
                std::map<std::string, std::vector<double>>{{"t", {0.5, 2}}})),
            R"({"t":[0.5,2.0]})");
  // "room" is given first, but "hall" leads the output since the map sorts its keys. Its empty
  // list becomes [] and is not left out.
  const std::map<std::string, std::vector<TestClue>> shelves{{"room", {{"knife", 3}}}, {"hall", {}}};
  EXPECT_EQ(JSON::ToText(DictionnaryExtensions::ConvertToJSON(shelves)),
            R"({"hall":[],"room":[{"name":"knife","weight":3}]})");
  // A null pointer as a value keeps its key and becomes a JSON null.
  std::map<std::string, std::shared_ptr<TestClue>> slots{{"gone", nullptr}};
  EXPECT_EQ(JSON::ToText(DictionnaryExtensions::ConvertToJSON(slots)), R"({"gone":null})");
  // A null map, in contrast, gives no JSON at all, not an empty object. The cast supplies the map
  // type that a bare nullptr lacks.
  EXPECT_FALSE(DictionnaryExtensions::ConvertToJSON(static_cast<const Counts*>(nullptr)));
}

TEST(DictionnaryExtensionsTest, DeepClearEmptiesSharedListsToo) {
  // This second owner keeps the vector alive after the map lets go of it, so finding it empty
  // proves that the list itself was cleared and not just released. The null entry beside it has to
  // be passed over.
  auto shared = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
  std::map<std::string, std::shared_ptr<std::vector<int>>> lists{{"a", shared}, {"none", nullptr}};
  DictionnaryExtensions::DeepClear(lists);
  EXPECT_TRUE(lists.empty());
  EXPECT_TRUE(shared->empty());

  // Lists held by value go through the same call, with no pointer to follow.
  std::map<std::string, std::vector<int>> owned{{"a", {1}}};
  DictionnaryExtensions::DeepClear(owned);
  EXPECT_TRUE(owned.empty());
}
