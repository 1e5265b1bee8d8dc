/*
 * Reads typed values from the current map and copies that map on Save().
 */
#include "fakes/InMemoryPreferenceStore.h"

namespace fakes {

template <typename T>
T InMemoryPreferenceStore::Get(const std::string& key, const T& defaultValue) const {
  const auto it = m_values.find(key);
  if (it == m_values.end()) return defaultValue;
  // get_if gives null for another type and converts nothing: an int 3 read through GetFloat()
  // returns the default.
  const T* value = std::get_if<T>(&it->second);
  return value != nullptr ? *value : defaultValue;
}

int InMemoryPreferenceStore::GetInt(const std::string& key, int defaultValue) const {
  return Get<int>(key, defaultValue);
}

float InMemoryPreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
  return Get<float>(key, defaultValue);
}

std::string InMemoryPreferenceStore::GetString(const std::string& key,
                                               const std::string& defaultValue) const {
  return Get<std::string>(key, defaultValue);
}

void InMemoryPreferenceStore::Save() {
  // Copies the whole map, so keys deleted since the last save disappear from the saved values too.
  m_saved = m_values;
  ++m_saveCount;
}

}  // namespace fakes
