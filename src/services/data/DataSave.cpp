/*
 * Keeps each value as text in a process-wide map and mirrors it to the data cache as a JSON
 * string. Writes reach both through SetText; reads go through GetText, which first copies the
 * cached text into the map when the map has no usable one. The header's templates convert to and
 * from this text, and ReportUnreadable drops text that fails to convert.
 */
#include "services/data/DataSave.h"

#include <algorithm>
#include <map>

#include "services/core/Log.h"
#include "services/data/DataCache.h"

namespace Orlumi::Services::CustomUserData {

using DevTools::Cache::DataCache;
using Libs::JSON::JSON;
using Libs::JSON::JSONNode;

namespace {

struct State {
  std::map<std::string, std::string> cachedData;
  std::vector<std::string> cachedKey;
};

State& Memory() {
  static State state;
  return state;
}

}  // namespace

void DataSave::SetText(const std::string& key, const std::string& text) {
  State& state = Memory();
  state.cachedData[key] = text;
  DataCache::CacheValue(DataCacheKey(key), JSONNode(text));
  // Clear leaves its key in cachedKey, so setting a cleared key again also returns here without
  // rewriting the list.
  if (std::find(state.cachedKey.begin(), state.cachedKey.end(), key) != state.cachedKey.end()) return;
  state.cachedKey.push_back(key);
  DataCache::CacheJSONArray(CACHE_KEY, JSONNode(state.cachedKey), -1,
                            DevTools::Cache::TIME_UNIT::Milliseconds,
                            /*keepOnLogout=*/true);
}

std::optional<std::string> DataSave::GetText(const std::string& key) {
  if (!ExistInRam(key) && ExistInCache(key)) RetrieveFromCache(key);
  State& state = Memory();
  auto it = state.cachedData.find(key);
  // The text is JSON, so a stored string "null" still has its quotes and passes; a bare null reads
  // as absent.
  if (it == state.cachedData.end() || it->second.empty() || it->second == "null") return std::nullopt;
  return it->second;
}

bool DataSave::Exist(const std::string& key) { return ExistInRam(key) || ExistInCache(key); }

bool DataSave::ExistInRam(const std::string& key) {
  const State& state = Memory();
  auto it = state.cachedData.find(key);
  return it != state.cachedData.end() && !it->second.empty() && it->second != "null";
}

bool DataSave::ExistInCache(const std::string& key) {
  // Only a readable string value counts: anything else is not ours.
  return DataCache::GetValue(DataCacheKey(key), JSONNode()).is_string();
}

void DataSave::RetrieveFromCache(const std::string& key) {
  const JSONNode value = DataCache::GetValue(DataCacheKey(key), JSONNode());
  if (!value.is_string()) return;
  Memory().cachedData[key] = value.get<std::string>();
}

void DataSave::Clear(const std::string& key) {
  Memory().cachedData.erase(key);
  DataCache::RemoveOne(DataCacheKey(key));
}

void DataSave::ClearCache() {
  const auto keys = Memory().cachedKey;
  Memory().cachedData.clear();
  for (const auto& key : keys) Clear(key);
}

void DataSave::ResetMemory() { Memory() = State{}; }

// Asking for the wrong type also ends here: after Set of the string "abc", Get<int> fails to
// convert and the value is removed from memory and cache.
void DataSave::ReportUnreadable(const std::string& key) {
  Tools::Log::Error("DataSave - The value of " + key + " is unreadable; clearing it");
  Clear(key);
}

}  // namespace Orlumi::Services::CustomUserData
