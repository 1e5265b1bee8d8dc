#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "services/data/JSON.h"

namespace Orlumi::Services::CustomUserData {

// A typed user-data store: values are kept as JSON text in memory and in the
// data cache under "user_data_" + key (no expiry). The list of keys written is
// kept under "data_save_key" and survives logouts. T is anything nlohmann-json
// converts (numbers, strings, booleans, containers, records with to_json /
// from_json).
class DataSave {
 public:
  static constexpr const char* CACHE_KEY = "data_save_key";

  template <typename T>
  static const T& Set(const std::string& key, const T& data) {
    SetText(key, Libs::JSON::JSON::ToText(Libs::JSON::JSONNode(data)));
    return data;
  }

  // A value never written (or no longer readable) is std::out_of_range naming the key.
  template <typename T>
  static T Get(const std::string& key) {
    auto value = Read<T>(key);
    if (!value) throw std::out_of_range("DataSave - Key not found: " + key);
    return *value;
  }

  template <typename T>
  static T Get(const std::string& key, const T& defaultValue) {
    auto value = Read<T>(key);
    return value ? *value : defaultValue;
  }

  static bool Exist(const std::string& key);
  static bool ExistInRam(const std::string& key);
  static bool ExistInCache(const std::string& key);
  static void Clear(const std::string& key);
  static void ClearCache();

  static std::string DataCacheKey(const std::string& key) { return "user_data_" + key; }
  static void RetrieveFromCache(const std::string& key);
  // Forgets what this run read or wrote (a new run; the cache keeps the values).
  static void ResetMemory();

 private:
  static void SetText(const std::string& key, const std::string& text);
  // The JSON text for key, from memory or the cache; none when there is none.
  static std::optional<std::string> GetText(const std::string& key);

  template <typename T>
  static std::optional<T> Read(const std::string& key) {
    auto text = GetText(key);
    if (!text) return std::nullopt;
    auto node = Libs::JSON::JSON::Parse(*text);
    if (node) {
      try {
        return node->get<T>();
      } catch (const std::exception&) {
      }
    }
    ReportUnreadable(key);
    return std::nullopt;
  }
  // Logs and clears a value whose text does not convert to the asked type.
  static void ReportUnreadable(const std::string& key);
};

}  // namespace Orlumi::Services::CustomUserData
