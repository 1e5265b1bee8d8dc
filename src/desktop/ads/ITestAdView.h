#pragma once

#include <functional>

namespace Vantor::Desktop {

// How the simulated ad network puts its test ads in front of the player. Today
// a log line (LogTestAdView); a full-screen view drawn by the engine plugs in
// here without touching the network.
class ITestAdView {
 public:
  enum class Kind { Interstitial, RewardedVideo };

  // What the player can do to a test ad. The close button only exists once the
  // countdown is over; the back key works at any time.
  struct Actions {
    std::function<void()> pressClose;
    std::function<void()> pressBack;
  };

  virtual ~ITestAdView() = default;

  virtual void Show(Kind kind, int seconds, Actions actions) = 0;
  virtual void UpdateCountdown(int secondsLeft) = 0;
  virtual void ShowCloseButton() = 0;
  virtual void Hide() = 0;
};

}  // namespace Vantor::Desktop
