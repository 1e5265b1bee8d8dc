// The analytics progress counters stored under "EVENTS_CACHEKEY": any stored
// text is read as far as it is sensible, a game can end on top of it, and the
// counters written back read the same way again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fakes/InMemoryPreferenceStore.h"
#include "services/analytics/AnalyticsCenter.h"
#include "services/analytics/GameEventCounters.h"
#include "services/analytics/GameEvents.h"
#include "services/core/MainThreadExecutor.h"
#include "services/data/DataCache.h"
#include "services/data/JSON.h"
#include "services/data/UserDataInfos.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Orlumi::Services::ExternalServices::Analytics;
  using Orlumi::Libs::JSON::JSON;
  using Orlumi::Services::DevTools::Cache::DataCache;
  const std::string text(reinterpret_cast<const char*>(data), size);

  if (auto node = JSON::Parse(text)) {
    const auto counters = GameEventCounters::FromJSON(*node);
    const auto again = GameEventCounters::FromJSON(counters.ToJSON());
    if (again.numberOfRetry != counters.numberOfRetry ||
        again.lastStageCleared != counters.lastStageCleared ||
        again.numberOfAttempt != counters.numberOfAttempt) {
      std::abort();
    }
  }

  fakes::InMemoryPreferenceStore store;
  store.SetString(GameEvents::EVENTS_CACHEKEY, text);
  DataCache::Configure(&store, nullptr);
  GameEvents::StartGame("classic", 4);
  GameEvents::EndGame(COMPLETION_STATUS::COMPLETE, 1.0f, "(", 0);
  if (!DataCache::GetJSONObject(GameEvents::EVENTS_CACHEKEY)) std::abort();

  GameEvents::Reset();
  AnalyticsCenter::Reset();
  Orlumi::Services::MetaGame::UserDataInfos::Reset();
  DataCache::Configure(nullptr, nullptr);
  Orlumi::Tools::MainThreadExecutor::Shutdown();
  return 0;
}
