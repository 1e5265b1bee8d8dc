/*
 * Exercises a cache that holds entries in memory and as JSON text in a persistent store. It covers
 * the stored form, expiry, the list of keys to clear at logout, environment prefixes, unreadable
 * entries and writes from another thread. NewRun and ClearLists make the next read go back to the
 * stored text, which is how cases tell the store from memory. The clock is moved by hand, so
 * lifetimes can be checked to the millisecond.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "services/ServicesTest.h"
#include "services/data/DataCache.h"
#include "services/data/JSON.h"

using Orlumi::Libs::JSON::JSON;
using Orlumi::Libs::JSON::JSONNode;
using Orlumi::Services::DevTools::Cache::DataCache;
using Orlumi::Services::DevTools::Cache::TIME_UNIT;
using Orlumi::Services::GamingCloud::WorkspaceSettings;

namespace {

class DataCacheTest : public servicestest::ServicesTest {};

}  // namespace

TEST_F(DataCacheTest, ValueSurvivesARestartInItsStoredForm) {
  DataCache::CacheValue("count", 5, -1, TIME_UNIT::Milliseconds, /*keepOnLogout=*/true);
  NewRun();
  EXPECT_EQ(DataCache::GetValue("count", 0), 5);

  const auto stored = JSON::Parse(store.GetString("count"));
  ASSERT_TRUE(stored);
  // A plain value is wrapped as an object with a "value" member inside an array, and GetValue
  // unwraps it again.
  EXPECT_EQ(JSON::ToText((*stored)["data"]), R"([{"value":5}])");
  EXPECT_EQ((*stored)["lifetime"], -1);
  EXPECT_TRUE((*stored)["date"].is_number());
  EXPECT_EQ(store.SaveCount() > 0, true);
}

TEST_F(DataCacheTest, EntryExpiresExactlyAtItsLifetime) {
  DataCache::CacheValue("offer", "x", 2, TIME_UNIT::Seconds);
  // Two seconds are 2000 ms: the entry still reads at 1999 and is gone at 2000, so an age equal to
  // the lifetime already counts as expired.
  clock.AdvanceMs(1999);
  EXPECT_TRUE(DataCache::GetJSONArray("offer"));
  clock.AdvanceMs(1);
  EXPECT_FALSE(DataCache::GetJSONArray("offer"));
  // Also when the entry comes back from the store.
  NewRun();
  EXPECT_FALSE(DataCache::GetJSONArray("offer"));
  // By the same rule a lifetime of 0 is over at once, whatever the unit.
  DataCache::CacheValue("now", 1, 0, TIME_UNIT::Days);
  EXPECT_FALSE(DataCache::GetJSONArray("now"));
}

TEST_F(DataCacheTest, LogoutClearsOnlyEntriesNotKeptAndListsEachOnce) {
  DataCache::CacheValue("session", 1);
  DataCache::CacheValue("session", 2);
  DataCache::CacheValue("consent", 1, -1, TIME_UNIT::Milliseconds, /*keepOnLogout=*/true);
  // The list names what a logout must clear. Writing "session" twice lists it once, and "consent"
  // is left out because it is to be kept.
  EXPECT_EQ(store.GetString(DataCache::KEY_FOR_KEYS), R"(["session"])");

  // After the restart, RemoveAll has to work from the list that was saved in the store.
  NewRun();
  DataCache::RemoveAll();
  EXPECT_FALSE(store.HasKey("session"));
  EXPECT_TRUE(store.HasKey("consent"));
  EXPECT_EQ(DataCache::GetValue("session", 0), 0);
  EXPECT_EQ(store.GetString(DataCache::KEY_FOR_KEYS), "[]");
}

TEST_F(DataCacheTest, EnvironmentPrefixesTheStorageKeyAndRemovalUsesTheSameOne) {
  DataCache::CacheValue("k", 1, -1, TIME_UNIT::Milliseconds, false, WorkspaceSettings::ENVIRONMENT::STAGE);
  DataCache::CacheValue("p", 1, -1, TIME_UNIT::Milliseconds, false,
                        WorkspaceSettings::ENVIRONMENT::PRODUCTION);
  // STAGE puts its name in front of the key, while PRODUCTION leaves the key as it is.
  EXPECT_TRUE(store.HasKey("STAGE_k"));
  EXPECT_TRUE(store.HasKey("p"));
  // The caller passes the bare key and the environment; removal has to build "STAGE_k" the same
  // way as writing did.
  DataCache::RemoveOne("k", WorkspaceSettings::ENVIRONMENT::STAGE);
  EXPECT_FALSE(store.HasKey("STAGE_k"));
}

TEST_F(DataCacheTest, StoredDataThatIsASingleObjectOrJsonTextReadsAsAnArray) {
  // Both entries go straight into the store, because CacheValue would write an array. The first
  // has a bare object as its data, the second an array inside a string, which has to be parsed a
  // second time.
  store.SetString("one", R"({"data":{"value":3},"lifetime":-1,"date":0})");
  store.SetString("text", R"({"data":"[{\"value\":4}]","lifetime":-1,"date":0})");
  EXPECT_EQ(DataCache::GetValue("one", 0), 3);
  EXPECT_EQ(DataCache::GetValue("text", 0), 4);
}

TEST_F(DataCacheTest, UnreadableStoredEntriesReadAsNoneAndAreRemoved) {
  const char* cases[] = {
      "not json",
      R"({"data":[{"value":1}],"lifetime":-1,"da)",             // truncated
      R"({"data":[{"value":1}],"lifetime":"never","date":0})",  // wrong type
      R"({"data":[1],"lifetime":-1})",                          // missing date
      R"({"data":42,"lifetime":-1,"date":0})",                  // data no array
      R"({"data":"{oops","lifetime":-1,"date":0})",             // data text not JSON
      R"([1,2,3])",
      R"({"data":[1],"lifetime":18446744073709551615,"date":0})",  // lifetime past the signed range
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    store.SetString("bad", text);
    // Every case reuses one key, so memory is cleared to make the read below parse the text just
    // stored.
    DataCache::ClearLists();
    EXPECT_FALSE(DataCache::GetJSONArray("bad"));
    EXPECT_FALSE(store.HasKey("bad"));
  }
}

// An entry that merely lacks data is still well formed, so unlike an unreadable one it is not
// removed and its text stays unchanged. Readers report none, and GetValue falls back to its
// default.
TEST_F(DataCacheTest, EntryWithoutDataReadsAsNoneAndStays) {
  const char* cases[] = {
      R"({"lifetime":-1,"date":0})",
      R"({"data":null,"lifetime":-1,"date":0})",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    store.SetString("empty", text);
    DataCache::ClearLists();
    EXPECT_FALSE(DataCache::GetJSONArray("empty"));
    EXPECT_FALSE(DataCache::GetJSONObject("empty"));
    EXPECT_EQ(DataCache::GetValue("empty", 9), 9);
    EXPECT_EQ(store.GetString("empty"), text);
  }
  // Written again, it reads back.
  DataCache::CacheValue("empty", 3);
  EXPECT_EQ(DataCache::GetValue("empty", 0), 3);
}

TEST_F(DataCacheTest, UnreadableLogoutListStartsAfresh) {
  // The closing bracket is missing, so the whole list is dropped, even the names before the break.
  // The well-formed list further down loses only its 7, which is not a string.
  store.SetString(DataCache::KEY_FOR_KEYS, R"(["a", 7, {"x":1}, "b")");
  DataCache::Initialize();
  EXPECT_TRUE(DataCache::KeysToRemove().empty());
  store.SetString(DataCache::KEY_FOR_KEYS, R"(["a", 7, "b"])");
  DataCache::Initialize();
  EXPECT_EQ(DataCache::KeysToRemove(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(DataCacheTest, WritesFromAnotherThreadReachTheStoreOnTheMainThread) {
  DataCache::Initialize();  // this thread is the cache's main thread
  // The executor is made on this thread before the worker starts, so it is in place when the
  // worker's write needs it.
  Orlumi::Tools::MainThreadExecutor::Instance();
  std::thread worker([] { DataCache::CacheValue("late", 9); });
  worker.join();
  // The worker has ended by now, so a missing key means the write is waiting for the main thread,
  // not that it is still under way. The next frame carries it out.
  EXPECT_FALSE(store.HasKey("late"));
  host.Frame();
  EXPECT_TRUE(store.HasKey("late"));
}
