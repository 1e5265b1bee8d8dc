/*
 * Checks how the A/B test list is loaded: what the shipped list must hold, which mistakes are
 * logged and let through, and which stop the load. A group index past the list is kept and logged,
 * while missing groups, a negative weight or a repeated name raise a ContentError that names the
 * field. The tests for bad content write their own small file to a temporary folder and load that.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "content/ABTestsContent.h"
#include "content/ContentError.h"
#include "harness/LogCapture.h"
#include "harness/TempFolder.h"

namespace Vantor {
namespace {

namespace fs = std::filesystem;

// A "Ref" group with probability 0 counts as missing, because no player would be drawn into it.
TEST(ABTestsContentTest, ShippedTestsHaveTheReferenceGroupTheGameAsksFor) {
  const ABTestsContent content = ABTestsContent::LoadFromFile(CASEFILE_ASSETS_DIR);
  for (const char* name : {"NoFirstLevelAd", "MissionUnlockTest"}) {
    SCOPED_TRACE(name);
    const auto test = std::find_if(content.tests.begin(), content.tests.end(),
                                   [&](const auto& t) { return t.ABTestName == name; });
    // Stops here when the test is not found, since the next step reads its groups through the
    // iterator.
    ASSERT_NE(test, content.tests.end());
    const auto ref = std::find_if(test->groups.begin(), test->groups.end(),
                                  [](const auto& g) { return g.groupName == "Ref" && g.probability > 0; });
    EXPECT_NE(ref, test->groups.end());
  }
}

// A group index past the list does not stop the game: the tests still run
// (the A/B testing gives no group for it and says so), and the load logs the
// error naming the file and field so the content gets fixed.
TEST(ABTestsContentTest, GroupIndexPastTheListIsLoggedAndTheTestsStillRun) {
  const fs::path root = fs::temp_directory_path() / "casefile-abtests-index-past-the-list";
  fs::create_directories(root / "config");
  // Old has two groups and asks for 3, Done has one and asks for 7: both are past the list. Unset
  // asks for 0, which means no group chosen, so it must add no line to the log. Fine has nothing
  // wrong.
  std::ofstream(root / ABTestsContent::kFile) << R"({"tests": [
      {"ABTestName": "Old", "groups": [{"groupName": "A", "probability": 1}, {"groupName": "B", "probability": 1}],
       "forceGroupToOldUser": true, "indexOldUserGroup": 3},
      {"ABTestName": "Done", "groups": [{"groupName": "A", "probability": 1}],
       "finishedConfig": {"isABTestFinished": true, "indexKeepedGroup": 7}},
      {"ABTestName": "Unset", "groups": [{"groupName": "A", "probability": 1}],
       "forceGroupToOldUser": true, "indexOldUserGroup": 0},
      {"ABTestName": "Fine", "groups": [{"groupName": "A", "probability": 1}]}]})";
  // The capture has to exist before the load, or the lines logged by the load would be missed.
  harness::LogCapture log;
  const ABTestsContent content = ABTestsContent::LoadFromFile(root);
  ASSERT_EQ(content.tests.size(), 4u);
  // The wrong index is kept as written, not clamped to the last group.
  EXPECT_EQ(content.tests[0].indexOldUserGroup, 3);
  EXPECT_EQ(content.tests[1].finishedConfig.indexKeepedGroup, 7);
  const std::string text = log.Text();
  EXPECT_NE(text.find("config/ab_tests.json: tests[0].indexOldUserGroup: no group 3 (the test has 2)"),
            std::string::npos)
      << text;
  EXPECT_NE(
      text.find(
          "config/ab_tests.json: tests[1].finishedConfig.indexKeepedGroup: no group 7 (the test has 1)"),
      std::string::npos)
      << text;
  // No group chosen at all (0) is the A/B testing's own start-up report.
  EXPECT_EQ(log.Count("ABTestsContent - "), 2);
  fs::remove_all(root);
}

// One bad file: the suffix of the test's name, the whole JSON text, and the path of the field the
// error must name.
struct BrokenTests {
  const char* name;
  const char* text;
  const char* field;
};

class BrokenABTestsTest : public ::testing::TestWithParam<BrokenTests> {};

TEST_P(BrokenABTestsTest, RefusesNamingTheField) {
  const harness::TempFolder temp("casefile-abtests");
  const fs::path& root = temp.Path();
  fs::create_directories(root / "config");
  std::ofstream(root / ABTestsContent::kFile) << GetParam().text;
  try {
    ABTestsContent::LoadFromFile(root);
    // Without this, a load that raised nothing would pass the test.
    ADD_FAILURE() << "loaded";
  } catch (const ContentError& error) {
    // The error carries the path relative to the content root, not the temporary folder's full
    // path.
    EXPECT_EQ(error.File(), ABTestsContent::kFile);
    EXPECT_EQ(error.Field(), GetParam().field) << error.what();
  }
}

// With a repeated name the second test is blamed, so the field is tests[1].ABTestName and not
// tests[0].
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenABTestsTest,
    ::testing::Values(
        BrokenTests{"NoGroups", R"({"tests": [{"ABTestName": "T", "groups": []}]})", "tests[0].groups"},
        BrokenTests{"NegativeWeight",
                    R"({"tests": [{"ABTestName": "T", "groups": [{"groupName": "A", "probability": -1}]}]})",
                    "tests[0].groups[0].probability"},
        BrokenTests{"SameNameTwice",
                    R"({"tests": [{"ABTestName": "T", "groups": [{"groupName": "A", "probability": 1}]},
                                  {"ABTestName": "T", "groups": [{"groupName": "B", "probability": 1}]}]})",
                    "tests[1].ABTestName"}),
    [](const ::testing::TestParamInfo<BrokenTests>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Vantor
