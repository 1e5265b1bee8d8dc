/*
 * Calls the simulated SDKs and their JSON line log, then reads back the files written under the
 * analytics folder of a temporary directory. Lines parses each line as one JSON value, so a
 * malformed line fails the test by throwing. Time comes from clock, which these tests move by
 * hand, so timestamps and delays can be checked to the millisecond.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "desktop/analytics/JsonLineLog.h"
#include "desktop/analytics/SimulatedAttributionSdk.h"
#include "desktop/analytics/SimulatedGameStatsSdk.h"
#include "desktop/analytics/SimulatedSocialSdk.h"
#include "fakes/TestClock.h"
#include "harness/TempFolder.h"

using Vantor::Desktop::JsonLineLog;
using Vantor::Desktop::SimulatedAttributionSdk;
using Vantor::Desktop::SimulatedGameStatsSdk;
using Vantor::Desktop::SimulatedSocialSdk;
using Json = nlohmann::ordered_json;

namespace {

class SimulatedSdksTest : public ::testing::Test {
 protected:
  std::vector<Json> Lines(const std::string& file) const {
    std::ifstream in(dir / "analytics" / file);
    std::vector<Json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
    return lines;
  }

  harness::TempFolder temp{"casefile-sdk"};
  // Initialised from temp, so it has to stay declared after it.
  std::filesystem::path dir = temp.Path();
  fakes::TestClock clock{1'700'000'000'000};
};

}  // namespace

TEST_F(SimulatedSdksTest, GameStatsCallsBecomeOneObjectPerLineWithTimeAndArguments) {
  SimulatedGameStatsSdk sdk(dir, clock);
  sdk.Initialize();
  sdk.AddDesignEvent("open menu", 2.0f);
  clock.AdvanceMs(5);
  sdk.AddProgressionEvent(platform::IGameStatsSdk::ProgressionStatus::Fail, "classic", "4", 120);
  sdk.AddResourceEvent(platform::IGameStatsSdk::ResourceFlow::Sink, "gems", 3.0f, "skip", "m1");
  const auto lines = Lines("game_stats.jsonl");
  // Entry 0 is the Initialize call, so the events start at index 1.
  ASSERT_EQ(lines.size(), 4u);
  // Comparing whole lines works because ordered_json keeps the keys in file order. The 5 ms
  // advance came after this call, so it shows only from the next entry on.
  EXPECT_EQ(lines[1].dump(),
            R"({"t":1700000000000,"call":"AddDesignEvent","eventName":"open menu","value":2.0})");
  EXPECT_EQ(lines[2].dump(),
            R"({"t":1700000000005,"call":"AddProgressionEvent","status":"Fail","progression01":"classic",)"
            R"("progression02":"4","score":120})");
  EXPECT_EQ(lines[3]["flow"], "Sink");
}

TEST_F(SimulatedSdksTest, SocialSdkIsReadyOnlyAfterItsStartUpDelay) {
  SimulatedSocialSdk sdk(dir, clock, 1500);
  int completed = 0;
  sdk.Init([&] { ++completed; }, [](bool) {});
  sdk.Poll();
  EXPECT_FALSE(sdk.IsInitialized());
  // One short of the 1500 ms delay; the next millisecond completes it. The second Poll after that
  // shows that the callback does not fire again.
  clock.AdvanceMs(1499);
  sdk.Poll();
  EXPECT_EQ(completed, 0);
  clock.AdvanceMs(1);
  sdk.Poll();
  sdk.Poll();
  EXPECT_TRUE(sdk.IsInitialized());
  EXPECT_EQ(completed, 1);
  sdk.LogAppEvent("unlock", 1.0f, {{"name", "skin"}, {"key2", 3}, {"vip", true}});
  const auto lines = Lines("social.jsonl");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2]["parameters"].dump(), R"({"name":"skin","key2":3,"vip":true})");
  EXPECT_EQ(lines[2]["valueToSum"], 1.0);
}

TEST_F(SimulatedSdksTest, AttributionLogNeverHoldsTheApiKey) {
  const std::string key = "DEVKEY0123456789ABCDEFGHIJKLMNOP";
  {
    SimulatedAttributionSdk sdk(dir, clock);
    sdk.GetInstance(key);
    sdk.SendEvent("install", "2.5");
  }
  std::ifstream in(dir / "analytics" / "attribution.jsonl");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Searches the raw text, so the key would be found in whatever field it was written.
  EXPECT_EQ(text.find(key), std::string::npos);
  const auto lines = Lines("attribution.jsonl");
  EXPECT_EQ(lines[0]["apiKeySet"], true);
  EXPECT_EQ(lines[1]["value"], "2.5");
}

TEST_F(SimulatedSdksTest, LinesFromManyThreadsAndTwoWritersNeverInterleave) {
  JsonLineLog first(dir / "analytics" / "shared.jsonl", clock);
  JsonLineLog second(dir / "analytics" / "shared.jsonl", clock);
  const std::string padding(3000, 'x');  // lines longer than a pipe buffer
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      // Threads 1 and 3 write through first, 0 and 2 through second, so the test covers threads
      // sharing one log object as well as objects sharing only the file.
      JsonLineLog& log = t % 2 ? first : second;
      for (int i = 0; i < 300; ++i) log.Append("Write", {{"thread", t}, {"i", i}, {"pad", padding}});
    });
  }
  for (auto& thread : threads) thread.join();
  const auto lines = Lines("shared.jsonl");  // throws on a torn line
  // 4 threads of 300 lines make 1200. Parsing catches mixed lines, the count catches lost ones.
  EXPECT_EQ(lines.size(), 1200u);
}
