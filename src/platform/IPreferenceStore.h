#pragma once

#include <string>

namespace platform {

// The device's key-value preference store. Each key holds one value that is an
// integer, a float or a string. Reading a missing key, or a key holding another
// type, gives the caller's default. Set* changes take effect for readers at once
// and are made durable by Save().
class IPreferenceStore {
 public:
  virtual ~IPreferenceStore() = default;

  virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
  virtual float GetFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;

  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;

  virtual bool HasKey(const std::string& key) const = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;

  // Commits every change so far; a crash afterwards loses none of it.
  virtual void Save() = 0;
};

}  // namespace platform
