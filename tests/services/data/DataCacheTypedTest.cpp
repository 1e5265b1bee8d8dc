/*
 * Checks that lists, single records, dictionaries and dictionaries of lists pass through the cache
 * as typed records, and that other content under the key reads as none. Cases either write through
 * the cache and read after NewRun, or plant stored text by hand with StoreData. Two kinds of
 * failure are kept apart: an expired entry stays in the store, whereas one of the wrong shape is
 * removed from the store, from memory and from the logout list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "services/ServicesTest.h"
#include "services/data/DataCache.h"
#include "services/data/JSON.h"
#include "services/data/TestClue.h"

using Orlumi::Libs::JSON::JSON;
using Orlumi::Services::DevTools::Cache::CachedData;
using Orlumi::Services::DevTools::Cache::DataCache;
using Orlumi::Services::DevTools::Cache::TIME_UNIT;
using servicestest::TestClue;

namespace {

using ClueBook = std::map<std::string, TestClue>;
using ClueShelves = std::map<std::string, std::vector<TestClue>>;

class DataCacheTypedTest : public servicestest::ServicesTest {
 protected:
  const std::vector<TestClue> m_clues = {{"knife", 3}, {"glove", 1}};
  // Stored entries as another version of the game could have left them.
  void StoreData(const std::string& key, const std::string& dataText) {
    // The data text goes in without quotes, so it must be JSON itself. The lifetime of -1 keeps
    // the entry from expiring even though its date is 0.
    store.SetString(key, R"({"data":)" + dataText + R"(,"lifetime":-1,"date":0})");
  }
};

}  // namespace

TEST_F(DataCacheTypedTest, EveryShapeComesBackInTheNextRun) {
  DataCache::CacheList("list", m_clues);
  DataCache::CacheOne("one", TestClue{"badge", 2});
  DataCache::CacheDictionary("book", ClueBook{{"s1", {"knife", 3}}, {"s2", {"glove", 1}}});
  DataCache::CacheListedDictionary("shelves", ClueShelves{{"room", m_clues}, {"empty", {}}});
  NewRun();

  EXPECT_EQ(DataCache::GetList<TestClue>("list"), m_clues);
  EXPECT_EQ(DataCache::GetOne<TestClue>("one"), (TestClue{"badge", 2}));
  // Dictionary records get their key as id.
  EXPECT_EQ(DataCache::GetDictionary<TestClue>("book"),
            (ClueBook{{"s1", {"knife", 3, "s1"}}, {"s2", {"glove", 1, "s2"}}}));
  // Unlike the dictionary records above, those inside the lists are expected without an id. A key
  // whose list is empty comes back too.
  EXPECT_EQ(DataCache::GetListedDictionary<TestClue>("shelves"),
            (ClueShelves{{"room", m_clues}, {"empty", {}}}));

  const auto book = JSON::Parse(store.GetString("book"));
  ASSERT_TRUE(book);
  // The id is not written as a member, since the dictionary key already carries it and reading
  // fills it in from there. The whole dictionary is one object inside the data array.
  EXPECT_EQ(JSON::ToText((*book)["data"]),
            R"([{"s1":{"name":"knife","weight":3},"s2":{"name":"glove","weight":1}}])");
  EXPECT_EQ(JSON::ToText(*DataCache::GetJSONArray("list")),
            R"([{"name":"knife","weight":3},{"name":"glove","weight":1}])");
}

TEST_F(DataCacheTypedTest, MissingListRemovesTheEntry) {
  DataCache::CacheList("list", m_clues);
  // A null list means removal, and the key leaves the logout list along with the entry. The type
  // is spelled out because nullptr offers nothing to deduce it from.
  DataCache::CacheList<TestClue>("list", nullptr);
  EXPECT_FALSE(store.HasKey("list"));
  EXPECT_FALSE(DataCache::GetList<TestClue>("list"));
  EXPECT_TRUE(DataCache::KeysToRemove().empty());
}

TEST_F(DataCacheTypedTest, EmptyListIsAListButHasNoOne) {
  // An empty list is not a missing one: it is stored and reads back as a list, but it has no
  // element for GetOne to return.
  DataCache::CacheList("list", std::vector<TestClue>{});
  EXPECT_EQ(DataCache::GetList<TestClue>("list"), std::vector<TestClue>{});
  EXPECT_FALSE(DataCache::GetOne<TestClue>("list"));
  EXPECT_TRUE(store.HasKey("list"));
}

TEST_F(DataCacheTypedTest, MissingOrExpiredEntriesReadAsNoneAndExpiredOnesStay) {
  EXPECT_FALSE(DataCache::GetList<TestClue>("never"));
  EXPECT_FALSE(DataCache::GetDictionary<TestClue>("never"));

  DataCache::CacheList("list", m_clues, 2, TIME_UNIT::Seconds);
  DataCache::CacheDictionary("book", ClueBook{{"s1", {"knife", 3}}}, 2, TIME_UNIT::Seconds);
  clock.AdvanceMs(1999);
  EXPECT_TRUE(DataCache::GetList<TestClue>("list"));
  EXPECT_TRUE(DataCache::GetDictionary<TestClue>("book"));
  clock.AdvanceMs(1);
  CachedData entry;
  // The entry is filled in even though its list is refused, so a caller can still look at what
  // expired. Its lifetime is held in milliseconds, so 2 seconds read as 2000.
  EXPECT_FALSE(DataCache::GetList<TestClue>("list", &entry));
  EXPECT_EQ(entry.Lifetime(), 2000);
  EXPECT_FALSE(DataCache::GetDictionary<TestClue>("book"));
  NewRun();
  // This reader expects lists where the entry holds plain records, which would normally get it
  // removed. Expiry has to be decided before the shape for the entry to stay.
  EXPECT_FALSE(DataCache::GetListedDictionary<TestClue>("book"));
  EXPECT_TRUE(store.HasKey("list"));
  EXPECT_TRUE(store.HasKey("book"));
}

TEST_F(DataCacheTypedTest, EntriesHoldingTheWrongShapeReadAsNoneAndAreRemoved) {
  using Reader = std::function<bool()>;
  // The readers return different types, so each is reduced to whether anything came back, which
  // lets one table drive all four.
  const Reader list = [] { return DataCache::GetList<TestClue>("bad").has_value(); };
  const Reader one = [] { return DataCache::GetOne<TestClue>("bad").has_value(); };
  const Reader book = [] { return DataCache::GetDictionary<TestClue>("bad").has_value(); };
  const Reader shelves = [] { return DataCache::GetListedDictionary<TestClue>("bad").has_value(); };
  const struct {
    const char* data;
    Reader read;
  } cases[] = {
      {R"([{"name":"knife"},3])", list},                // an element that is no record
      {R"([{"name":"knife","weight":"heavy"}])", one},  // a member the record cannot read
      {R"([])", book},                                  // no object at all
      {R"([[{"name":"knife"}]])", book},                // an array where the object belongs
      {R"([{"s1":{"name":"knife"},"s2":"glove"}])", book},
      {R"([{"room":{"name":"knife"}}])", shelves},  // a record where a list belongs
      {R"([{"room":[{"name":"knife"},null]}])", shelves},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.data);
    StoreData("bad", c.data);
    // The cases share one key, so memory is cleared to make the reader take the text planted just
    // above.
    DataCache::ClearLists();
    EXPECT_FALSE(c.read());
    EXPECT_FALSE(store.HasKey("bad"));
  }
}

TEST_F(DataCacheTypedTest, WrongShapeWrittenInThisRunIsForgottenInMemoryToo) {
  DataCache::CacheValue("count", 5);
  // The number is held as [{"value":5}]. That has the outer form of a dictionary, but its member 5
  // is no record, so the read fails and the entry is dropped.
  EXPECT_FALSE(DataCache::GetDictionary<TestClue>("count"));
  EXPECT_FALSE(store.HasKey("count"));
  // This reader would accept the array of a cached number, so getting none shows that the copy in
  // memory is gone as well.
  EXPECT_FALSE(DataCache::GetJSONArray("count"));
  EXPECT_TRUE(DataCache::KeysToRemove().empty());
}
