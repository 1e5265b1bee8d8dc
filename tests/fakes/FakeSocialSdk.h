/*
 * Records app events and activations while the test decides when start-up ends. Init() stores the
 * callbacks without running them.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ISocialSdk.h"

namespace fakes {

// A social SDK that becomes ready when the test says so (FinishStartUp).
class FakeSocialSdk : public platform::ISocialSdk {
 public:
  struct AppEvent {
    std::string name;
    // Empty when the event was logged without a value, which a test can tell from a value of 0.
    std::optional<float> valueToSum;
    platform::SdkParameters parameters;
  };
  std::vector<AppEvent> events;
  int activations = 0;

  void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) override;
  bool IsInitialized() const override { return m_initialized; }
  void ActivateApp() override { ++activations; }
  void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                   const platform::SdkParameters& parameters) override;
  // Does nothing, so polling cannot complete the start-up.
  void Poll() override {}

  void FinishStartUp();
  // Call Init() with a hide handler first, as calling an empty std::function throws.
  void HideGame(bool isGameShown) { m_onHideGame(isGameShown); }

 private:
  bool m_initialized = false;
  std::function<void()> m_onInitComplete;
  std::function<void(bool)> m_onHideGame;
};

}  // namespace fakes
