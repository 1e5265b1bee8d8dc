#pragma once

#include <limits>

#include "desktop/ads/ITestAdView.h"
#include "desktop/ads/LogTestAdView.h"
#include "engine/core/Handle.h"

namespace engine::ui {
class Button;
}

namespace Vantor::Desktop {

// The simulated network's test ad as the player sees it: a full-screen canvas over
// everything (it swallows every pointer), "TEST AD" with the kind of ad, a video
// stand-in with a progress bar that fills over the countdown, the seconds left, and
// once they have run out an "X" in the top-right corner. The X and the back key reach
// the network through the actions it gave to Show(); the network decides the reward.
//
// The canvas lives in the persistent area, so a scene change under the ad does not take
// it away; Hide() destroys it. Without a running engine (no scene manager) the ad falls
// back to the log view, so an ad shown by a tool without a screen still completes.
class ScreenTestAdView : public ITestAdView {
 public:
  // Above every game canvas; among equal orders the last one shown is on top.
  static constexpr int kSortOrder = std::numeric_limits<int>::max();
  static constexpr const char* kCanvasName = "TestAdCanvas";

  ScreenTestAdView();
  ~ScreenTestAdView() override;
  ScreenTestAdView(const ScreenTestAdView&) = delete;
  ScreenTestAdView& operator=(const ScreenTestAdView&) = delete;

  void Show(Kind kind, int seconds, Actions actions) override;
  void UpdateCountdown(int secondsLeft) override;
  void ShowCloseButton() override;
  void Hide() override;

  bool IsShown() const;
  bool IsCloseButtonShown() const;
  // The X while it is on screen, else null (tests and the autoplay bot tap it).
  engine::ui::Button* CloseButton() const;

 private:
  class Screen;

  Screen* LiveScreen() const;
  void TearDown();

  engine::Handle<Screen> m_screen;
  LogTestAdView m_fallback;
  bool m_usingFallback = false;
};

}  // namespace Vantor::Desktop
