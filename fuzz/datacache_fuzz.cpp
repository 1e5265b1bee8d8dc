// Data-cache entries read back from the preference store: any text may sit
// under a key (an older version, a broken write, a hand-edited file). A read
// may give none, never crash; an unreadable entry must be gone afterwards.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fakes/InMemoryPreferenceStore.h"
#include "platform/IClock.h"
#include "services/core/MainThreadExecutor.h"
#include "services/data/DataCache.h"

namespace {

class FixedClock : public platform::IClock {
 public:
  std::int64_t UtcNowMs() const override { return 1'700'000'000'000; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Orlumi::Services::DevTools::Cache::DataCache;
  static FixedClock clock;
  fakes::InMemoryPreferenceStore store;
  const std::string text(reinterpret_cast<const char*>(data), size);

  // The same bytes as an entry and as the logout list.
  store.SetString("entry", text);
  store.SetString(DataCache::KEY_FOR_KEYS, text);
  DataCache::Configure(&store, &clock);

  const auto array = DataCache::GetJSONArray("entry");
  if (array && !array->is_array()) std::abort();
  DataCache::GetJSONObject("entry");
  DataCache::GetValue("entry", 0);
  if (!array && store.HasKey("entry") && !store.GetString("entry").empty()) {
    // None with the entry still stored is only right for an expired one.
    Orlumi::Services::DevTools::Cache::CachedData entry;
    DataCache::ClearLists();
    DataCache::GetJSONArray("entry", &entry);
    if (entry.IsValid(static_cast<double>(clock.UtcNowMs()))) std::abort();
  }
  DataCache::RemoveAll();
  DataCache::Configure(nullptr, nullptr);
  Orlumi::Tools::MainThreadExecutor::Shutdown();
  return 0;
}
