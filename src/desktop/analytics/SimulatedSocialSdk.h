#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "desktop/analytics/JsonLineLog.h"
#include "platform/ISocialSdk.h"

namespace Vantor::Desktop {

// The social-network SDK of the desktop build, logging to
// <data>/analytics/social.jsonl. Like the real one it needs a moment to start:
// it reports itself initialised only once `startUpDelayMs` of UTC time have
// passed since Init, and calls back from the first Poll after that.
class SimulatedSocialSdk : public platform::ISocialSdk {
 public:
  SimulatedSocialSdk(const std::filesystem::path& dataDir, const platform::IClock& clock,
                     std::int64_t startUpDelayMs = 1500);

  void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) override;
  bool IsInitialized() const override;
  void ActivateApp() override;
  void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                   const platform::SdkParameters& parameters) override;
  void Poll() override;

 private:
  const platform::IClock& m_clock;
  JsonLineLog m_log;
  std::int64_t m_startUpDelayMs;
  std::optional<std::int64_t> m_readyAtMs;
  std::function<void()> m_onInitComplete;
  std::function<void(bool)> m_onHideGame;
};

}  // namespace Vantor::Desktop
