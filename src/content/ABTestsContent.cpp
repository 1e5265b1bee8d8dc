#include "content/ABTestsContent.h"

#include <set>

#include "content/ContentReader.h"
#include "engine/core/Log.h"
#include "services/data/ABTesting.h"

namespace Vantor {

namespace {

using Orlumi::ZIZ::ABTesting::ABTestingConfig;

ABTestingConfig::Group ReadGroup(const ContentReader& r) {
  r.RejectUnknown({"groupName", "probability"});
  r.Require("groupName");
  r.Require("probability");
  ABTestingConfig::Group group;
  r.Read("groupName", group.groupName);
  r.Read("probability", group.probability);
  if (group.groupName.empty()) r.Fail("groupName", "a group needs a name");
  if (group.probability < 0) r.Fail("probability", "must not be negative");
  return group;
}

void ReadFinished(const ContentReader& r, ABTestingConfig::FinishedConfig& out) {
  r.RejectUnknown({"isABTestFinished", "indexKeepedGroup", "keepTheirGroups"});
  r.Read("isABTestFinished", out.isABTestFinished);
  r.Read("indexKeepedGroup", out.indexKeepedGroup);
  r.Read("keepTheirGroups", out.keepTheirGroups);
}

// A wrong group index must not stop the game: the A/B testing gives the
// players concerned no group and the other tests run as usual. An index of 0
// or below is reported by the A/B testing itself when it starts; one past the
// list only when a player reaches it, so it is reported here, at load.
void CheckGroupIndex(const ContentReader& r, std::string_view field, int position, int groupCount) {
  if (position <= groupCount) return;
  engine::Log::Error("ABTestsContent - " + r.File() + ": " + r.FieldPath(field) + ": no group " +
                     std::to_string(position) + " (the test has " + std::to_string(groupCount) +
                     "); those players get no group");
}

ABTestingConfig ReadTest(const ContentReader& r) {
  r.RejectUnknown({"ABTestName", "groups", "forceGroupToOldUser", "indexOldUserGroup", "finishedConfig"});
  r.Require("ABTestName");
  r.Require("groups");
  ABTestingConfig test;
  r.Read("ABTestName", test.ABTestName);
  if (test.ABTestName.empty()) r.Fail("ABTestName", "a test needs a name");
  for (const ContentReader& group : r.ObjectList("groups")) test.groups.push_back(ReadGroup(group));
  if (test.groups.empty()) r.Fail("groups", "a test needs at least one group");
  r.Read("forceGroupToOldUser", test.forceGroupToOldUser);
  r.Read("indexOldUserGroup", test.indexOldUserGroup);
  if (r.Has("finishedConfig")) ReadFinished(r.Object("finishedConfig"), test.finishedConfig);
  const int groupCount = static_cast<int>(test.groups.size());
  if (test.forceGroupToOldUser) CheckGroupIndex(r, "indexOldUserGroup", test.indexOldUserGroup, groupCount);
  const auto& finished = test.finishedConfig;
  if (finished.isABTestFinished && !finished.keepTheirGroups)
    CheckGroupIndex(r, "finishedConfig.indexKeepedGroup", finished.indexKeepedGroup, groupCount);
  return test;
}

}  // namespace

ABTestsContent ABTestsContent::LoadFromFile(const std::filesystem::path& assetsRoot) {
  const nlohmann::json root = ContentReader::ParseFile(assetsRoot / kFile, kFile);
  const ContentReader reader(root, kFile, "", assetsRoot);
  reader.RejectUnknown({"tests"});
  ABTestsContent content;
  std::set<std::string> names;
  const std::vector<ContentReader> tests = reader.ObjectList("tests");
  for (const ContentReader& test : tests) {
    content.tests.push_back(ReadTest(test));
    // Lookups take the first test of a name: a second one would silently never run.
    if (!names.insert(content.tests.back().ABTestName).second)
      test.Fail("ABTestName", "used by another test");
  }
  return content;
}

void ABTestsContent::Install() const {
  auto* abTesting = Orlumi::ZIZ::ABTesting::ABTesting::Instance();
  if (abTesting == nullptr) return;
  abTesting->ABTestingConfigs = tests;
  abTesting->Start();
}

}  // namespace Vantor
