/*
 * Checks the preference store kept in a SQLite file: what survives a save, a close, a crash or
 * damage, and how values of another type read. The fixture gives each test its own folder and a
 * fixed clock, whose time goes into the name of a damaged file's copy. Tests go through the store
 * for normal use, and through Sql, ReadFile and WriteFile to inspect or change the file without
 * it. Opening a store is also what triggers recovery, so constructing one is often the step under
 * test.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/SqlitePreferenceStore.h"
#include "engine/core/Log.h"
#include "fakes/TestClock.h"
#include "harness/TempFolder.h"
#include "platform/IClock.h"

using Vantor::Desktop::SqlitePreferenceStore;

namespace {

// 2026-12-23 09:58:00 UTC
constexpr std::int64_t kChristmasWeekMs = 1798019880LL * 1000;

// Sends the engine log to a file for the test, and back to stderr alone after.
class LogCapture {
 public:
  // The log's configuration is global, so only one capture should be alive at a time: the
  // destructor resets to Info and does not bring back an earlier setup.
  explicit LogCapture(const std::filesystem::path& file) : m_file(file) {
    engine::Log::Configure(engine::Log::Level::Info, m_file);
  }
  ~LogCapture() { engine::Log::Configure(engine::Log::Level::Info); }
  std::vector<std::string> Lines() const {
    // Flushes first, so that lines logged just before the call are in the file when it is read.
    engine::Log::Flush();
    std::ifstream in(m_file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

 private:
  std::filesystem::path m_file;
};

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs one statement on the file behind the store's back, as another tool would.
std::string Sql(const std::filesystem::path& file, const std::string& sql) {
  // Values of all rows and columns are joined without a separator, so queries need an ORDER BY
  // when several rows are expected. Errors are not reported and show up as an empty or short
  // result.
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  std::string result;
  // SQLite takes a plain function pointer, so the lambda cannot capture anything and reaches the
  // result through the void pointer.
  sqlite3_exec(
      db, sql.c_str(),
      [](void* out, int columns, char** values, char**) {
        for (int i = 0; i < columns; ++i) *static_cast<std::string*>(out) += values[i] ? values[i] : "NULL";
        return 0;
      },
      &result, nullptr);
  sqlite3_close(db);
  return result;
}

class SqlitePreferenceStoreTest : public ::testing::Test {
 protected:
  std::unique_ptr<SqlitePreferenceStore> Open() {
    // Always the same folder, so opening again after the previous store is gone acts as a restart
    // of the app.
    return std::make_unique<SqlitePreferenceStore>(m_folder.Path(), m_clock);
  }
  std::filesystem::path DbPath() const { return m_folder.Path() / "prefs.db"; }

  harness::TempFolder m_folder;
  fakes::TestClock m_clock{kChristmasWeekMs};
};

}  // namespace

TEST_F(SqlitePreferenceStoreTest, ReopenKeepsSavedValuesUnderOddKeysWithSqliteStorageClasses) {
  // Built by appending: GCC 12 at -O3 reports a false -Wrestrict for "v" + std::string.
  const auto Value = [](std::size_t i) { return std::string("v").append(std::to_string(i)).append("'\""); };
  // The explicit length 8 keeps the zero byte inside the key; without it the string would end at
  // "nul". The others try quotes, an SQL fragment, an empty key, non-ASCII text and pattern
  // characters, each of which has to be stored as plain data.
  const std::vector<std::string> keys = {"plain",   "it's \"quoted\"", "'); DROP TABLE prefs; --",
                                         "",        "ünïcødé ключ 🔍",  std::string("nul\0byte", 8),
                                         "%_wild*?"};
  {
    auto store = Open();
    for (std::size_t i = 0; i < keys.size(); ++i) store->SetString(keys[i], Value(i));
    // The smallest int, written as a subtraction because 2147483648 on its own does not fit an
    // int.
    store->SetInt("coins", -2147483647 - 1);
    store->SetFloat("volume", 0.1f);
    store->Save();
  }
  auto store = Open();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(store->GetString(keys[i], "missing"), Value(i)) << i;
  }
  EXPECT_EQ(store->GetInt("coins"), -2147483647 - 1);
  EXPECT_EQ(store->GetFloat("volume"), 0.1f);
  // Sorted by key the rows are coins, plain and volume, which gives integer, text and real in that
  // order.
  EXPECT_EQ(
      Sql(DbPath(), "SELECT typeof(value) FROM prefs WHERE key IN ('coins', 'volume', 'plain') ORDER BY key"),
      "integertextreal");
  // Seven string keys and two numbers make nine rows, so no two odd keys were merged and nothing
  // was dropped.
  EXPECT_EQ(Sql(DbPath(), "SELECT count(*) FROM prefs"), std::to_string(keys.size() + 2));
}

TEST_F(SqlitePreferenceStoreTest, ReadsSeeUnsavedWritesButTheFileHoldsOnlyTheLastSave) {
  auto store = Open();
  store->SetInt("level", 3);
  store->SetString("lang", "fr");
  store->Save();
  store->SetInt("level", 4);
  store->DeleteKey("lang");
  store->SetInt("arrests", 9);
  EXPECT_EQ(store->GetInt("level"), 4);
  EXPECT_FALSE(store->HasKey("lang"));

  // A crash now: the file on disk is what a restart would find.
  harness::TempFolder crashed;
  // Copies the main file alone while the store is still open. Save therefore has to have put its
  // data there, not left it in a journal or other side file.
  std::filesystem::copy_file(DbPath(), crashed.Path() / "prefs.db");
  {
    SqlitePreferenceStore afterCrash(crashed.Path(), m_clock);
    EXPECT_EQ(afterCrash.GetInt("level"), 3);
    EXPECT_EQ(afterCrash.GetString("lang"), "fr");
    EXPECT_FALSE(afterCrash.HasKey("arrests"));
  }

  store->Save();
  store.reset();
  auto reopened = Open();
  EXPECT_EQ(reopened->GetInt("level"), 4);
  EXPECT_FALSE(reopened->HasKey("lang"));
  EXPECT_EQ(reopened->GetInt("arrests"), 9);
}

TEST_F(SqlitePreferenceStoreTest, ClosingSavesWhatIsPendingAndDeleteAllSticks) {
  {
    auto store = Open();
    store->SetInt("a", 1);
    store->SetInt("b", 2);
  }
  {
    auto store = Open();
    EXPECT_EQ(store->GetInt("a"), 1);
    // A later SetInt must survive the pending delete, so the two have to be applied in the order
    // they were called.
    store->DeleteAll();
    store->SetInt("c", 3);
    store->Save();
  }
  auto store = Open();
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_FALSE(store->HasKey("b"));
  EXPECT_EQ(store->GetInt("c"), 3);
}

TEST_F(SqlitePreferenceStoreTest, ValuesOfTheWrongTypeReadAsTheDefault) {
  {
    auto store = Open();
    store->SetInt("int", 5);
    store->SetFloat("float", 2.5f);
    store->SetString("string", "7");
    store->Save();
  }
  // Values another tool left behind: a blob, a NULL, an integer too big for int,
  // a real too big for float.
  Sql(DbPath(),
      "INSERT INTO prefs VALUES('blob', x'00ff'), ('null', NULL), ('huge', 9000000000), ('vast', 1e300)");
  auto store = Open();
  struct Case {
    const char* key;
    bool isInt, isFloat, isString;
  };
  for (const Case& c : {Case{"int", true, false, false}, Case{"float", false, true, false},
                        Case{"string", false, false, true}, Case{"blob", false, false, false},
                        Case{"null", false, false, false}, Case{"huge", false, false, false},
                        Case{"vast", false, false, false}}) {
    SCOPED_TRACE(c.key);
    EXPECT_TRUE(store->HasKey(c.key));
    // Each getter is given a default that differs from every stored value, so getting the default
    // back means the value was refused. Nothing is converted: the int does not read as a float,
    // nor the text "7" as an int.
    EXPECT_EQ(store->GetInt(c.key, -1) != -1, c.isInt);
    EXPECT_EQ(store->GetFloat(c.key, -1.0f) != -1.0f, c.isFloat);
    EXPECT_EQ(store->GetString(c.key, "default") != "default", c.isString);
  }
  // Untouched, they stay as they were.
  store->SetInt("other", 1);
  store->Save();
  EXPECT_EQ(Sql(DbPath(), "SELECT hex(value) FROM prefs WHERE key = 'blob'"), "00FF");
}

TEST_F(SqlitePreferenceStoreTest, CorruptFileIsMovedAsideAndANewStoreIsMade) {
  {
    auto store = Open();
    // About 80,000 bytes of values, enough to spread over many pages, so that half of the file is
    // clearly missing some.
    for (int i = 0; i < 400; ++i) store->SetString("key" + std::to_string(i), std::string(200, 'x'));
    store->Save();
  }
  const std::string realDb = ReadFile(DbPath());
  ASSERT_GT(realDb.size(), 8192u);
  struct Case {
    const char* name;
    std::string bytes;
  };
  // The garbage case has no SQLite header at all. The truncated one starts with a real header, so
  // a check of the first bytes alone would accept it.
  const std::vector<Case> cases = {
      {"garbage",
       std::string("this is not a database, just some bytes \x01\x02\x03", 44) + std::string(3000, '\x7f')},
      {"truncated", realDb.substr(0, realDb.size() / 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    harness::TempFolder folder;
    const auto db = folder.Path() / "prefs.db";
    WriteFile(db, c.bytes);
    // The log gets a folder of its own, so that it does not land among the store's files.
    harness::TempFolder logs;
    LogCapture log(logs.Path() / "casefile.log");
    SqlitePreferenceStore store(folder.Path(), m_clock);

    const auto aside = folder.Path() / "prefs.db.corrupt-20261223T095800Z";
    ASSERT_TRUE(std::filesystem::exists(aside));
    EXPECT_EQ(ReadFile(aside), c.bytes);
    EXPECT_FALSE(store.HasKey("key1"));
    store.SetInt("fresh", 1);
    store.Save();
    EXPECT_EQ(Sql(db, "SELECT value FROM prefs WHERE key = 'fresh'"), "1");

    bool named = false;
    for (const auto& line : log.Lines()) {
      named = named ||
              (line.find("[warning]") != std::string::npos && line.find(db.string()) != std::string::npos &&
               line.find(aside.string()) != std::string::npos);
    }
    EXPECT_TRUE(named) << "a warning names both files";
  }
}

TEST_F(SqlitePreferenceStoreTest, SecondCorruptionInTheSameSecondKeepsTheFirstCopy) {
  WriteFile(DbPath(), std::string(2048, 'a'));
  { SqlitePreferenceStore store(m_folder.Path(), m_clock); }
  // The clock does not move between the two stores, so both copies want the same name and the
  // second one gets "-1".
  WriteFile(DbPath(), std::string(2048, 'b'));
  { SqlitePreferenceStore store(m_folder.Path(), m_clock); }
  EXPECT_EQ(ReadFile(m_folder.Path() / "prefs.db.corrupt-20261223T095800Z"), std::string(2048, 'a'));
  EXPECT_EQ(ReadFile(m_folder.Path() / "prefs.db.corrupt-20261223T095800Z-1"), std::string(2048, 'b'));
}

TEST_F(SqlitePreferenceStoreTest, AFileThatCannotBeOpenedIsNotMovedAsideButNamedInTheError) {
  std::filesystem::create_directory(DbPath());  // in the way, but not ours to move
  try {
    Open();
    FAIL() << "expected an error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(DbPath().string()), std::string::npos) << e.what();
  }
  EXPECT_TRUE(std::filesystem::is_directory(DbPath()));
  // Still a single entry, so no copy, side file or replacement database was made next to the
  // folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder.Path()), {}), 1);
}
