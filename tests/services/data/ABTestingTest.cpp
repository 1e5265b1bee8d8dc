/*
 * Checks how a player is given a test group, how that choice is stored and reported, and what a
 * finished test hands out. Cases put a configuration and a fixed random seed into the singleton
 * through Configured, ask for the group, then look at the store and the recorded analytics events.
 * Wiping the store before NewRun makes a fresh install, while Restart makes a returning player.
 * Events are checked after a host frame has run.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/ServicesTest.h"
#include "services/analytics/AnalyticsCenter.h"
#include "services/data/ABTesting.h"

using namespace Orlumi::ZIZ::ABTesting;
using namespace Orlumi::Services::ExternalServices::Analytics;

namespace {

// Analytics provider that notes the event keys and drops the parameters. It writes into a vector
// it does not own, which must therefore outlive it.
class EventKeys : public IAnalyticsProvider {
 public:
  explicit EventKeys(std::vector<std::string>& keys) : m_keys(keys) {}
  bool IsReady() const override { return true; }
  PROVIDERS Provider() const override { return PROVIDERS::GAME_STATS; }
  void Init() override {}
  void SendEvent(const std::string& key, const AnalyticsParameters&) override { m_keys.push_back(key); }

 private:
  std::vector<std::string>& m_keys;
};

// The name is also part of the storage key AB_GROUP_NoFirstLevelAd and of the event text, so
// changing it means changing the literals in the cases as well. Each group is a name and its
// weight.
ABTestingConfig NoFirstLevelAd(std::vector<ABTestingConfig::Group> groups) {
  ABTestingConfig test;
  test.ABTestName = "NoFirstLevelAd";
  test.groups = std::move(groups);
  return test;
}

class ABTestingTest : public servicestest::ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    // The vector belongs to the fixture, so what a provider has recorded outlasts the provider
    // itself.
    AnalyticsCenter::RegisterProvider([this] { return std::make_unique<EventKeys>(events); });
  }

  // Replaces all configurations with this one and reseeds the generator, so a draw depends on the
  // seed and the weights alone. The instance is fetched on each call, which lets cases use this
  // again after NewRun. It must not be called once the host has quit, as Instance returns null
  // then.
  ABTesting& Configured(const ABTestingConfig& test, std::uint32_t seed = 1) {
    ABTesting* ab = ABTesting::Instance();
    ab->ABTestingConfigs = {test};
    ab->SeedRandom(seed);
    return *ab;
  }

  // A second run on the same device: the first-version record exists.
  void Restart() {
    // This comes before NewRun so that the record is made by the run that is ending and the next
    // run finds it.
    UserDataInfosTouch();
    NewRun();
  }
  static void UserDataInfosTouch() { Orlumi::Services::MetaGame::UserDataInfos::Instance(); }

  std::vector<std::string> events;
};

}  // namespace

TEST_F(ABTestingTest, FreshInstallsAreDrawnInProportionToTheWeights) {
  const auto test = NoFirstLevelAd({{"Ref", 50}, {"NoAd", 30}, {"Never", 0}, {"Rare", 20}});
  std::map<std::string, int> counts;
  constexpr int kInstalls = 3000;
  for (int install = 0; install < kInstalls; ++install) {
    // Without the wipe, the group stored in the first pass would be handed out again in each later
    // one.
    store.DeleteAll();
    NewRun();
    // Every install gets its own seed; with a single seed all draws would come out alike.
    ++counts[*Configured(test, 1000 + install).GetGroup("NoFirstLevelAd")];
  }
  // Seeded: deterministic, and ~4 standard deviations of slack for each share.
  EXPECT_NEAR(counts["Ref"] / double(kInstalls), 0.5, 0.04);
  // For a share of 0.3 over 3000 draws the standard deviation is sqrt(0.3 * 0.7 / 3000), about
  // 0.0084, so 0.035 is a little over four of them.
  EXPECT_NEAR(counts["NoAd"] / double(kInstalls), 0.3, 0.035);
  EXPECT_NEAR(counts["Rare"] / double(kInstalls), 0.2, 0.03);
  EXPECT_EQ(counts.count("Never"), 0u);
}

TEST_F(ABTestingTest, AGroupIsKeptForGoodAndReportedOnce) {
  auto test = NoFirstLevelAd({{"Ref", 50}, {"B", 50}});
  const std::string first = *Configured(test).GetGroup("NoFirstLevelAd");
  // Another seed changes nothing here, because the group already stored is returned without a new
  // draw.
  EXPECT_EQ(*Configured(test, 99).GetGroup("NoFirstLevelAd"), first);
  host.Frame();
  Restart();
  test.groups = {{"Ref", 0}, {"B", 0}, {"C", 100}};  // new weights move nobody
  EXPECT_EQ(*Configured(test).GetGroup("NoFirstLevelAd"), first);
  host.Frame();
  // Three lookups across two runs lead to a single event.
  EXPECT_EQ(events, std::vector<std::string>{"ab NoFirstLevelAd " + first});
  EXPECT_NE(store.GetString("AB_GROUP_NoFirstLevelAd").find("\"value\":\"" + first + "\""),
            std::string::npos);
}

TEST_F(ABTestingTest, ReturningPlayersGetTheOldUserGroupButFirstRunsStillDraw) {
  auto test = NoFirstLevelAd({{"Ref", 100}, {"Old", 0}});
  test.forceGroupToOldUser = true;
  test.indexOldUserGroup = 2;
  EXPECT_EQ(*Configured(test).GetGroup("NoFirstLevelAd"), "Ref");  // first run: a draw
  // Only the stored group is deleted, so after the restart the player has no group yet but still
  // counts as returning.
  store.DeleteKey(ABTesting::GetABDataCacheKey("NoFirstLevelAd"));
  Restart();
  EXPECT_EQ(*Configured(test).GetGroup("NoFirstLevelAd"), "Old");

  // The index counts from 1: 2 gave "Old", which its weight of 0 could never have won in a draw,
  // and 3 lies past the two groups, so no group is given.
  test.indexOldUserGroup = 3;
  store.DeleteKey(ABTesting::GetABDataCacheKey("NoFirstLevelAd"));
  Restart();
  EXPECT_FALSE(Configured(test).GetGroup("NoFirstLevelAd"));
}

TEST_F(ABTestingTest, FinishedTestHandsOutTheKeptGroupOrFreezesWhatIsStored) {
  auto test = NoFirstLevelAd({{"Ref", 100}, {"B", 0}, {"C", 0}});
  test.finishedConfig.isABTestFinished = true;
  struct Case {
    int indexKeepedGroup;
    std::optional<std::string> expected;
  };
  // A finished test picks by position, counted from 1, and ignores the weights: index 3 gives "C"
  // despite its weight of 0. Indexes 0 and 4 lie outside the three groups and give none.
  for (const Case& c : {Case{1, "Ref"}, Case{3, "C"}, Case{4, std::nullopt}, Case{0, std::nullopt}}) {
    SCOPED_TRACE(c.indexKeepedGroup);
    test.finishedConfig.indexKeepedGroup = c.indexKeepedGroup;
    EXPECT_EQ(Configured(test).GetGroup("NoFirstLevelAd"), c.expected);
  }
  // The two cases after index 3 gave no group and left the stored "C" alone.
  EXPECT_EQ(Configured(test).GetABGroupDataCache("NoFirstLevelAd"), "C");  // the last group handed out

  // The stored group now wins, although indexKeepedGroup is still 0 from the loop. Once the store
  // is wiped there is nothing to keep, and no draw takes place either.
  test.finishedConfig.keepTheirGroups = true;
  EXPECT_EQ(Configured(test).GetGroup("NoFirstLevelAd"), "C");
  store.DeleteAll();
  NewRun();
  EXPECT_FALSE(Configured(test).GetGroup("NoFirstLevelAd"));
  host.Frame();
  EXPECT_TRUE(events.empty());
}

TEST_F(ABTestingTest, AllWeightsZeroStoresNoGroupButStillReports) {
  // With no weight to draw from there is no group, so the event text below ends in the blank that
  // would precede the group name.
  EXPECT_FALSE(Configured(NoFirstLevelAd({{"Ref", 0}})).GetGroup("NoFirstLevelAd"));
  host.Frame();
  EXPECT_EQ(events, std::vector<std::string>{"ab NoFirstLevelAd "});
  EXPECT_EQ(ABTesting::Instance()->GetABGroupDataCache("NoFirstLevelAd"), "");
}

TEST_F(ABTestingTest, SetMyGroupOnlyForGroupsTheTestHas) {
  ABTesting& ab = Configured(NoFirstLevelAd({{"Ref", 1}, {"B", 1}}));
  EXPECT_FALSE(ab.SetMyGroup("NoFirstLevelAd", "Z"));
  EXPECT_FALSE(ab.SetMyGroup("Unknown", "B"));
  // The refused calls, one for an unknown group and one for an unknown test, must leave nothing in
  // the store.
  EXPECT_FALSE(store.HasKey("AB_GROUP_NoFirstLevelAd"));
  EXPECT_EQ(ab.SetMyGroup("NoFirstLevelAd", "B")->groupName, "B");
  EXPECT_EQ(*ab.GetGroup("NoFirstLevelAd"), "B");
  EXPECT_FALSE(ab.GetGroup("Unknown"));
}

// Positions 0 to 25 map to A to Z, negative ones count as 0, and those past 25 get "OTHER".
TEST_F(ABTestingTest, GroupsBuiltFromPositionsAreLettered) {
  EXPECT_EQ(ABTestingConfig::Group::FromPosition(0, 1).groupName, "A");
  EXPECT_EQ(ABTestingConfig::Group::FromPosition(-3, 1).groupName, "A");
  EXPECT_EQ(ABTestingConfig::Group::FromPosition(25, 1).groupName, "Z");
  EXPECT_EQ(ABTestingConfig::Group::FromPosition(26, 1).groupName, "OTHER");
}

TEST_F(ABTestingTest, SingletonIsMadeOnceOnAPersistentObjectAndNotAfterQuit) {
  ABTesting* first = ABTesting::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(ABTesting::Instance(), first);
  std::size_t named = 0;
  // Each comparison adds 1 or 0, so this counts the host objects bearing the singleton's name. Two
  // Instance calls must have made just one.
  for (const auto& object : host.Objects()) named += object->name == "~Orlumi.ZIZ.ABTesting.ABTesting";
  EXPECT_EQ(named, 1u);
  host.Quit();
  EXPECT_EQ(ABTesting::Instance(), nullptr);
}
