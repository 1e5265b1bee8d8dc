/*
 * Plays game actions through the static GameEvents and AdsEvents and checks the events they send
 * and the counters they store. The center delivers to one recording provider, which appends to the
 * fixture's sent list. Take runs a frame, returns the list as short "key=value" lines and empties
 * it, keeping the full events in last for checks on parameters. NewRun separates two runs of the
 * game, so that counters have to come back from the store.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fakes/FakeReachability.h"
#include "services/ServicesTest.h"
#include "services/analytics/AdsEvents.h"
#include "services/analytics/AnalyticsCenter.h"
#include "services/analytics/GameEvents.h"
#include "services/data/JSON.h"

using namespace Orlumi::Services::ExternalServices::Analytics;
using Orlumi::Libs::JSON::JSON;

namespace {

struct Sent {
  std::string key;
  AnalyticsParameters parameters;
  // Relies on the delivered event having a value parameter. The center supplies one, with 1 for
  // events sent without a number.
  std::string Value() const { return AnalyticsParameters::ToText(*parameters.Find("value")); }
};

// Stands in for the outside services: writes down what the center delivers.
class RecordingProvider : public IAnalyticsProvider {
 public:
  // Keeps a reference to the fixture's list, so the records do not depend on how long the provider
  // lives.
  explicit RecordingProvider(std::vector<Sent>& sent) : m_sent(sent) {}
  // Ready from the start, so no event is held back waiting for a service.
  bool IsReady() const override { return true; }
  PROVIDERS Provider() const override { return PROVIDERS::GAME_STATS; }
  void Init() override {}
  void SendEvent(const std::string& key, const AnalyticsParameters& parameters) override {
    m_sent.push_back({key, parameters});
  }

 private:
  std::vector<Sent>& m_sent;
};

class GameEventsTest : public servicestest::ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    AnalyticsCenter::RegisterProvider([this] { return std::make_unique<RecordingProvider>(sent); });
    GameEvents::SetReachability(&reachability);
  }
  // The reachability pointer leads into this fixture but is held by static code, so it is taken
  // back before the fixture and its fake are destroyed.
  void TearDown() override {
    GameEvents::SetReachability(nullptr);
    ServicesTest::TearDown();
  }

  // Keys and values delivered so far ("session count=1"), then forgotten.
  std::vector<std::string> Take() {
    host.Frame(0.25);  // a quarter second keeps the float clocks exact
    std::vector<std::string> lines;
    for (const auto& s : sent) lines.push_back(s.key + "=" + s.Value());
    // Copied in the same order as the lines, so last[i] holds the parameters of lines[i].
    last = sent;
    sent.clear();
    return lines;
  }

  // Plays one whole level: 2 s in eight steps of 0.25, which is reported as "game time=2". Some
  // events are already delivered during those frames; the rest come with the next Take.
  void PlayLevel(const std::string& mode, int level, COMPLETION_STATUS status) {
    GameEvents::StartGame(mode, level);
    host.RunFor(2.0, 0.25);
    // The brackets around the item are deliberate: the event must report the plain "knife".
    GameEvents::EndGame(status, 10.0f, "((knife(", 50);
  }

  std::vector<Sent> sent;
  std::vector<Sent> last;
  fakes::FakeReachability reachability;
};

}  // namespace

TEST_F(GameEventsTest, FirstRunReportsReachabilityAndSessionOneAndStoresNothing) {
  GameEvents::Init();
  EXPECT_EQ(Take(), (std::vector<std::string>{"reachability=1", "session count=1"}));
  EXPECT_EQ(AnalyticsParameters::ToText(*last[0].parameters.Find("status")), "ReachableViaLocalAreaNetwork");
  // Init alone writes no counters on a first run.
  EXPECT_FALSE(store.HasKey(GameEvents::EVENTS_CACHEKEY));
}

TEST_F(GameEventsTest, CountersAndSessionCountComeBackInTheNextRun) {
  PlayLevel("classic", 0, COMPLETION_STATUS::COMPLETE);
  Take();
  NewRun();
  GameEvents::Init();
  EXPECT_EQ(Take(), (std::vector<std::string>{"reachability=1", "session count=2"}));
  PlayLevel("classic", 0, COMPLETION_STATUS::COMPLETE);
  const auto lines = Take();
  // Level 0 was cleared in the first run. Playing it again counts as a retry only if that clear
  // came back from the store.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "game retry=1"), lines.end());
  const auto stored = JSON::Parse(store.GetString(GameEvents::EVENTS_CACHEKEY));
  ASSERT_TRUE(stored);
  // The retry is kept under mode and level joined, "classic0". The attempts are 0 because the
  // level was cleared, and playing a cleared level adds to the retries instead.
  EXPECT_EQ(
      JSON::ToText((*stored)["data"][0]),
      R"({"numberOfRetries":{"classic0":1},"lastStageCleared":{"classic":0},"numberOfAttempt":{"classic":0},)"
      R"("sessionCount":2})");
}

TEST_F(GameEventsTest, LevelClearedOnTheThirdTryCountsAttemptsThenReplaysCountAsRetries) {
  GameEvents::Init();
  Take();
  PlayLevel("classic", 4, COMPLETION_STATUS::FAIL);
  PlayLevel("classic", 4, COMPLETION_STATUS::FAIL);
  PlayLevel("classic", 4, COMPLETION_STATUS::COMPLETE);
  std::vector<std::string> progress;
  for (const auto& line : Take()) {
    // rfind with position 0 matches at the very start of the line, so this keeps the lines that
    // begin with either text.
    if (line.rfind("game attempt", 0) == 0 || line.rfind("game reached", 0) == 0) progress.push_back(line);
  }
  // Two failures and the clear make attempts 1, 2 and 3, and "game reached" follows the attempt
  // that cleared the level.
  EXPECT_EQ(progress, (std::vector<std::string>{"game attempt=1", "game attempt=2", "game attempt=3",
                                                "game reached=1"}));

  PlayLevel("classic", 4, COMPLETION_STATUS::COMPLETE);
  const auto replay = Take();
  // Level 4 is now the last stage cleared, so the same play gives a retry and no attempt or
  // reached event. The entry at index 1 is "game ended", whose parameters are checked below.
  EXPECT_EQ(replay, (std::vector<std::string>{"game started=1", "game ended=1", "game score=1",
                                              "game retry=1", "game time=2"}));
  EXPECT_EQ(AnalyticsParameters::ToText(*last[1].parameters.Find("deathItem")), "knife");
  EXPECT_EQ(AnalyticsParameters::ToText(*last[1].parameters.Find("status")), "COMPLETE");
}

// Stored counters are outside input: one at the top of the int range stays there.
TEST_F(GameEventsTest, CountersStoredAtTheTopOfTheRangeStayThereWhenCountedUp) {
  // 2147483647 is the largest 32-bit int. Adding 1 to it would overflow, so counting up has to
  // stop at this value.
  const auto top =
      JSON::Parse(R"({"numberOfRetries":{"classic0":2147483647},"lastStageCleared":{"classic":0},)"
                  R"("numberOfAttempt":{"classic":2147483647},"sessionCount":2147483647})");
  ASSERT_TRUE(top);
  Orlumi::Services::DevTools::Cache::DataCache::CacheJSONObject(GameEvents::EVENTS_CACHEKEY, *top);
  NewRun();
  GameEvents::Init();
  EXPECT_EQ(GameEvents::SessionCount(), 2147483647);
  Take();
  // Level 1 lies above the last cleared level 0, so failing it counts an attempt; level 0 is
  // already cleared, so playing it counts a retry. Together with the session counted by Init, all
  // three counters are pushed once.
  PlayLevel("classic", 1, COMPLETION_STATUS::FAIL);
  PlayLevel("classic", 0, COMPLETION_STATUS::COMPLETE);
  Take();
  const auto stored = JSON::Parse(store.GetString(GameEvents::EVENTS_CACHEKEY));
  ASSERT_TRUE(stored);
  EXPECT_EQ(JSON::ToText((*stored)["data"][0]),
            R"({"numberOfRetries":{"classic0":2147483647},"lastStageCleared":{"classic":0},)"
            R"("numberOfAttempt":{"classic":2147483647},"sessionCount":2147483647})");
}

TEST_F(GameEventsTest, SecondMenuClosesTheFirstWithTheTimeItStayedOpen) {
  GameEvents::OpenMenu("MainPanel");
  host.RunFor(1.5, 0.25);
  GameEvents::OpenMenu("StationPanel");
  const auto lines = Take();
  ASSERT_EQ(lines.size(), 5u);
  // The first menu is closed before the second is reported open, and its value is the 1.5 s run in
  // between, six steps of 0.25.
  EXPECT_EQ(lines[3], "close menu=1.5");
  EXPECT_EQ(AnalyticsParameters::ToText(*last[3].parameters.Find("name")), "MainPanel");
  EXPECT_EQ(lines[4], "open menu=1");
}

TEST_F(GameEventsTest, SessionTimeRunsFromTheLastFocusGain) {
  GameEvents::Init();
  Take();
  // These 2 s come before the focus gain and must not be counted. Only the 3 s between gaining and
  // losing focus are reported, and the loss is what sends the event.
  host.RunFor(2.0, 0.25);
  for (const auto& object : host.Objects()) {
    if (object->alive && object->name == "SessionBehaviour") object->listener->OnApplicationFocus(true);
  }
  host.RunFor(3.0, 0.25);
  for (const auto& object : host.Objects()) {
    if (object->alive && object->name == "SessionBehaviour") object->listener->OnApplicationFocus(false);
  }
  EXPECT_EQ(Take(), std::vector<std::string>{"session time=3"});
}

TEST_F(GameEventsTest, AdEventsBuildKeysAndParametersTheSameWay) {
  AdsEvents::SetInterstitialCountSource([] { return 4; });
  // The count from the source, 4, replaces the caller's 99 under "inter index", while other
  // parameters such as extra pass through.
  AdsEvents::InterstitialPrint("", {{"inter index", 99}, {"extra", true}});
  AdsEvents::InterstitialLoadingRetry(3);
  AdsEvents::AdsInitialization(INIT_STATE::DONE);
  AdsEvents::RewardedFailed("no fill", {});
  AdsEvents::PrintAds(AD_TYPE::CrossPromoInterstitial, "shop");
  // The source is set through a static function, so it is removed here to keep it from reaching
  // later tests.
  AdsEvents::SetInterstitialCountSource(nullptr);
  // Ad types appear in lower case in the keys, while the init state keeps its capitals. The value
  // is 1 except for the retry, which carries its number.
  EXPECT_EQ(Take(), (std::vector<std::string>{"print interstitial=1", "Request retry interstitial=3",
                                              "ads initialization DONE=1", "fail rewarded=1",
                                              "print crosspromointerstitial=1"}));
  EXPECT_EQ(last[0].parameters, (AnalyticsParameters{{"inter index", 4}, {"extra", true}, {"value", 1.0f}}));
  EXPECT_EQ(last[2].parameters, (AnalyticsParameters{{"value", 1.0f}}));
  EXPECT_EQ(AnalyticsParameters::ToText(*last[3].parameters.Find("error")), "no fill");
  EXPECT_EQ(AnalyticsParameters::ToText(*last[4].parameters.Find("location")), "shop");
}
