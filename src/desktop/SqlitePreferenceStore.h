#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "platform/IPreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {
class IClock;
}

namespace Vantor::Desktop {

// Device preferences in `<data>/prefs.db`, one SQLite table
// `prefs(key TEXT PRIMARY KEY, value)` whose values keep SQLite's own storage
// class: INTEGER for ints, REAL for floats, TEXT for strings.
//
// Everything is read into memory when the store opens; Set*/Delete* change the
// memory copy (so readers see them at once) and remember the keys they touched.
// Save() writes those keys in one transaction: a crash keeps the last save whole
// and never leaves half of one. A failed save is logged and kept pending, so the
// next Save() tries again. Destroying the store saves what is pending.
//
// A prefs.db that is not an SQLite database, is corrupt or does not hold our
// table is moved aside as `prefs.db.corrupt-<UTC time>` (its journal with it)
// and a fresh store is made; the player loses settings, never the game.
// Anything else that stops the file opening (permissions, a full disk) throws
// std::runtime_error naming the file.
class SqlitePreferenceStore : public platform::IPreferenceStore {
 public:
  static constexpr const char* kFileName = "prefs.db";

  // The clock only dates the name of a corrupt file that is moved aside.
  SqlitePreferenceStore(const std::filesystem::path& folder, const platform::IClock& clock);
  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  int GetInt(const std::string& key, int defaultValue = 0) const override;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const override;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;

  void SetInt(const std::string& key, int value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, const std::string& value) override;

  bool HasKey(const std::string& key) const override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;

  void Save() override;

  const std::filesystem::path& FilePath() const { return m_path; }
  bool HasUnsavedChanges() const { return m_wipe || !m_dirty.empty(); }

 private:
  // monostate: a value of another storage class (BLOB, NULL) written by someone
  // else; it reads as every caller's default and is left as it is.
  using Value = std::variant<std::monostate, std::int64_t, double, std::string>;

  struct DbCloser {
    void operator()(sqlite3* db) const;
  };
  struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Db = std::unique_ptr<sqlite3, DbCloser>;
  using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

  enum class OpenOutcome { Opened, Unreadable };

  OpenOutcome TryOpen();
  void CheckIntegrity() const;
  void MoveAside(const platform::IClock& clock);
  void Load();
  Statement Prepare(const char* sql) const;
  void Execute(const char* sql) const;
  void WritePending();
  void Set(const std::string& key, Value value);
  [[noreturn]] void Throw(const std::string& what) const;

  std::filesystem::path m_path;
  Db m_db;
  Statement m_upsert;
  Statement m_delete;
  std::map<std::string, Value> m_values;
  std::set<std::string> m_dirty;
  bool m_wipe = false;
  std::string m_unreadableReason;
};

}  // namespace Vantor::Desktop
