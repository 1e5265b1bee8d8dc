#pragma once

#include "desktop/ads/ITestAdView.h"

namespace Vantor::Desktop {

// A test ad with no picture: it logs what a player would see and closes itself
// as soon as its close button appears, so a whole ad runs without anyone there.
class LogTestAdView : public ITestAdView {
 public:
  void Show(Kind kind, int seconds, Actions actions) override;
  void UpdateCountdown(int secondsLeft) override;
  void ShowCloseButton() override;
  void Hide() override;

 private:
  Actions m_actions;
  bool m_visible = false;
};

}  // namespace Vantor::Desktop
