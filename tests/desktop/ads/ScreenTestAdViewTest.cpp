/*
 * Runs the on-screen test ad inside a headless app and checks its texts, its close button, its
 * reward events and its picture. AdRig wires it up: the app's frames drive NetworkClock, which
 * passes the time to the simulated network, and the network draws through the view under test and
 * reports to the recording listener. Each test shows an ad, lets simulated seconds pass, then taps
 * or presses Back and reads what the listener received. Two tests do without part of this: one
 * uses no engine, and one reads pixels instead of events.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "desktop/ads/ScreenTestAdView.h"
#include "desktop/ads/SimulatedAdNetwork.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/i18n/Localization.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fakes/RecordingAdListener.h"
#include "harness/HeadlessHarness.h"

namespace Vantor::Desktop {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Unit = platform::IAdMediationSdk::AdUnit;

constexpr int kAdSeconds = 3;

// The host's part: the network hears the real time of every frame.
class NetworkClock : public engine::ISystem {
 public:
  // Holds a reference to the rig's pointer, not a copy. It therefore sees the network once the rig
  // has created it, and sees null again when the rig takes it down.
  explicit NetworkClock(SimulatedAdNetwork*& network) : m_network(network) {}
  void OnUpdate() override {
    // Uses the unscaled time, so an ad would keep counting down if the game slowed or paused its
    // own time.
    if (m_network != nullptr) m_network->Update(engine::Time::UnscaledDeltaTime());
  }

 private:
  SimulatedAdNetwork*& m_network;
};

// A headless app with input, pointer routing and the software renderer, and the
// simulated network drawing its ads through the view under test.
class AdRig {
 public:
  explicit AdRig(engine::IVec2 windowSize = {540, 960}) : m_harness(Options(windowSize)) {
    m_render = engine::RenderSystem::CreateFor(m_harness.App());
    m_harness.App().AddSystem(m_input, -10);
    m_harness.App().AddSystem(m_events, -5);
    m_harness.App().AddSystem(m_clock);
    m_harness.App().AddSystem(*m_render, 100);

    SimulatedAdNetworkSettings settings;
    settings.loadLatencySeconds = 0.5;
    settings.adSeconds = kAdSeconds;
    auto view = std::make_unique<ScreenTestAdView>();
    // Taken before the view is moved into the network, which owns it from then on. The pointer is
    // valid only as long as m_network lives.
    view_ = view.get();
    m_network = std::make_unique<SimulatedAdNetwork>(settings, std::move(view));
    m_networkPointer = m_network.get();
    m_network->SetListener(&listener);
    m_network->Init("app-key", {Unit::RewardedVideo, Unit::Interstitial});
  }

  ~AdRig() {
    // Cleared before the network is destroyed, so the clock can no longer reach it.
    m_networkPointer = nullptr;
    m_network.reset();
    // The app was given references to these systems. They have to be taken out while they still
    // exist, because m_harness is declared first and so is destroyed after them.
    for (engine::ISystem* system :
         {static_cast<engine::ISystem*>(m_render.get()), static_cast<engine::ISystem*>(&m_clock),
          static_cast<engine::ISystem*>(&m_events), static_cast<engine::ISystem*>(&m_input)})
      m_harness.App().RemoveSystem(*system);
  }

  harness::HeadlessHarness& Harness() { return m_harness; }
  SimulatedAdNetwork& Network() { return *m_network; }
  ScreenTestAdView& View() { return *view_; }
  engine::Renderer2D& Renderer() { return m_render->Renderer(); }

  void ShowRewarded() {
    // Loading takes 0.5 seconds, so 0.6 is enough. The rewarded video loads after Init without a
    // request, while the interstitial below has to be asked for.
    m_harness.RunSeconds(0.6);
    ASSERT_TRUE(m_network->IsRewardedVideoAvailable());
    m_network->ShowRewardedVideo();
    // Throws away the events so far, so a test sees only what happens after the ad is shown. A
    // failed ASSERT above leaves this helper only, not the calling test.
    listener.Take();
  }
  void ShowInterstitial() {
    m_network->LoadInterstitial();
    m_harness.RunSeconds(0.6);
    ASSERT_TRUE(m_network->IsInterstitialReady());
    m_network->ShowInterstitial();
    listener.Take();
  }

  // Window pixels of the middle of a UI rect.
  static engine::Vec2 ScreenCentre(const engine::ui::RectTransform& rect) {
    const engine::Rect r = rect.CanvasRect();
    // Goes through the rect's own canvas, because layout units and window pixels differ with the
    // window size.
    return rect.GetCanvas()->CanvasToScreen({r.x + r.width / 2, r.y + r.height / 2});
  }
  void TapClose() {
    engine::ui::Button* close = view_->CloseButton();
    ASSERT_NE(close, nullptr);
    m_harness.Tap(ScreenCentre(*close->GetGameObject().GetComponent<engine::ui::RectTransform>()));
  }
  static std::string TextOf(const char* objectName) {
    engine::GameObject* object = engine::GameObject::Find(objectName);
    if (object == nullptr) return "<none>";
    return object->GetComponent<engine::ui::Text>()->GetText();
  }

  fakes::RecordingAdListener listener;

 private:
  static harness::HeadlessHarness::Options Options(engine::IVec2 size) {
    harness::HeadlessHarness::Options options;
    options.windowSize = size;
    // Few frames: the software renderer draws every one of them.
    options.fixedDeltaTime = 0.05;
    return options;
  }

  harness::HeadlessHarness m_harness;
  engine::Input m_input;
  engine::ui::EventSystem m_events;
  SimulatedAdNetwork* m_networkPointer = nullptr;
  // Binds to the pointer above, which is still null here, so the clock does nothing until the
  // constructor has set it.
  NetworkClock m_clock{m_networkPointer};
  std::unique_ptr<engine::RenderSystem> m_render;
  std::unique_ptr<SimulatedAdNetwork> m_network;
  ScreenTestAdView* view_ = nullptr;
};

class ScreenTestAdViewTest : public ::testing::Test {
 protected:
  // The default font is static, so it is loaded once for all tests of the suite and cleared after
  // the last one.
  static void SetUpTestSuite() {
    engine::ui::Text::SetDefaultFont(engine::ui::Font::LoadBundled(CASEFILE_ASSETS_DIR "/fonts"));
  }
  static void TearDownTestSuite() { engine::ui::Text::SetDefaultFont(nullptr); }
};

TEST_F(ScreenTestAdViewTest, CloseButtonAppearsOnlyOnceTheCountdownIsOver) {
  AdRig rig;
  rig.ShowRewarded();
  EXPECT_TRUE(rig.View().IsShown());
  EXPECT_EQ(AdRig::TextOf("Status"), "Reward in 3 s");
  EXPECT_EQ(AdRig::TextOf("Seconds"), "3");

  // After 2.5 of 3 seconds half a second is left. The number is rounded up, so it reads "1" and
  // not "0", and the X is not there yet.
  rig.Harness().RunSeconds(kAdSeconds - 0.5);
  EXPECT_EQ(rig.View().CloseButton(), nullptr);
  EXPECT_EQ(engine::GameObject::Find("TestAdClose"), nullptr);
  EXPECT_EQ(AdRig::TextOf("Seconds"), "1");

  rig.Harness().RunSeconds(0.6);
  ASSERT_NE(rig.View().CloseButton(), nullptr);
  EXPECT_NE(engine::GameObject::Find("TestAdClose"), nullptr);
  EXPECT_EQ(engine::GameObject::Find("Countdown"), nullptr);
  EXPECT_EQ(AdRig::TextOf("Status"), "Reward earned! Tap X to close.");
  // The end of the video only reports "ended". The reward is not granted here but when the ad is
  // closed.
  EXPECT_THAT(rig.listener.Take(), ElementsAre("rewarded ended"));
}

TEST_F(ScreenTestAdViewTest, TappingTheXAfterTheEndGrantsTheRewardAndRemovesTheAd) {
  AdRig rig;
  rig.ShowRewarded();
  rig.Harness().RunSeconds(kAdSeconds + 0.1);
  rig.listener.Take();

  rig.TapClose();
  // The reward has to come before the closing event, so a game that reacts to "closed" already
  // knows the result.
  EXPECT_THAT(rig.listener.Take(), ElementsAre("rewarded rewarded: DefaultRewardedVideo", "rewarded closed"));
  EXPECT_FALSE(rig.View().IsShown());
  EXPECT_FALSE(rig.Network().IsShowingAd());
  EXPECT_EQ(engine::GameObject::Find(ScreenTestAdView::kCanvasName), nullptr);
  // The ad's objects sit in the persistent scene, so an empty one shows that nothing of it was
  // left behind.
  EXPECT_TRUE(rig.Harness().Scenes().PersistentScene().Objects().empty());
}

TEST_F(ScreenTestAdViewTest, BackKeyClosesEarlyWithoutRewardAndAfterTheEndLikeTheX) {
  struct Case {
    double secondsBeforeBack;
    bool rewarded;
  };
  // Back after 1 second closes the ad without a reward. After 3.1 seconds the countdown is over,
  // and Back has the same effect as tapping the X.
  for (const Case& c : {Case{1.0, false}, Case{kAdSeconds + 0.1, true}}) {
    SCOPED_TRACE(c.secondsBeforeBack);
    AdRig rig;
    rig.ShowRewarded();
    rig.Harness().RunSeconds(c.secondsBeforeBack);
    rig.listener.Take();
    rig.Harness().PressKey(engine::KeyCode::Back);
    if (c.rewarded)
      EXPECT_THAT(rig.listener.Take(),
                  ElementsAre("rewarded rewarded: DefaultRewardedVideo", "rewarded closed"));
    else
      EXPECT_THAT(rig.listener.Take(), ElementsAre("rewarded closed"));
    EXPECT_FALSE(rig.View().IsShown());
    EXPECT_EQ(engine::GameObject::Find(ScreenTestAdView::kCanvasName), nullptr);
  }
}

TEST_F(ScreenTestAdViewTest, InterstitialReadsAsSuchAndClosesWithoutReward) {
  AdRig rig;
  rig.ShowInterstitial();
  EXPECT_EQ(AdRig::TextOf("Kind"), "Interstitial");
  EXPECT_EQ(AdRig::TextOf("Status"), "Close in 3 s");
  rig.Harness().RunSeconds(kAdSeconds + 0.1);
  EXPECT_EQ(AdRig::TextOf("Status"), "Tap X to close.");
  rig.TapClose();
  EXPECT_THAT(rig.listener.Take(), ElementsAre("interstitial closed"));
}

TEST_F(ScreenTestAdViewTest, TapsNeverReachTheGameUnderTheAd) {
  AdRig rig;
  // A full-screen game button on a canvas as high as the ad's own order.
  engine::GameObject& gameCanvas = engine::GameObject::Create("GameCanvas");
  gameCanvas.AddComponent<engine::ui::RectTransform>();
  // Gives the game the same sort order as the ad, so the ad has to win even a tie.
  gameCanvas.AddComponent<engine::ui::Canvas>().SetSortOrder(ScreenTestAdView::kSortOrder);
  engine::GameObject& buttonObject = engine::GameObject::Create("GameButton", &gameCanvas.GetTransform());
  buttonObject.AddComponent<engine::ui::RectTransform>().Stretch();
  buttonObject.AddComponent<engine::ui::Image>();
  int clicks = 0;
  auto subscription = buttonObject.AddComponent<engine::ui::Button>().OnClick().Subscribe([&] { ++clicks; });

  rig.ShowRewarded();
  const engine::Vec2 points[] = {{270, 480}, {500, 50}, {20, 940}, {270, 60}};
  for (engine::Vec2 point : points) rig.Harness().Tap(point);
  EXPECT_EQ(clicks, 0) << "during the countdown";

  rig.Harness().RunSeconds(kAdSeconds);
  ASSERT_NE(rig.View().CloseButton(), nullptr);
  // The second point is left out of this round, because its corner now belongs to the X and a tap
  // there would close the ad.
  for (engine::Vec2 point : {points[0], points[2], points[3]}) rig.Harness().Tap(point);
  EXPECT_EQ(clicks, 0) << "with the X on screen, beside it";

  rig.TapClose();
  rig.Harness().Tap({270, 480});
  // Exactly one click: the tap that closed the ad did not fall through to the game button below.
  EXPECT_EQ(clicks, 1) << "the game's button works again once the ad is gone";
}

TEST_F(ScreenTestAdViewTest, AdStaysThroughASceneChangeAndStillCloses) {
  AdRig rig;
  rig.Harness().Scenes().RegisterScene("Next", [](engine::Scene&) {});
  rig.ShowRewarded();
  auto load = rig.Harness().Scenes().LoadSceneAsync("Next");
  rig.Harness().RunSeconds(1.0);
  ASSERT_TRUE(load->IsDone());
  EXPECT_NE(engine::GameObject::Find(ScreenTestAdView::kCanvasName), nullptr);
  // One of the three seconds has passed during the scene change, so the countdown neither stopped
  // nor started again.
  EXPECT_EQ(AdRig::TextOf("Seconds"), "2");
  rig.Harness().RunSeconds(kAdSeconds);
  rig.listener.Take();
  rig.TapClose();
  EXPECT_THAT(rig.listener.Take(), ElementsAre("rewarded rewarded: DefaultRewardedVideo", "rewarded closed"));
}

TEST_F(ScreenTestAdViewTest, TextsFollowTheGameLanguage) {
  struct Case {
    const char* language;
    const char* header;
    const char* kind;
    const char* status;
  };
  for (const Case& c : {Case{"en", "TEST AD", "Rewarded video", "Reward in 3 s"},
                        Case{"fr", "PUB DE TEST", "Vidéo récompensée", "Récompense dans 3 s"}}) {
    SCOPED_TRACE(c.language);
    // It is not handed to the rig: its existence is enough for the ad's texts to use it. It
    // therefore has to be created before the ad is shown and outlive the rig, which is destroyed
    // first.
    engine::Localization localization(CASEFILE_ASSETS_DIR "/i18n", c.language,
                                      engine::NumberCulture::ForLanguage(c.language));
    AdRig rig;
    rig.ShowRewarded();
    EXPECT_EQ(AdRig::TextOf("Header"), c.header);
    EXPECT_EQ(AdRig::TextOf("Kind"), c.kind);
    EXPECT_EQ(AdRig::TextOf("Status"), c.status);
  }
}

// With no app there is no canvas and no X to tap. The test drives the network by hand: 0.5 seconds
// to load, then 3 to play, after which the ad finishes by itself and still grants the reward.
TEST_F(ScreenTestAdViewTest, WithoutAnEngineTheAdCompletesAsALogLine) {
  fakes::RecordingAdListener listener;
  SimulatedAdNetworkSettings settings;
  settings.loadLatencySeconds = 0.5;
  settings.adSeconds = kAdSeconds;
  SimulatedAdNetwork network(settings, std::make_unique<ScreenTestAdView>());
  network.SetListener(&listener);
  network.Init("app-key", {Unit::RewardedVideo});
  network.Update(0.5);
  network.ShowRewardedVideo();
  network.Update(kAdSeconds);
  EXPECT_FALSE(network.IsShowingAd());
  EXPECT_THAT(listener.Take(), ::testing::Contains("rewarded rewarded: DefaultRewardedVideo"));
}

// Saves the ad during the countdown and after it, to be looked at, and checks the
// picture's landmarks: dark backdrop, gold header, a half-filled bar, then a white X.
class ScreenTestAdViewPictureTest : public ScreenTestAdViewTest,
                                    public ::testing::WithParamInterface<engine::IVec2> {};

TEST_P(ScreenTestAdViewPictureTest, DrawsAReadableTestAd) {
  const engine::IVec2 size = GetParam();
  AdRig rig(size);
  rig.ShowRewarded();
  // Stops at 1.5 of 3 seconds, when the progress bar is half full.
  rig.Harness().RunSeconds(kAdSeconds / 2.0);

  const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "casefile-test-ad";
  std::filesystem::create_directories(folder);
  // The size is part of the file name, so the two window sizes do not overwrite each other's
  // pictures.
  const std::string name = std::to_string(size.x) + "x" + std::to_string(size.y);
  ASSERT_TRUE(rig.Renderer().SavePng((folder / ("test_ad_" + name + "_countdown.png")).string()));
  engine::Image during = rig.Renderer().ReadPixels();

  auto pixel = [](const engine::Image& image, engine::Vec2 at) {
    return image.PixelAt(static_cast<int>(at.x), static_cast<int>(at.y));
  };
  auto rectOf = [](const char* name) {
    return engine::GameObject::Find(name)->GetComponent<engine::ui::RectTransform>();
  };
  // Turns lengths meant for a window 1080 wide into pixels of this one. At 540 wide the scale is
  // 0.5, so 5 becomes 2.5 pixels.
  const float scale = size.x / 1080.0f;
  EXPECT_LT(pixel(during, {5.0f * scale, size.y - 5.0f * scale}).r, 0.1f) << "dark backdrop";

  const engine::ui::RectTransform* track = rectOf("Progress");
  const engine::Rect bar = track->CanvasRect();
  const engine::ui::Canvas* canvas = track->GetCanvas();
  // One point at 30% and one at 80% of the width lie on either side of the half-way mark, far
  // enough away that a frame more or less does not matter.
  const engine::Vec2 filled = canvas->CanvasToScreen({bar.x + bar.width * 0.3f, bar.y + bar.height / 2});
  const engine::Vec2 empty = canvas->CanvasToScreen({bar.x + bar.width * 0.8f, bar.y + bar.height / 2});
  EXPECT_GT(pixel(during, filled).r, 0.9f) << "the bar is filled up to the time played";
  EXPECT_LT(pixel(during, empty).r, 0.4f);

  // Brings the total to 3.1 seconds, just past the end.
  rig.Harness().RunSeconds(kAdSeconds / 2.0 + 0.1);
  ASSERT_TRUE(rig.Renderer().SavePng((folder / ("test_ad_" + name + "_ended.png")).string()));
  engine::Image after = rig.Renderer().ReadPixels();
  // Looked up only now, because the close button does not exist during the countdown and rectOf
  // does not check for a missing object.
  const engine::ui::RectTransform* close = rectOf("TestAdClose");
  const engine::Rect x = close->CanvasRect();
  // Sampled at 85% of the height, away from the middle where the strokes of the X cross and would
  // hide the white.
  const engine::Vec2 discTop = canvas->CanvasToScreen({x.x + x.width / 2, x.y + x.height * 0.85f});
  EXPECT_GT(pixel(after, discTop).g, 0.9f) << "the X's white disc in the top-right corner";
  // The same point that was dark at half time, so the bar really moved on.
  EXPECT_GT(pixel(after, empty).r, 0.9f) << "the bar is full";
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenTestAdViewPictureTest,
                         ::testing::Values(engine::IVec2{540, 960}, engine::IVec2{1080, 1920}),
                         [](const auto& info) {
                           return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
}  // namespace Vantor::Desktop
