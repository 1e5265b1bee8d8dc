#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/IPreferenceStore.h"

namespace fakes {

// A preference store in memory, for tests of modules that keep settings. It
// follows the real store's rules: a value of another type reads as the default,
// and Save() makes the current values the "saved" ones, which a test can read
// back (or restore, to play a crash) to see what was made durable.
class InMemoryPreferenceStore : public platform::IPreferenceStore {
 public:
  using Value = std::variant<int, float, std::string>;

  int GetInt(const std::string& key, int defaultValue = 0) const override;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const override;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;

  void SetInt(const std::string& key, int value) override { m_values[key] = value; }
  void SetFloat(const std::string& key, float value) override { m_values[key] = value; }
  void SetString(const std::string& key, const std::string& value) override { m_values[key] = value; }

  bool HasKey(const std::string& key) const override { return m_values.contains(key); }
  void DeleteKey(const std::string& key) override { m_values.erase(key); }
  void DeleteAll() override { m_values.clear(); }

  void Save() override;

  int SaveCount() const { return m_saveCount; }
  const std::map<std::string, Value>& Values() const { return m_values; }
  const std::map<std::string, Value>& SavedValues() const { return m_saved; }
  // Drops everything since the last Save(), as a crash would.
  void SimulateCrash() { m_values = m_saved; }

 private:
  template <typename T>
  T Get(const std::string& key, const T& defaultValue) const;

  std::map<std::string, Value> m_values;
  std::map<std::string, Value> m_saved;
  int m_saveCount = 0;
};

}  // namespace fakes
