/*
 * Runs the first scene, the main scene and the rewarded video path headless, with ad outcomes
 * settled by hand. One fixture registers the builders of both scenes; the video fixture then
 * starts the root, moves on to the main scene and replaces the scene manager's two popup hooks
 * with recorders. Its tests ask for a video, settle or refuse it through the script, and step
 * frames before they look at the result. The shared trace keeps the order of popup and callback,
 * which differs between a video closed early and a network failure.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/InitSceneManager.h"
#include "app/MainSceneManager.h"
#include "app/RootRig.h"
#include "engine/core/Time.h"
#include "input/GamePause.h"

namespace apptest {
namespace {

using Vantor::ApplicationManager;
using Vantor::InitSceneManager;
using Vantor::MainSceneManager;
using Vantor::RewardedVideoEvent;

class SceneFlowTest : public RootRig {
 protected:
  void RegisterBothScenes() {
    RegisterFirstScene([](engine::Scene& scene) {
      scene.CreateObject("InitSceneManager").AddComponent<InitSceneManager>();
    });
    // This builder creates no ApplicationManager, so a run that begins here has no root until
    // InitScene is loaded.
    harness.Scenes().RegisterScene("MainScene", [](engine::Scene& scene) {
      scene.CreateObject("MainSceneManager").AddComponent<MainSceneManager>();
      scene.CreateObject("GameManager").AddComponent<Vantor::GameManager>();
    });
  }
};

TEST_F(SceneFlowTest, MainSceneOpenedWithoutTheFirstSceneLoadsTheFirstScene) {
  RegisterBothScenes();
  harness.Scenes().LoadScene("MainScene");
  EXPECT_EQ(ApplicationManager::currentSceneManager(), nullptr);
  Frames(2);

  EXPECT_TRUE(ApplicationManager::isInitialized());
  EXPECT_NE(harness.Scenes().FindScene("InitScene"), nullptr);
  EXPECT_EQ(harness.Scenes().FindScene("MainScene"), nullptr);
  auto* initManager = dynamic_cast<InitSceneManager*>(ApplicationManager::currentSceneManager());
  ASSERT_NE(initManager, nullptr);

  initManager->ContinueLoading();
  // Steps 12 frames, in which the main scene has to load and its manager has to become the current
  // one.
  Seconds(0.2);
  auto* mainManager = dynamic_cast<MainSceneManager*>(ApplicationManager::currentSceneManager());
  ASSERT_NE(mainManager, nullptr);
  EXPECT_NE(mainManager->gameManager(), nullptr);
  EXPECT_TRUE(ApplicationManager::isInitialized());
}

// The main scene over a started root whose ads center has a video ready.
class RewardedVideoTest : public SceneFlowTest {
 protected:
  void SetUp() override {
    SceneFlowTest::SetUp();
    // The base set-up loads the content with ads off, and the root works from a pointer to it, so
    // the flag changes between the two.
    content.config.application.enableAds = true;
    RegisterBothScenes();
    StartRoot();
    harness.Scenes().LoadSceneAsync("MainScene");
    Seconds(0.5);
    m_manager = dynamic_cast<MainSceneManager*>(ApplicationManager::currentSceneManager());
    ASSERT_NE(m_manager, nullptr);
    m_manager->openProcessingPopup = [this](const std::string& text) { trace.push_back("open " + text); };
    m_manager->closeProcessingPopup = [this] { trace.push_back("close"); };
  }

  bool Show() {
    return m_manager->ShowRewardedVideo(
        [this](RewardedVideoEvent event) {
          heard = event;
          // Sampled inside the callback, because a check after the frames could not tell whether
          // the pause ended before or after it.
          timeScaleWhenHeard = engine::Time::TimeScale();
          trace.push_back("callback");
        },
        "Rewarded to continue");
  }

  MainSceneManager* m_manager = nullptr;
  std::vector<std::string> trace;
  std::optional<RewardedVideoEvent> heard;
  // Starts at a value the tests never expect, so a callback that did not run also fails the
  // comparison with 1.
  float timeScaleWhenHeard = -1.0f;
};

TEST_F(RewardedVideoTest, NotCompletedVideoIsFailedWithGameTimeRunningAgainFirst) {
  ASSERT_TRUE(ApplicationManager::canWatchRewardedVideo());
  ASSERT_TRUE(Show());
  EXPECT_EQ(trace, std::vector<std::string>{"open Loading ad"});
  Frames(2);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
  EXPECT_FALSE(heard);

  ads.nextVideo.Resolve("");  // closed before the reward
  Frames(2);
  EXPECT_EQ(heard, RewardedVideoEvent::Failed);
  EXPECT_FLOAT_EQ(timeScaleWhenHeard, 1.0f);
  // The promise was resolved here, not rejected, so the callback comes before the close; a
  // rejection has them the other way round.
  EXPECT_EQ(trace, (std::vector<std::string>{"open Loading ad", "callback", "close"}));
}

TEST_F(RewardedVideoTest, WatchedVideoIsRewarded) {
  ASSERT_TRUE(Show());
  ads.nextVideo.Resolve("reward-token");
  Frames(2);
  EXPECT_EQ(heard, RewardedVideoEvent::Rewarded);
  EXPECT_FLOAT_EQ(timeScaleWhenHeard, 1.0f);
}

TEST_F(RewardedVideoTest, NetworkFailureClosesThePopupThenReportsFailed) {
  ASSERT_TRUE(Show());
  ads.nextVideo.Reject(Orlumi::Tools::PromiseError("network gone"));
  Frames(2);
  EXPECT_EQ(heard, RewardedVideoEvent::Failed);
  EXPECT_FLOAT_EQ(timeScaleWhenHeard, 1.0f);
  EXPECT_EQ(trace, (std::vector<std::string>{"open Loading ad", "close", "callback"}));
}

TEST_F(RewardedVideoTest, AVideoThatEndsLeavesAPopupsPauseInForce) {
  // This hold is taken before the video and outlives it, so the time scale stays 0 until Release.
  Vantor::GamePause::Hold popup = Vantor::GamePause::Acquire("gem popup");
  ASSERT_TRUE(Show());
  ads.nextVideo.Resolve("reward-token");
  Frames(2);
  EXPECT_EQ(heard, RewardedVideoEvent::Rewarded);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
  popup.Release();
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);

  // And a popup opened during the video keeps its pause after it.
  ads.nextVideo = ScriptedAdsProvider::Promise();
  ASSERT_TRUE(Show());
  // Taken after Show, so the hold begins while the new promise is still pending.
  popup = Vantor::GamePause::Acquire("gem popup");
  ads.nextVideo.Reject(Orlumi::Tools::PromiseError("network gone"));
  Frames(2);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
}

TEST_F(RewardedVideoTest, RefusedRequestReturnsFalseWithoutCallbackPopupOrPause) {
  // The provider reads this flag at each call, so changing it after set-up still refuses the next
  // request.
  ads.rewardedReady = false;
  EXPECT_FALSE(Show());
  Frames(2);
  EXPECT_FALSE(heard);
  EXPECT_TRUE(trace.empty());
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  // No display call means the refusal came before the network was asked for a video.
  EXPECT_EQ(std::count(ads.calls.begin(), ads.calls.end(), "display rewarded"), 0);
}

}  // namespace
}  // namespace apptest
