/*
 * Sends events through the static AnalyticsCenter to three providers, each working on a fake SDK,
 * and checks which SDKs are reached and in what form. SetUp registers the providers and lets Init
 * create them; the social SDK counts as started only after FinishStartUp, and its events wait
 * until then. A mask on each event picks its receivers. Delivery begins at the next update, so a
 * test sends, advances the host and then reads what the fakes wrote down.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "fakes/FakeAttributionSdk.h"
#include "fakes/FakeGameStatsSdk.h"
#include "fakes/FakeSocialSdk.h"
#include "services/ServicesTest.h"
#include "services/analytics/AnalyticsCenter.h"
#include "services/analytics/AttributionProvider.h"
#include "services/analytics/GameStatsProvider.h"
#include "services/analytics/SocialAnalyticsProvider.h"

using namespace Orlumi::Services::ExternalServices::Analytics;

namespace {

// Handed to the attribution provider in SetUp and expected back in its first SDK call.
constexpr const char* kDevKey = "DEVKEY0123456789ABCDEFGHIJKLMNOP";

class AnalyticsCenterTest : public servicestest::ServicesTest {
 protected:
  // Registration comes before Init, which is what runs these factories. The calls the SDKs get
  // while starting are cleared, so tests see just what their own events cause.
  void SetUp() override {
    ServicesTest::SetUp();
    AnalyticsCenter::RegisterProvider([this] { return std::make_unique<SocialAnalyticsProvider>(social); });
    AnalyticsCenter::RegisterProvider([this] { return std::make_unique<GameStatsProvider>(gameStats); });
    AnalyticsCenter::RegisterProvider(
        [this] { return std::make_unique<AttributionProvider>(attribution, kDevKey); });
    AnalyticsCenter::Init();
    gameStats.calls.clear();
    attribution.calls.clear();
  }

  fakes::FakeSocialSdk social;
  fakes::FakeGameStatsSdk gameStats;
  fakes::FakeAttributionSdk attribution;
};

}  // namespace

TEST_F(AnalyticsCenterTest, MaskElevenReachesGameStatsAndSocialButNotAttribution) {
  social.FinishStartUp();
  AnalyticsCenter::SendEvent("open menu", 2.0f, {{"name", "shop"}}, kGameEventsMask);
  EXPECT_TRUE(gameStats.calls.empty());  // delivery starts at the next update
  host.Frame();
  // The game stats line holds the key and the value, with 2.0 written as 2; the name parameter
  // does not appear in it.
  EXPECT_EQ(gameStats.calls, std::vector<std::string>{"design open menu 2"});
  ASSERT_EQ(social.events.size(), 1u);
  EXPECT_EQ(social.events[0].name, "open menu");
  EXPECT_EQ(social.events[0].valueToSum, 2.0f);
  EXPECT_TRUE(attribution.calls.empty());
}

TEST_F(AnalyticsCenterTest, AttributionMaskSendsTheValueAsText) {
  AnalyticsCenter::SendEvent("install", 2.5f, PROVIDERS::ATTRIBUTION);
  // Sent without a value, so it is delivered with 1.
  AnalyticsCenter::SendEvent("launch", PROVIDERS::ATTRIBUTION);
  host.Frame();
  EXPECT_EQ(attribution.calls, (std::vector<std::string>{"event install 2.5", "event launch 1"}));
  EXPECT_TRUE(gameStats.calls.empty());
}

TEST_F(AnalyticsCenterTest, CallersValueParameterIsReplacedByTheEventValue) {
  social.FinishStartUp();
  // The event value travels under the key "value", so the caller's "mine" gives way to 3. The
  // social provider passes that number as valueToSum and keeps it out of the parameters, which
  // leaves level alone.
  AnalyticsCenter::SendEvent("stars", 3.0f, {{"value", "mine"}, {"level", 2}}, kGameEventsMask);
  host.Frame();
  ASSERT_EQ(social.events.size(), 1u);
  EXPECT_EQ(social.events[0].valueToSum, 3.0f);
  EXPECT_EQ(social.events[0].parameters, (platform::SdkParameters{{"level", 2}}));
}

TEST_F(AnalyticsCenterTest, SocialKeyPiecesBecomeNameAndNumberedKeys) {
  social.FinishStartUp();
  // The key is split at the colons: "unlock" is the event name, "skin" goes under name, "gold"
  // under key2 and "extra" under key3. A piece of the key wins over a parameter of the same name,
  // so "old" is lost.
  AnalyticsCenter::SendEvent("unlock:skin:gold:extra", {{"key2", "old"}}, PROVIDERS::SOCIAL);
  host.Frame();
  ASSERT_EQ(social.events.size(), 1u);
  EXPECT_EQ(social.events[0].name, "unlock");
  EXPECT_EQ(social.events[0].parameters,
            (platform::SdkParameters{{"key2", "gold"}, {"name", "skin"}, {"key3", "extra"}}));
}

TEST_F(AnalyticsCenterTest, EventsWaitForTheSocialSdkInPollsOfGameTime) {
  AnalyticsCenter::SendEvent("early", kGameEventsMask);
  host.Frame(0.01);
  // Each provider is waited for on its own: game stats gets the event now although the social SDK
  // has not started.
  EXPECT_EQ(gameStats.calls.size(), 1u);
  EXPECT_TRUE(social.events.empty());
  social.FinishStartUp();
  EXPECT_EQ(social.activations, 1);
  host.Frame(0.01);
  EXPECT_TRUE(social.events.empty());  // the next poll is 0.05 s after the last
  host.SetTimeScale(0.0f);             // an ad is playing: waiting routines stand still
  // These 20 frames are 0.2 s, four times the poll interval, yet they do not count because game
  // time is stopped.
  host.Frames(20, 0.01);
  EXPECT_TRUE(social.events.empty());
  host.SetTimeScale(1.0f);
  // Five frames add 0.05 s to the 0.01 s that had passed since the last poll, so the next poll is
  // due and finds the SDK started.
  host.Frames(5, 0.01);
  ASSERT_EQ(social.events.size(), 1u);
  EXPECT_EQ(social.events[0].name, "early");
}

TEST_F(AnalyticsCenterTest, GameStatsRoutesProgressionAndResourceKeys) {
  struct Case {
    const char* key;
    AnalyticsParameters parameters;
    const char* expected;
  };
  // The progression lines end with progression01, progression02 and the score. A missing
  // progression02 leaves two spaces, a missing score counts as 0, and 12.6 is rounded to 13. The
  // status fail becomes Fail and win becomes Complete; earned resources are a Source and spent
  // ones a Sink.
  const Case cases[] = {
      {"START_GAME", {{"progression01", "classic"}, {"progression02", 4}}, "progression Start classic 4 0"},
      {"END_GAME",
       {{"progression01", "classic"}, {"status", "fail"}, {"score", 12.6f}},
       "progression Fail classic  13"},
      {"END_GAME", {{"progression01", "vip"}, {"status", "win"}}, "progression Complete vip  0"},
      {"EARNED_RESOURCES",
       {{"name", "coins"}, {"amount", 50.0f}, {"itemType", "case"}, {"itemId", "c1"}},
       "resource Source coins 50 case c1"},
      {"SPENT_RESOURCES",
       {{"name", "gems"}, {"amount", 2.0f}, {"itemType", "skip"}, {"itemId", "m3"}},
       "resource Sink gems 2 skip m3"},
  };
  for (const auto& c : cases) AnalyticsCenter::SendEvent(c.key, c.parameters, PROVIDERS::GAME_STATS);
  host.Frame();
  // Must stop the test on a mismatch, since the loop below indexes calls by the number of cases.
  ASSERT_EQ(gameStats.calls.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(gameStats.calls[i], cases[i].expected);
}

TEST_F(AnalyticsCenterTest, AttributionStartsWithItsKeyAndOptInsAndReconnectsAfterPause) {
  // SetUp cleared the calls of the first start, so Init runs again to have the start sequence
  // recorded.
  AnalyticsCenter::Init();
  // Guards the fixed indexes below: the instance at 0, opt-ins from 1 to 13, connect at 14. The
  // opt-ins have to be made before the connection.
  ASSERT_GE(attribution.calls.size(), 15u);
  EXPECT_EQ(attribution.calls.front(), std::string("instance ") + kDevKey);
  EXPECT_EQ(attribution.calls[1], "opt in ip_address");
  EXPECT_EQ(attribution.calls[13], "opt in timezone");
  EXPECT_EQ(attribution.calls[14], "connect");
  attribution.calls.clear();
  for (const auto& object : host.Objects()) {
    // Passing false means the application comes back from a pause. The listener is found by its
    // object's name, and objects no longer alive are skipped.
    if (object->alive && object->name == "AttributionBehaviour") object->listener->OnApplicationPause(false);
  }
  EXPECT_EQ(attribution.calls, std::vector<std::string>{"connect"});
}

TEST_F(AnalyticsCenterTest, SocialSdkCoveringTheGameStopsGameTime) {
  // The argument says whether the game is shown, so false is the call that stops time and true the
  // one that restores it.
  social.HideGame(false);
  EXPECT_EQ(host.TimeScale(), 0.0f);
  social.HideGame(true);
  EXPECT_EQ(host.TimeScale(), 1.0f);
}

TEST_F(AnalyticsCenterTest, TwoProvidersWithOneFlagFailTheCreation) {
  // Registering a second provider with the game stats flag is accepted; the clash comes to light
  // when Init creates the providers.
  AnalyticsCenter::RegisterProvider([this] { return std::make_unique<GameStatsProvider>(gameStats); });
  EXPECT_THROW(AnalyticsCenter::Init(), std::logic_error);
}
