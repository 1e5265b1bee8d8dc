/*
 * Serves reads from the m_values map and goes to SQLite just for opening and saving. The
 * constructor runs TryOpen, and an unreadable file is moved aside before a second TryOpen makes a
 * new one. Two kinds of failure steer this: UnreadableStore is caught inside TryOpen and leads to
 * the move, while a plain std::runtime_error from Throw leaves the constructor. Setters and
 * deletes change m_values and note the key in m_dirty, or raise m_wipe. WritePending later looks
 * each noted key up in m_values again to choose between an upsert and a delete.
 */
#include "desktop/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <cmath>
#include <ctime>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"
#include "platform/IClock.h"

namespace Vantor::Desktop {

namespace {

// Thrown inside opening when the file turns out not to be a usable store.
struct UnreadableStore : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Extended result codes keep the primary code in the low byte. SQLITE_CORRUPT_VTAB is 267, and 267
// & 0xff is 11, which is SQLITE_CORRUPT.
bool IsUnreadable(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Cuts the milliseconds down to whole seconds, so two calls within one second give the same text;
// MoveAside has to cope with that.
std::string UtcStamp(const platform::IClock& clock) {
  const std::time_t seconds = static_cast<std::time_t>(clock.UtcNowMs() / 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// Appends to the whole file name instead of replacing the extension: "prefs.db" with "-wal"
// becomes "prefs.db-wal", the name SQLite itself gives that file.
std::filesystem::path WithSuffix(const std::filesystem::path& path, const std::string& suffix) {
  return path.parent_path() / (path.filename().string() + suffix);
}

}  // namespace

// The v2 close accepts a connection that still has unfinalized statements and frees it once the
// last of them is finalized.
void SqlitePreferenceStore::DbCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void SqlitePreferenceStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

SqlitePreferenceStore::SqlitePreferenceStore(const std::filesystem::path& folder,
                                             const platform::IClock& clock)
    : m_path(folder / kFileName) {
  if (TryOpen() == OpenOutcome::Opened) return;
  MoveAside(clock);
  // The bad file no longer sits at m_path, so this attempt creates a new database. A second
  // unreadable result throws instead of moving files again.
  if (TryOpen() != OpenOutcome::Opened) Throw("a new preference store could not be made");
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  // Save() logs a std::exception and does not pass it on, so a failed write does not escape the
  // destructor; the pending changes then go with the object.
  if (m_db && HasUnsavedChanges()) Save();
}

SqlitePreferenceStore::OpenOutcome SqlitePreferenceStore::TryOpen() {
  // A second attempt must start clean: statements go before the connection they belong to, and
  // rows read before an earlier failure are dropped.
  m_upsert.reset();
  m_delete.reset();
  m_db.reset();
  m_values.clear();
  sqlite3* raw = nullptr;
  // SQLite usually puts off reading the file until the first statement, so a file that is no
  // database tends to pass here and show up in CheckIntegrity().
  const int code = sqlite3_open_v2(m_path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  m_db.reset(raw);  // sqlite hands back a handle even on failure; it must be closed
  if (code != SQLITE_OK) Throw("it cannot be opened");
  sqlite3_extended_result_codes(m_db.get(), 1);
  // A lock held by another connection is waited on for up to 2000 ms before a call gives up with
  // SQLITE_BUSY.
  sqlite3_busy_timeout(m_db.get(), 2000);
  try {
    // The check comes first so that nothing is written to a damaged file.
    CheckIntegrity();
    // The value column has no declared type, so SQLite converts nothing: 1.0 stays REAL and is
    // found again by GetFloat. An existing prefs table with other columns passes this line and
    // fails when Load() prepares its SELECT.
    Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    Load();
    // Preparing this also proves that key is unique, because SQLite rejects an ON CONFLICT target
    // without a matching constraint.
    m_upsert =
        Prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
    m_delete = Prepare("DELETE FROM prefs WHERE key = ?1");
  } catch (const UnreadableStore& e) {
    // The text is kept for the warning in MoveAside, since closing the connection discards
    // SQLite's own message.
    m_unreadableReason = e.what();
    m_db.reset();
    return OpenOutcome::Unreadable;
  }
  return OpenOutcome::Opened;
}

void SqlitePreferenceStore::CheckIntegrity() const {
  Statement check = Prepare("PRAGMA quick_check");
  const int code = sqlite3_step(check.get());
  // Busy or failing I/O says nothing about the file: it must not be moved aside for that.
  if (code != SQLITE_ROW && !IsUnreadable(code)) Throw("its integrity cannot be checked");
  // Without a row there is no column to read. A null verdict sends the corrupt and not-a-database
  // codes down the same path as a verdict other than "ok".
  const auto* verdict = code == SQLITE_ROW ? sqlite3_column_text(check.get(), 0) : nullptr;
  if (verdict == nullptr || std::string(reinterpret_cast<const char*>(verdict)) != "ok") {
    throw UnreadableStore("it failed its integrity check");
  }
}

void SqlitePreferenceStore::MoveAside(const platform::IClock& clock) {
  const std::string stamp = ".corrupt-" + UtcStamp(clock);
  auto target = WithSuffix(m_path, stamp);
  // Never overwrite an older corrupt copy: two bad starts in one second are possible.
  for (int n = 1; std::filesystem::exists(target); ++n) {
    target = WithSuffix(m_path, stamp + "-" + std::to_string(n));
  }
  // The error_code overload lets a failed rename go through Throw, which names the file.
  std::error_code error;
  std::filesystem::rename(m_path, target, error);
  if (error)
    Throw("it is corrupt and could not be moved aside to " + target.string() + ": " + error.message());
  // A journal left next to the bad file would be replayed into the new one;
  // it goes with the file it belongs to, keeping the pair openable for a look.
  for (const char* side : {"-journal", "-wal", "-shm"}) {
    const auto from = WithSuffix(m_path, side);
    if (std::filesystem::exists(from, error)) std::filesystem::rename(from, WithSuffix(target, side), error);
  }
  engine::Log::Warning("SqlitePreferenceStore - " + m_path.string() + " is unreadable (" +
                       m_unreadableReason + "); moved it to " + target.string() +
                       " and started a new preference store");
}

void SqlitePreferenceStore::Load() {
  Statement select = Prepare("SELECT key, value FROM prefs");
  int code;
  while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
    // The byte count keeps keys with embedded zero bytes whole, and it is asked for after the text
    // because it describes the converted UTF-8. SQLite allows NULL in a TEXT primary key; such a
    // key becomes an empty string.
    std::string key(keyText != nullptr ? keyText : "",
                    static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 0)));
    Value value;
    switch (sqlite3_column_type(select.get(), 1)) {
      case SQLITE_INTEGER:
        value = static_cast<std::int64_t>(sqlite3_column_int64(select.get(), 1));
        break;
      case SQLITE_FLOAT:
        value = sqlite3_column_double(select.get(), 1);
        break;
      case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1));
        value = std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 1)));
        break;
      }
      default:
        break;
    }
    // Written straight to the map and not through Set(), so loading leaves nothing marked as
    // unsaved.
    m_values[std::move(key)] = std::move(value);
  }
  // The loop stops on any code but SQLITE_ROW; SQLITE_DONE alone means that the whole table was
  // read.
  if (code != SQLITE_DONE) {
    if (IsUnreadable(code)) throw UnreadableStore(sqlite3_errmsg(m_db.get()));
    Throw("its preferences cannot be read");
  }
}

SqlitePreferenceStore::Statement SqlitePreferenceStore::Prepare(const char* sql) const {
  sqlite3_stmt* raw = nullptr;
  const int code = sqlite3_prepare_v2(m_db.get(), sql, -1, &raw, nullptr);
  // Owned before the checks, so the throws below cannot leak it. On an error SQLite leaves raw
  // null.
  Statement statement(raw);
  // A table of ours that lost its columns is as unusable as a corrupt file.
  if (IsUnreadable(code) || (code & 0xff) == SQLITE_ERROR) throw UnreadableStore(sqlite3_errmsg(m_db.get()));
  if (code != SQLITE_OK) Throw(std::string("cannot prepare \"") + sql + "\"");
  return statement;
}

void SqlitePreferenceStore::Execute(const char* sql) const {
  const int code = sqlite3_exec(m_db.get(), sql, nullptr, nullptr, nullptr);
  if (code == SQLITE_OK) return;
  // Unlike in Prepare, a plain SQLITE_ERROR does not count as unreadable here. When Save() is the
  // caller, both exception types end in its log line.
  if (IsUnreadable(code)) throw UnreadableStore(sqlite3_errmsg(m_db.get()));
  Throw(std::string("\"") + sql + "\" failed");
}

void SqlitePreferenceStore::Throw(const std::string& what) const {
  std::string message = "SqlitePreferenceStore - " + m_path.string() + ": " + what;
  // sqlite3_errmsg describes the latest call on the connection, so Throw must come right after the
  // failure. MoveAside runs with no connection, and its message goes without this part.
  if (m_db) message += std::string(" (") + sqlite3_errmsg(m_db.get()) + ")";
  throw std::runtime_error(message);
}

int SqlitePreferenceStore::GetInt(const std::string& key, int defaultValue) const {
  const auto it = m_values.find(key);
  if (it == m_values.end()) return defaultValue;
  const auto* value = std::get_if<std::int64_t>(&it->second);
  // The stored integer has 64 bits: 3000000000 is above 2147483647 and reads as the default
  // instead of wrapping. A REAL or TEXT value gives the default too.
  if (value == nullptr || *value < std::numeric_limits<int>::min() ||
      *value > std::numeric_limits<int>::max()) {
    return defaultValue;
  }
  return static_cast<int>(*value);
}

float SqlitePreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
  const auto it = m_values.find(key);
  if (it == m_values.end()) return defaultValue;
  const auto* value = std::get_if<double>(&it->second);
  if (value == nullptr) return defaultValue;
  // A real written by another tool may not fit a float; narrowing it would be undefined.
  if (std::isfinite(*value) && std::fabs(*value) > std::numeric_limits<float>::max()) return defaultValue;
  // Infinities and NaN pass the range test above, since a float can hold them.
  return static_cast<float>(*value);
}

std::string SqlitePreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
  const auto it = m_values.find(key);
  if (it == m_values.end()) return defaultValue;
  const auto* value = std::get_if<std::string>(&it->second);
  return value != nullptr ? *value : defaultValue;
}

void SqlitePreferenceStore::SetInt(const std::string& key, int value) { Set(key, std::int64_t{value}); }
void SqlitePreferenceStore::SetFloat(const std::string& key, float value) { Set(key, double{value}); }
void SqlitePreferenceStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void SqlitePreferenceStore::Set(const std::string& key, Value value) {
  m_values[key] = std::move(value);
  m_dirty.insert(key);
}

bool SqlitePreferenceStore::HasKey(const std::string& key) const { return m_values.contains(key); }

void SqlitePreferenceStore::DeleteKey(const std::string& key) {
  // An unknown key leaves nothing to save. A key set and deleted between two saves stays noted,
  // and its DELETE simply matches no row.
  if (m_values.erase(key) > 0) m_dirty.insert(key);
}

void SqlitePreferenceStore::DeleteAll() {
  m_values.clear();
  // The wipe covers the keys noted so far. Keys set afterwards are noted anew and written after
  // it.
  m_dirty.clear();
  m_wipe = true;
}

void SqlitePreferenceStore::Save() {
  if (!HasUnsavedChanges()) return;
  try {
    // Takes the write lock at once, so a busy database fails here, before any row has changed.
    Execute("BEGIN IMMEDIATE");
    try {
      WritePending();
      Execute("COMMIT");
    } catch (...) {
      // Called directly and with its result ignored, so a failing rollback cannot replace the
      // exception being passed on.
      sqlite3_exec(m_db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  } catch (const std::exception& e) {
    // Kept pending: the next Save() (the game saves often) tries again.
    engine::Log::Error("SqlitePreferenceStore - could not save " + m_path.string() + ": " + e.what());
    return;
  }
  // Reached after a successful COMMIT only; clearing earlier would lose the changes of a failed
  // save.
  m_dirty.clear();
  m_wipe = false;
}

void SqlitePreferenceStore::WritePending() {
  // Must run before the loop, or it would remove the rows set since DeleteAll().
  if (m_wipe) Execute("DELETE FROM prefs");
  for (const auto& key : m_dirty) {
    const auto it = m_values.find(key);
    sqlite3_stmt* statement = it == m_values.end() ? m_delete.get() : m_upsert.get();
    // A step that failed in an earlier save threw before the reset at the end of the loop, so the
    // statement may still need one.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // SQLITE_STATIC makes SQLite use the text without copying it. The key and value stay unchanged
    // in m_dirty and m_values until the step is done.
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (it != m_values.end()) {
      const Value& value = it->second;
      if (const auto* i = std::get_if<std::int64_t>(&value)) sqlite3_bind_int64(statement, 2, *i);
      if (const auto* d = std::get_if<double>(&value)) sqlite3_bind_double(statement, 2, *d);
      if (const auto* s = std::get_if<std::string>(&value)) {
        sqlite3_bind_text(statement, 2, s->data(), static_cast<int>(s->size()), SQLITE_STATIC);
      }
    }
    const int code = sqlite3_step(statement);
    if (code != SQLITE_DONE) Throw("writing \"" + key + "\" failed");
    sqlite3_reset(statement);
  }
}

}  // namespace Vantor::Desktop
