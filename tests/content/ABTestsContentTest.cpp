#include <gtest/gtest.h>

#include <fstream>

#include "content/ABTestsContent.h"
#include "content/ContentError.h"
#include "harness/TempFolder.h"

namespace Vantor {
namespace {

namespace fs = std::filesystem;

TEST(ABTestsContentTest, ShippedTestsHaveTheReferenceGroupTheGameAsksFor) {
  const ABTestsContent content = ABTestsContent::LoadFromFile(CASEFILE_ASSETS_DIR);
  for (const char* name : {"NoFirstLevelAd", "MissionUnlockTest"}) {
    SCOPED_TRACE(name);
    const auto test = std::find_if(content.tests.begin(), content.tests.end(),
                                   [&](const auto& t) { return t.ABTestName == name; });
    ASSERT_NE(test, content.tests.end());
    const auto ref = std::find_if(test->groups.begin(), test->groups.end(),
                                  [](const auto& g) { return g.groupName == "Ref" && g.probability > 0; });
    EXPECT_NE(ref, test->groups.end());
  }
}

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
    ADD_FAILURE() << "loaded";
  } catch (const ContentError& error) {
    EXPECT_EQ(error.File(), ABTestsContent::kFile);
    EXPECT_EQ(error.Field(), GetParam().field) << error.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BrokenABTestsTest,
    ::testing::Values(
        BrokenTests{"NoGroups", R"({"tests": [{"ABTestName": "T", "groups": []}]})", "tests[0].groups"},
        BrokenTests{"NegativeWeight",
                    R"({"tests": [{"ABTestName": "T", "groups": [{"groupName": "A", "probability": -1}]}]})",
                    "tests[0].groups[0].probability"},
        BrokenTests{"OldUserGroupPastTheList",
                    R"({"tests": [{"ABTestName": "T", "groups": [{"groupName": "A", "probability": 1}],
                        "forceGroupToOldUser": true, "indexOldUserGroup": 2}]})",
                    "tests[0].indexOldUserGroup"},
        BrokenTests{"SameNameTwice",
                    R"({"tests": [{"ABTestName": "T", "groups": [{"groupName": "A", "probability": 1}]},
                                  {"ABTestName": "T", "groups": [{"groupName": "B", "probability": 1}]}]})",
                    "tests[1].ABTestName"}),
    [](const ::testing::TestParamInfo<BrokenTests>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Vantor
