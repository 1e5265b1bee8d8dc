/*
 * Plays the win popup's video reward inside the main scene: a tap on the video button, an ad from
 * the simulated network, then the coin balance that results. StartGame registers the ad provider,
 * loads the scenes and opens the popup; after that the tests move time forward with Step and press
 * buttons with TapAt. StartGame has to come first in a test, because popup, adView and network are
 * null until it runs.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/GameScenes.h"
#include "app/MainSceneManager.h"
#include "app/RootRig.h"
#include "cases/WinPopup.h"
#include "data/GameDatas.h"
#include "desktop/ads/ScreenTestAdView.h"
#include "desktop/ads/SimulatedAdNetwork.h"
#include "engine/core/GameObject.h"
#include "engine/core/KeyCode.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "services/ads/MediationAdsProvider.h"
#include "ui/MainSceneUIManager.h"
#include "ui/PushButton.h"

namespace {

using Vantor::ApplicationManager;
using Vantor::CaseType;
using Vantor::MainSceneManager;
using Vantor::Desktop::ScreenTestAdView;
using Vantor::Desktop::SimulatedAdNetwork;
using Vantor::Scene::MainScene::UI::WinPopup;
namespace Ads = Orlumi::Services::ExternalServices::Ads;

// The x5 collect end to end: the main scene, the simulated ad network with its
// on-screen test ad, and the player's taps.
class WinPopupVideoTest : public apptest::RootRig {
 protected:
  void StartGame(bool adsOn) {
    tweens = std::make_unique<engine::TweenManager>(&harness.App());
    harness.App().AddSystem(input, -10);
    harness.App().AddSystem(events, -5);
    content.config.application.enableAds = adsOn;
    // Providers are kept by the class and not by this fixture, so whatever an earlier test
    // registered is cleared first.
    Ads::AdsCenter::ClearProviders();
    auto view = std::make_unique<ScreenTestAdView>();
    // Taken before the view moves into the network below. adView owns nothing and is good for as
    // long as the network keeps the view.
    adView = view.get();
    Vantor::Desktop::SimulatedAdNetworkSettings settings;
    settings.loadLatencySeconds = 0.2;
    network = std::make_unique<SimulatedAdNetwork>(settings, std::move(view));
    Ads::AdsCenter::RegisterProvider(
        [this] { return std::make_unique<Ads::MediationAdsProvider>(*network); });
    RegisterFirstScene();
    harness.Scenes().RegisterScene(
        "MainScene", [](engine::Scene& scene) { Vantor::GameScenes::BuildMainScene(scene, nullptr); });
    StartRoot();
    harness.Scenes().LoadSceneAsync("MainScene");
    Step(2.5);
    auto* manager = dynamic_cast<MainSceneManager*>(ApplicationManager::currentSceneManager());
    ASSERT_NE(manager, nullptr);
    popup = &manager->UI()->OpenPopup<WinPopup>();
    popup->Init(0, CaseType::FamousCase);
    // Waits out the popup's own delays plus 0.2 s, so that the plain button is ready to tap as
    // well as the video one.
    Step(WinPopup::kShowDelay + WinPopup::kButtonsEventTime + WinPopup::kPlainButtonDelay + 0.2);
  }
  void TearDown() override {
    // The rig goes down first, while the network that the provider refers to still exists.
    RootRig::TearDown();
    network.reset();
    tweens.reset();
  }

  // Frames of game, services and ad network together, as the desktop runs them.
  void Step(double seconds) {
    // Adding 0.5 rounds to the nearest frame: 2.5 s gives 150.5, so 150 frames, and 0.05 s gives
    // 3.5, so 3.
    for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
      harness.RunFrames(1);
      host.Frame(1.0 / 60.0);
      network->Update(1.0 / 60.0);
    }
  }
  void TapAt(engine::Component& target) {
    // The target has to sit on a UI object, since the cast does not check. Its centre is turned
    // from canvas to screen units for Tap: a button at x 100 and 60 wide is tapped at canvas x
    // 130.
    const auto& rect = static_cast<const engine::ui::RectTransform&>(target.GetTransform());
    const engine::Rect r = rect.CanvasRect();
    const engine::Vec2 at = rect.GetCanvas()->CanvasToScreen({r.x + r.width / 2, r.y + r.height / 2});
    harness.Tap(at);
    Step(0.05);
  }

  std::unique_ptr<engine::TweenManager> tweens;
  std::unique_ptr<SimulatedAdNetwork> network;
  engine::Input input;
  engine::ui::EventSystem events;
  ScreenTestAdView* adView = nullptr;
  WinPopup* popup = nullptr;
};

// Counted from the tap, the looks fall at about 0.55 s, 3.55 s and 5.55 s: ad shown, no close
// button yet, close button there. The balance has not moved at the last two, so the coins come
// with closing the ad, not with its end. 75000 is five times the 15000 of the plain collect.
TEST_F(WinPopupVideoTest, CoinsArePaidOnlyOnceTheTestAdHasPlayedToTheEnd) {
  StartGame(true);
  const std::uint64_t before = ApplicationManager::datas().coins();
  ASSERT_TRUE(popup->RvGoldButton()->IsInteractable());
  TapAt(*popup->RvGoldButton());
  Step(0.5);
  ASSERT_TRUE(adView->IsShown());
  Step(3.0);
  EXPECT_FALSE(adView->IsCloseButtonShown());
  EXPECT_EQ(ApplicationManager::datas().coins(), before);
  Step(2.0);
  ASSERT_TRUE(adView->IsCloseButtonShown());
  EXPECT_EQ(ApplicationManager::datas().coins(), before);
  TapAt(*adView->CloseButton());
  Step(1.2);
  EXPECT_FALSE(adView->IsShown());
  EXPECT_EQ(ApplicationManager::datas().coins(), before + 75000u);
  EXPECT_TRUE(ApplicationManager::datas().GetFamousLevelDone(0));
}

// Back is pressed about 2 s in, before the close button exists. The level must stay not done,
// because the player has yet to collect.
TEST_F(WinPopupVideoTest, LeavingTheAdEarlyPaysNothingAndGivesTheChoiceBack) {
  StartGame(true);
  const std::uint64_t before = ApplicationManager::datas().coins();
  TapAt(*popup->RvGoldButton());
  Step(2.0);
  ASSERT_TRUE(adView->IsShown());
  harness.PressKey(engine::KeyCode::Back);
  Step(1.2);
  EXPECT_FALSE(adView->IsShown());
  EXPECT_EQ(ApplicationManager::datas().coins(), before);
  EXPECT_TRUE(popup->NormalGoldButton()->GetGameObject().ActiveSelf());
  EXPECT_TRUE(popup->NormalGoldButton()->IsInteractable());
  EXPECT_FALSE(ApplicationManager::datas().GetFamousLevelDone(0));
}

TEST_F(WinPopupVideoTest, WithAdsOffTheVideoButtonIsShownDisabledAndThePlainCollectWorks) {
  StartGame(false);
  const std::uint64_t before = ApplicationManager::datas().coins();
  ASSERT_TRUE(popup->RvGoldButton()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(popup->RvGoldButton()->IsInteractable());
  TapAt(*popup->RvGoldButton());
  Step(0.5);
  EXPECT_FALSE(adView->IsShown());
  // No Step follows: the 3 frames inside TapAt are enough for the plain collect to pay.
  TapAt(*popup->NormalGoldButton());
  EXPECT_EQ(ApplicationManager::datas().coins(), before + 15000u);
}

}  // namespace
