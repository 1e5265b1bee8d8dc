/*
 * Decides which group a player belongs to and remembers the answer through DataCache. GetGroup
 * tries its sources in a fixed order: the settings of a finished test, the stored group, the fixed
 * group for old users and last a weighted draw. SetMyGroup stores a group picked by the caller,
 * while Start just logs incomplete settings.
 */
#include "services/data/ABTesting.h"

#include "services/analytics/AnalyticsCenter.h"
#include "services/core/Log.h"
#include "services/data/DataCache.h"
#include "services/data/UserDataInfos.h"

namespace Orlumi::ZIZ::ABTesting {

using Services::DevTools::Cache::DataCache;
using Tools::Log;
namespace Analytics = Services::ExternalServices::Analytics;

void ABTesting::Start() {
  for (const auto& test : ABTestingConfigs) {
    if (test.forceGroupToOldUser && test.indexOldUserGroup <= 0) {
      Log::Error("[ABTesting] You need to select a group for the old users for AB test : " + test.ABTestName);
    }
    const auto& finished = test.finishedConfig;
    if (finished.isABTestFinished && !finished.keepTheirGroups && finished.indexKeepedGroup <= 0) {
      Log::Error("[ABTesting] You need to select an option when AB Test is finished, for ab test : " +
                 test.ABTestName);
    }
  }
}

const ABTestingConfig* ABTesting::Find(const std::string& abTestName) const {
  for (const auto& test : ABTestingConfigs) {
    if (test.ABTestName == abTestName) return &test;
  }
  return nullptr;
}

std::string ABTesting::GetABGroupDataCache(const std::string& abTestName) const {
  const auto value = DataCache::GetValue(GetABDataCacheKey(abTestName), "");
  // A cached value of another type gives an empty string, which GetGroup takes as no group yet.
  return value.is_string() ? value.get<std::string>() : std::string();
}

void ABTesting::Store(const std::string& abTestName, const std::optional<std::string>& group) {
  DataCache::CacheValue(GetABDataCacheKey(abTestName), group.value_or(""));
}

std::optional<std::string> ABTesting::Draw(const ABTestingConfig& test) {
  // Equivalent to drawing from a list holding each name `probability` times.
  long long total = 0;
  // Negative weights count as 0, here and in the loop below, so both agree on the total. The sum
  // is wider than int, so large weights cannot overflow it.
  for (const auto& group : test.groups) total += std::max(group.probability, 0);
  if (total <= 0) return std::nullopt;
  long long pick = std::uniform_int_distribution<long long>(0, total - 1)(m_random);
  for (const auto& group : test.groups) {
    // Each group takes as many values of pick as its weight. With weights 1, 0 and 3, pick runs
    // from 0 to 3: 0 falls in the first group, 1 to 3 in the third, and the second is never
    // chosen.
    pick -= std::max(group.probability, 0);
    if (pick < 0) return group.groupName;
  }
  return std::nullopt;
}

std::optional<std::string> ABTesting::GetGroup(const std::string& abTestName) {
  const ABTestingConfig* test = Find(abTestName);
  if (!test) {
    Log::Info("ABTesting - No AB test with name : " + abTestName);
    return std::nullopt;
  }
  const bool isFirstSession = Services::MetaGame::UserDataInfos::Instance().IsFirstSession();
  const std::string stored = GetABGroupDataCache(abTestName);
  const int groupCount = static_cast<int>(test->groups.size());

  if (test->finishedConfig.isABTestFinished) {
    // Players keep what they have, and those without a group get none: a finished test draws
    // nothing and sends no event.
    if (test->finishedConfig.keepTheirGroups) return stored.empty() ? std::nullopt : std::optional(stored);
    // From 1-based to vector index: 2 means groups[1], and 0 becomes -1, meaning no choice was
    // made.
    const int index = test->finishedConfig.indexKeepedGroup - 1;
    if (index < 0) return std::nullopt;
    if (index >= groupCount) {
      Log::Warning("ABTesting - Group index " + std::to_string(index) + " does not exist in AB testing " +
                   abTestName);
      return std::nullopt;
    }
    // Replaces the group the player had before the test ended.
    Store(abTestName, test->groups[index].groupName);
    return test->groups[index].groupName;
  }
  // Returned without looking it up in the groups, so later changes to names or weights leave this
  // player's group alone.
  if (!stored.empty()) return stored;

  std::optional<std::string> group;
  // A player in the first session is not an old user and goes to the draw even when a group is
  // forced.
  if (!isFirstSession && test->forceGroupToOldUser) {
    const int index = test->indexOldUserGroup - 1;
    if (index >= groupCount) {
      Log::Warning("ABTesting - Group index " + std::to_string(index) + " does not exist in AB test " +
                   abTestName);
      // Nothing is stored or sent here, so a later call tries again.
      return std::nullopt;
    }
    if (index >= 0) group = test->groups[index].groupName;
  } else {
    group = Draw(*test);
  }

  Store(abTestName, group);
  // Sent after a fresh assignment; the returns above skip it.
  Analytics::AnalyticsCenter::SendEvent("ab " + abTestName + " " + group.value_or(""), 1.0f,
                                        Analytics::kGameEventsMask);
  if (!group) {
    Log::Info("ABTesting - Check if the probability are well informed for AB test " + abTestName);
  }
  return group;
}

std::optional<ABTestingConfig::Group> ABTesting::SetMyGroup(const std::string& abTestName,
                                                            const std::string& groupName) {
  const ABTestingConfig* test = Find(abTestName);
  if (!test) return std::nullopt;
  for (const auto& group : test->groups) {
    if (group.groupName != groupName) continue;
    // Overwrites the stored group without sending the event. Unknown names never get this far.
    Store(abTestName, group.groupName);
    return group;
  }
  return std::nullopt;
}

}  // namespace Orlumi::ZIZ::ABTesting
