/*
 * Serves cache entries from a process-wide map placed in front of a preference store. Writers end
 * in CacheJSONArray, which updates the map at once and the store on the main thread; readers end
 * in GetJSONArray, which tries the map, then the store, and keeps what it loads. Both load the
 * logout list on first use, so Configure has to come before them. HasDataKey, GetData, StoreData
 * and DeleteKey go straight to the store and ignore the map, lifetimes and entry format.
 */
#include "services/data/DataCache.h"

#include <chrono>
#include <thread>
#include <utility>

#include "services/core/Log.h"
#include "services/core/MainThreadExecutor.h"

namespace Orlumi::Services::DevTools::Cache {

using Libs::JSON::JSON;
using Tools::Log;

namespace {

struct State {
  platform::IPreferenceStore* store = nullptr;
  const platform::IClock* clock = nullptr;
  std::map<std::string, CachedData> cacheData;
  JSONNode keysToRemove = JSONNode::array();
  bool initialized = false;
  std::optional<std::thread::id> mainThread;
};

State& Cache() {
  static State state;
  return state;
}

platform::IPreferenceStore* Store() {
  auto* store = Cache().store;
  if (!store) Log::Error("DataCache - No preference store configured");
  return store;
}

}  // namespace

void DataCache::Configure(platform::IPreferenceStore* store, const platform::IClock* clock) {
  State& state = Cache();
  // Also clears the initialized flag and the recorded thread, so the next access reads the logout
  // list from the new store and records its own thread.
  state = State{};
  state.store = store;
  state.clock = clock;
}

void DataCache::Initialize() {
  State& state = Cache();
  // The first thread to get here after Configure is taken as the main thread, so the first access
  // has to happen there. Later calls keep that choice.
  if (!state.mainThread) state.mainThread = std::this_thread::get_id();
  state.keysToRemove = JSONNode::array();
  // Set before the list is read, so a missing store or unreadable list does not start the loading
  // again on each access.
  state.initialized = true;
  auto* store = Store();
  if (!store || !store->HasKey(KEY_FOR_KEYS)) return;
  const std::string text = store->GetString(KEY_FOR_KEYS);
  if (text.empty()) return;
  auto parsed = JSON::Parse(text);
  if (!parsed || !parsed->is_array()) {
    Log::Error("DataCache - The list of keys to clear on logout is unreadable; starting a new one");
    return;
  }
  // Only names count; anything else in the list would be meaningless.
  for (const auto& item : *parsed) {
    if (item.is_string()) state.keysToRemove.push_back(item);
  }
}

void DataCache::CheckIfInitialized() {
  if (!Cache().initialized) Initialize();
}

void DataCache::ExecuteOnMainThread(Action action) {
  const auto& mainThread = Cache().mainThread;
  // Until a thread has been recorded, the action runs in place on the caller's thread.
  if (!mainThread || *mainThread == std::this_thread::get_id()) {
    action();
    return;
  }
  Tools::MainThreadExecutor::ExecuteOnFrame(std::move(action));
}

double DataCache::GetTimeStamp() {
  // Without a configured clock the system clock is used.
  if (const auto* clock = Cache().clock) return static_cast<double>(clock->UtcNowMs());
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

std::string DataCache::GetCacheKey(const std::string& key, Environment env) {
  // A missing environment counts as production, so env holds a value on the next line. Other
  // environments get their name and "_" in front, which keeps their stored entries apart from
  // production's.
  if (NeedProdKey(env)) return key;
  return GamingCloud::WorkspaceSettings::Name(*env) + "_" + key;
}

bool DataCache::NeedProdKey(Environment env) {
  return !env || *env == GamingCloud::WorkspaceSettings::ENVIRONMENT::PRODUCTION;
}

void DataCache::CacheJSONArray(const std::string& key, const JSONNode& array, std::int64_t time,
                               TIME_UNIT timeUnit, bool keepOnLogout, Environment env) {
  CheckIfInitialized();
  // Any negative time becomes -1, which never expires; 2 with Minutes gives 120000 ms.
  const std::int64_t lifetime = time < 0 ? -1 : time * static_cast<std::int64_t>(timeUnit);
  CachedData entry(array.is_array() ? array : JSONNode::array({array}), lifetime, GetTimeStamp());
  // Made before the entry is moved into the map, because the move gives up its contents.
  const std::string text = entry.ToString();
  Cache().cacheData[key] = std::move(entry);
  // Captures copies, since the action may run after this call has returned.
  ExecuteOnMainThread([key, text, keepOnLogout, env] {
    auto* store = Store();
    if (!store) return;
    store->SetString(GetCacheKey(key, env), text);
    store->Save();
    if (keepOnLogout) return;
    auto& keys = Cache().keysToRemove;
    // A key is listed once and keeps the place of its first write.
    for (const auto& listed : keys) {
      if (listed == key) return;
    }
    keys.push_back(key);
    WriteKeysToRemove(env);
  });
}

void DataCache::CacheJSONObject(const std::string& key, const JSONNode& object, std::int64_t time,
                                TIME_UNIT timeUnit, bool keepOnLogout, Environment env) {
  CacheJSONArray(key, JSONNode::array({object}), time, timeUnit, keepOnLogout, env);
}

void DataCache::CacheValue(const std::string& key, const JSONNode& value, std::int64_t time,
                           TIME_UNIT timeUnit, bool keepOnLogout, Environment env) {
  JSONNode object = JSONNode::object();
  object["value"] = value;
  CacheJSONObject(key, object, time, timeUnit, keepOnLogout, env);
}

std::optional<JSONNode> DataCache::GetJSONArray(const std::string& key, CachedData* cachedData, bool,
                                                Environment env) {
  CheckIfInitialized();
  State& state = Cache();
  const double now = GetTimeStamp();
  // An entry in the map settles the read: if it has expired the answer is none, without asking the
  // store.
  if (auto it = state.cacheData.find(key); it != state.cacheData.end()) {
    // Copied before the validity check, so the caller can still see the date and data of an
    // expired entry.
    if (cachedData) *cachedData = it->second;
    if (!it->second.IsValid(now)) return std::nullopt;
    return *it->second.Data();
  }
  auto* store = Store();
  const std::string storageKey = GetCacheKey(key, env);
  if (!store || !store->HasKey(storageKey)) return std::nullopt;
  const std::string text = store->GetString(storageKey);
  if (text.empty()) return std::nullopt;
  auto entry = CachedData::FromStored(text);
  if (!entry) {
    Log::Error("DataCache - Unreadable entry under " + storageKey + "; removing it");
    // Removed so that later reads find nothing instead of failing on the same text again.
    RemoveOne(key, env);
    return std::nullopt;
  }
  if (cachedData) *cachedData = *entry;
  const bool valid = entry->IsValid(now);
  // Taken before the entry moves into the map below. Expired entries are kept there too, so the
  // next read need not parse them again.
  std::optional<JSONNode> data = valid ? entry->Data() : std::nullopt;
  state.cacheData[key] = std::move(*entry);
  return data;
}

std::optional<JSONNode> DataCache::GetJSONObject(const std::string& key, CachedData* cachedData,
                                                 bool forceReset, Environment env) {
  auto array = GetJSONArray(key, cachedData, forceReset, env);
  // The emptiness check has to come before the access to element 0.
  if (!array || array->empty() || !(*array)[0].is_object()) return std::nullopt;
  return (*array)[0];
}

JSONNode DataCache::GetValue(const std::string& key, const JSONNode& defaultValue, bool forceReset,
                             Environment env) {
  auto object = GetJSONObject(key, nullptr, forceReset, env);
  if (!object || !object->contains("value")) return defaultValue;
  return (*object)["value"];
}

void DataCache::RemoveOne(const std::string& key, Environment env) {
  CheckIfInitialized();
  auto* store = Store();
  const std::string storageKey = GetCacheKey(key, env);
  if (!store || !store->HasKey(storageKey)) return;
  auto& keys = Cache().keysToRemove;
  // The index is tested before it is lowered, so the unsigned counter stops at 0 without wrapping.
  // One match is enough, as CacheJSONArray lists a key once.
  for (std::size_t i = keys.size(); i-- > 0;) {
    if (keys[i] == key) {
      keys.erase(i);
      break;
    }
  }
  Cache().cacheData.erase(key);
  // The list is written after the deletion, from its contents at the time the action runs.
  ExecuteOnMainThread([storageKey, env] {
    auto* store = Store();
    if (!store) return;
    store->DeleteKey(storageKey);
    store->Save();
    WriteKeysToRemove(env);
  });
}

void DataCache::RemoveAll(Environment env) {
  CheckIfInitialized();
  // A copy, because RemoveOne erases from the live list while this loop runs.
  const auto keys = KeysToRemove();
  for (std::size_t i = keys.size(); i-- > 0;) RemoveOne(keys[i], env);
}

// The store and the logout list stay as they are.
void DataCache::ClearLists() { Cache().cacheData.clear(); }

bool DataCache::HasDataKey(const std::string& key, Environment env) {
  auto* store = Store();
  // Says just that text is stored; the entry may be expired or unreadable.
  return store && store->HasKey(GetCacheKey(key, env));
}

std::string DataCache::GetData(const std::string& key, Environment env) {
  auto* store = Store();
  return store ? store->GetString(GetCacheKey(key, env)) : std::string();
}

void DataCache::StoreData(const std::string& key, const std::string& value, Environment env) {
  auto* store = Store();
  if (!store) return;
  // Writes the raw text on the calling thread. An entry already in the map is not updated, so
  // GetJSONArray keeps answering with that one.
  store->SetString(GetCacheKey(key, env), value);
  store->Save();
}

void DataCache::DeleteKey(const std::string& key, Environment env) {
  auto* store = Store();
  if (!store) return;
  store->DeleteKey(GetCacheKey(key, env));
  store->Save();
}

std::vector<std::string> DataCache::KeysToRemove() {
  CheckIfInitialized();
  std::vector<std::string> keys;
  // The conversion relies on the list holding nothing but strings: Initialize filters what it
  // loads, and CacheJSONArray adds string keys.
  for (const auto& item : Cache().keysToRemove) keys.push_back(item.get<std::string>());
  return keys;
}

void DataCache::DiscardWrongShape(const std::string& key, Environment env) {
  Log::Error("DataCache - Entry under " + GetCacheKey(key, env) +
             " holds no records of the asked type; removing it");
  RemoveOne(key, env);
}

void DataCache::WriteKeysToRemove(Environment env) {
  // Rewrites the whole list, so it has to follow each change to keysToRemove for the next run to
  // see it.
  StoreData(KEY_FOR_KEYS, JSON::ToText(Cache().keysToRemove), env);
}

}  // namespace Orlumi::Services::DevTools::Cache
