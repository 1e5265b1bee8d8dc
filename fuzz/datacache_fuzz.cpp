// Data-cache entries read back from the preference store: any text may sit
// under a key (an older version, a broken write, a hand-edited file). A read
// may give none, never crash; an unreadable entry must be gone afterwards.
// The typed readers add a rule: an entry that holds no records of the asked
// shape is gone too, and whatever they do read writes back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

#include "fakes/InMemoryPreferenceStore.h"
#include "platform/IClock.h"
#include "services/core/MainThreadExecutor.h"
#include "services/data/Base64.h"
#include "services/data/DataCache.h"
#include "services/data/JSONExtensions.h"
#include "services/data/TestClue.h"

namespace {

using Orlumi::Libs::JSON::JSON;
using Orlumi::Libs::JSON::JSONNode;
using Orlumi::Services::DevTools::Cache::DataCache;
using servicestest::TestClue;

class FixedClock : public platform::IClock {
 public:
  std::int64_t UtcNowMs() const override { return 1'700'000'000'000; }
};

void CheckUntypedReads(fakes::InMemoryPreferenceStore& store, const FixedClock& clock) {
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
}

// Reads the stored text with one typed reader, from the store as a new run would.
template <typename Value>
void CheckTypedRead(fakes::InMemoryPreferenceStore& store, const std::string& text,
                    const std::function<std::optional<Value>(const std::string&)>& read,
                    const std::function<void(const std::string&, const Value&)>& write) {
  store.SetString("entry", text);
  DataCache::ClearLists();
  const bool readable = DataCache::GetJSONArray("entry").has_value();
  DataCache::ClearLists();
  const auto value = read("entry");
  if (!value) {
    if (readable && store.HasKey("entry")) std::abort();  // a wrong shape must not stay
    return;
  }
  write("copy", *value);
  DataCache::ClearLists();
  if (read("copy") != value) std::abort();
}

void CheckTypedReads(fakes::InMemoryPreferenceStore& store, const std::string& text) {
  using List = std::vector<TestClue>;
  using Book = std::map<std::string, TestClue>;
  using Shelves = std::map<std::string, List>;
  CheckTypedRead<List>(
      store, text, [](const std::string& key) { return DataCache::GetList<TestClue>(key); },
      [](const std::string& key, const List& list) { DataCache::CacheList(key, list); });
  CheckTypedRead<TestClue>(
      store, text, [](const std::string& key) { return DataCache::GetOne<TestClue>(key); },
      [](const std::string& key, const TestClue& one) { DataCache::CacheOne(key, one); });
  CheckTypedRead<Book>(
      store, text, [](const std::string& key) { return DataCache::GetDictionary<TestClue>(key); },
      [](const std::string& key, const Book& book) { DataCache::CacheDictionary(key, book); });
  CheckTypedRead<Shelves>(
      store, text, [](const std::string& key) { return DataCache::GetListedDictionary<TestClue>(key); },
      [](const std::string& key, const Shelves& shelves) { DataCache::CacheListedDictionary(key, shelves); });
}

// The same bytes as a stored picture and as JSON to merge.
void CheckExtensions(const std::string& text) {
  using Orlumi::Tools::Extensions::Base64;
  using Orlumi::Tools::Extensions::JSONExtensions;
  if (auto bytes = Base64::Decode(text)) {
    if (Base64::Decode(Base64::Encode(*bytes)) != bytes) std::abort();
  }
  auto parsed = JSON::Parse(text);
  if (!parsed) return;
  if (auto picture = JSONExtensions::ConvertToImage(*parsed)) {
    if (JSONExtensions::ConvertToImage(JSONExtensions::ConvertToJSON(*picture)) != picture) std::abort();
  }
  JSONNode base = *parsed;
  JSONExtensions::Merge(base, *parsed, false);
  JSONExtensions::Merge(base, *parsed, true);
  JSONExtensions::Merge(base, base, false);
  JSONExtensions::Fuse({*parsed, base});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FixedClock clock;
  fakes::InMemoryPreferenceStore store;
  const std::string text(reinterpret_cast<const char*>(data), size);

  // The same bytes as an entry and as the logout list.
  store.SetString("entry", text);
  store.SetString(DataCache::KEY_FOR_KEYS, text);
  DataCache::Configure(&store, &clock);

  CheckUntypedReads(store, clock);
  CheckTypedReads(store, text);
  CheckExtensions(text);

  DataCache::RemoveAll();
  DataCache::Configure(nullptr, nullptr);
  Orlumi::Tools::MainThreadExecutor::Shutdown();
  return 0;
}
