// A/B groups stored in the data cache: whatever text is stored, asking for a
// group answers a configured group or none, and never crashes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fakes/InMemoryPreferenceStore.h"
#include "services/core/MainThreadExecutor.h"
#include "services/data/ABTesting.h"
#include "services/data/DataCache.h"
#include "services/data/UserDataInfos.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Orlumi::ZIZ::ABTesting;
  using Orlumi::Services::DevTools::Cache::DataCache;
  if (size == 0) return 0;
  fakes::InMemoryPreferenceStore store;
  const std::uint8_t mode = data[0];
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  store.SetString(ABTesting::GetABDataCacheKey("NoFirstLevelAd"), text);
  if (mode & 1) store.SetString(Orlumi::Services::MetaGame::UserDataInfos::FIRST_VERSION_PLAYED, text);
  DataCache::Configure(&store, nullptr);

  ABTesting ab;
  ABTestingConfig test;
  test.ABTestName = "NoFirstLevelAd";
  test.groups = {{"Ref", 1}, {"B", 1}};
  test.forceGroupToOldUser = mode & 2;
  test.indexOldUserGroup = (mode >> 2) & 3;
  test.finishedConfig.isABTestFinished = mode & 16;
  test.finishedConfig.keepTheirGroups = mode & 32;
  test.finishedConfig.indexKeepedGroup = (mode >> 6) & 3;
  ab.ABTestingConfigs = {test};
  ab.Start();
  const auto group = ab.GetGroup("NoFirstLevelAd");
  // A stored name is returned as it is; anything else must be a configured group.
  const std::string stored = ab.GetABGroupDataCache("NoFirstLevelAd");
  if (group && *group != "Ref" && *group != "B" && *group != stored) std::abort();

  Orlumi::Services::MetaGame::UserDataInfos::Reset();
  DataCache::Configure(nullptr, nullptr);
  Orlumi::Tools::MainThreadExecutor::Shutdown();
  return 0;
}
