#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/IClock.h"
#include "platform/IPreferenceStore.h"
#include "services/data/CachedData.h"
#include "services/data/DictionnaryExtensions.h"
#include "services/data/JSON.h"
#include "services/data/JSONExtensions.h"
#include "services/data/WorkspaceSettings.h"

namespace Orlumi::Services::DevTools::Cache {

using Environment = std::optional<GamingCloud::WorkspaceSettings::ENVIRONMENT>;

// Millisecond factors of an entry's lifetime.
enum class TIME_UNIT : std::int64_t {
  Milliseconds = 1,
  Seconds = 1000,
  Minutes = 60000,
  Hours = 3600000,
  Days = 86400000,
  Months = 2592000000,  // 30 days
};

// The services library's small persistent key-value store. Every entry is a
// JSON array with a lifetime, kept in memory and written through at once to
// the preference store. Entries not marked keepOnLogout are listed under
// "key_for_keys" so a logout (RemoveAll) can clear them.
//
// Stored text that is not a valid entry (not JSON, wrong types, truncated)
// reads as none and is removed. Main thread only, except that store writes
// requested from another thread are queued to the main thread.
class DataCache {
 public:
  using Action = std::function<void()>;
  static constexpr const char* KEY_FOR_KEYS = "key_for_keys";

  // The store and clock the cache runs on (non-owning). Starts a new run:
  // nothing is known in memory until read again.
  static void Configure(platform::IPreferenceStore* store, const platform::IClock* clock);

  static void CacheJSONArray(const std::string& key, const JSONNode& array, std::int64_t time = -1,
                             TIME_UNIT timeUnit = TIME_UNIT::Milliseconds, bool keepOnLogout = false,
                             Environment env = std::nullopt);
  static void CacheJSONObject(const std::string& key, const JSONNode& object, std::int64_t time = -1,
                              TIME_UNIT timeUnit = TIME_UNIT::Milliseconds, bool keepOnLogout = false,
                              Environment env = std::nullopt);
  // Stored as [{"value": value}].
  static void CacheValue(const std::string& key, const JSONNode& value, std::int64_t time = -1,
                         TIME_UNIT timeUnit = TIME_UNIT::Milliseconds, bool keepOnLogout = false,
                         Environment env = std::nullopt);

  static std::optional<JSONNode> GetJSONArray(const std::string& key, CachedData* cachedData = nullptr,
                                              bool forceReset = false, Environment env = std::nullopt);
  // The first element as an object; none when missing, invalid, empty or not an object.
  static std::optional<JSONNode> GetJSONObject(const std::string& key, CachedData* cachedData = nullptr,
                                               bool forceReset = false, Environment env = std::nullopt);
  // The member "value", or defaultValue when there is none.
  static JSONNode GetValue(const std::string& key, const JSONNode& defaultValue, bool forceReset = false,
                           Environment env = std::nullopt);

  // Records (Tools::Extensions::JSONRecord). A typed reader gives none when
  // the entry is missing or expired; an entry that holds no such records is
  // logged and removed, as unreadable stored text is.

  // Stored as the array of the records' JSON objects.
  template <Tools::Extensions::JSONRecord T>
  static void CacheList(const std::string& key, const std::vector<T>& list, std::int64_t time = -1,
                        TIME_UNIT timeUnit = TIME_UNIT::Milliseconds, bool keepOnLogout = false,
                        Environment env = std::nullopt) {
    CacheJSONArray(key, Tools::Extensions::JSONExtensions::ConvertIntoJSONArray(list), time, timeUnit,
                   keepOnLogout, env);
  }
  // A missing list removes the entry instead.
  template <Tools::Extensions::JSONRecord T>
  static void CacheList(const std::string& key, const std::vector<T>* list, std::int64_t time = -1,
                        TIME_UNIT timeUnit = TIME_UNIT::Milliseconds, bool keepOnLogout = false,
                        Environment env = std::nullopt) {
    if (!list) {
      RemoveOne(key, env);
      return;
    }
    CacheList(key, *list, time, timeUnit, keepOnLogout, env);
  }
  template <Tools::Extensions::JSONRecord T>
  static std::optional<std::vector<T>> GetList(const std::string& key, CachedData* cachedData = nullptr,
                                               bool forceReset = false, Environment env = std::nullopt) {
    auto array = GetJSONArray(key, cachedData, forceReset, env);
    if (!array) return std::nullopt;
    auto list = Tools::Extensions::JSONExtensions::ConvertIntoList<T>(*array);
    if (!list) DiscardWrongShape(key, env);
    return list;
  }

  // Stored as a one-element list.
  template <Tools::Extensions::JSONRecord T>
  static void CacheOne(const std::string& key, const T& record, std::int64_t time = -1,
                       TIME_UNIT timeUnit = TIME_UNIT::Milliseconds, bool keepOnLogout = false,
                       Environment env = std::nullopt) {
    CacheJSONArray(key, JSONNode::array({record.ToJSON()}), time, timeUnit, keepOnLogout, env);
  }
  // The list's first record; none for an empty list.
  template <Tools::Extensions::JSONRecord T>
  static std::optional<T> GetOne(const std::string& key, CachedData* cachedData = nullptr,
                                 bool forceReset = false, Environment env = std::nullopt) {
    auto list = GetList<T>(key, cachedData, forceReset, env);
    if (!list || list->empty()) return std::nullopt;
    return std::move(list->front());
  }

  // Stored as one object: a member per key holding that record's JSON. Read
  // back, each record is loaded with its key as id.
  template <Tools::Extensions::JSONRecord T>
  static void CacheDictionary(const std::string& key, const std::map<std::string, T>& dictionary,
                              std::int64_t time = -1, TIME_UNIT timeUnit = TIME_UNIT::Milliseconds,
                              bool keepOnLogout = false, Environment env = std::nullopt) {
    CacheJSONObject(key, Tools::Extensions::DictionnaryExtensions::ConvertToJSON(dictionary), time, timeUnit,
                    keepOnLogout, env);
  }
  template <Tools::Extensions::JSONRecord T>
  static std::optional<std::map<std::string, T>> GetDictionary(const std::string& key,
                                                               CachedData* cachedData = nullptr,
                                                               bool forceReset = false,
                                                               Environment env = std::nullopt) {
    auto array = GetJSONArray(key, cachedData, forceReset, env);
    if (!array) return std::nullopt;
    auto dictionary = array->empty()
                          ? std::nullopt
                          : Tools::Extensions::JSONExtensions::ConvertIntoDictionary<T>(array->front());
    if (!dictionary) DiscardWrongShape(key, env);
    return dictionary;
  }

  // Stored as one object: a member per key holding the array of its records.
  template <Tools::Extensions::JSONRecord T>
  static void CacheListedDictionary(const std::string& key,
                                    const std::map<std::string, std::vector<T>>& dictionary,
                                    std::int64_t time = -1, TIME_UNIT timeUnit = TIME_UNIT::Milliseconds,
                                    bool keepOnLogout = false, Environment env = std::nullopt) {
    CacheJSONObject(key, Tools::Extensions::DictionnaryExtensions::ConvertToJSON(dictionary), time, timeUnit,
                    keepOnLogout, env);
  }
  template <Tools::Extensions::JSONRecord T>
  static std::optional<std::map<std::string, std::vector<T>>> GetListedDictionary(
      const std::string& key, CachedData* cachedData = nullptr, bool forceReset = false,
      Environment env = std::nullopt) {
    auto array = GetJSONArray(key, cachedData, forceReset, env);
    if (!array) return std::nullopt;
    auto dictionary = array->empty()
                          ? std::nullopt
                          : Tools::Extensions::JSONExtensions::ConvertIntoListedDictionary<T>(array->front());
    if (!dictionary) DiscardWrongShape(key, env);
    return dictionary;
  }

  static void RemoveOne(const std::string& key, Environment env = std::nullopt);
  // The logout: removes every entry not kept on logout.
  static void RemoveAll(Environment env = std::nullopt);
  // Forgets the in-memory entries; the next reads load from the store again.
  static void ClearLists();

  static bool HasDataKey(const std::string& key, Environment env = std::nullopt);
  static std::string GetData(const std::string& key, Environment env = std::nullopt);
  static void StoreData(const std::string& key, const std::string& value, Environment env = std::nullopt);
  static void DeleteKey(const std::string& key, Environment env = std::nullopt);

  // Now, in whole milliseconds since 1970-01-01 UTC.
  static double GetTimeStamp();
  static void Initialize();
  static void CheckIfInitialized();
  static void ExecuteOnMainThread(Action action);

  static std::string GetCacheKey(const std::string& key, Environment env = std::nullopt);
  static bool NeedProdKey(Environment env);
  // The keys a logout will clear, in the order they were first written.
  static std::vector<std::string> KeysToRemove();

 private:
  static void WriteKeysToRemove(Environment env);
  // Logs and removes an entry that holds no records of the type asked for.
  static void DiscardWrongShape(const std::string& key, Environment env);
};

}  // namespace Orlumi::Services::DevTools::Cache
