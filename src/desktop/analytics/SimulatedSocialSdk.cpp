/*
 * Simulates an SDK that starts with a delay: Init stores the callbacks and a ready time, and Poll
 * later delivers the completion. Other calls are logged whether or not start-up is over.
 */
#include "desktop/analytics/SimulatedSocialSdk.h"

#include <utility>
#include <variant>

namespace Vantor::Desktop {

using Json = nlohmann::ordered_json;

SimulatedSocialSdk::SimulatedSocialSdk(const std::filesystem::path& dataDir, const platform::IClock& clock,
                                       std::int64_t startUpDelayMs)
    : m_clock(clock),
      m_log(dataDir / "analytics" / "social.jsonl", clock),
      m_startUpDelayMs(startUpDelayMs) {}

void SimulatedSocialSdk::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) {
  m_onInitComplete = std::move(onInitComplete);
  m_onHideGame = std::move(onHideGame);
  // With the clock at 10000 and a delay of 1500, it is ready from 11500 on. A second Init restarts
  // the wait.
  m_readyAtMs = m_clock.UtcNowMs() + m_startUpDelayMs;
  m_log.Append("Init");
}

bool SimulatedSocialSdk::IsInitialized() const { return m_readyAtMs && m_clock.UtcNowMs() >= *m_readyAtMs; }

void SimulatedSocialSdk::Poll() {
  if (!m_onInitComplete || !IsInitialized()) return;
  // Emptied before the call, so completion is reported once per Init and the callback may itself
  // call Init.
  auto callback = std::exchange(m_onInitComplete, nullptr);
  m_log.Append("InitComplete");
  callback();
}

void SimulatedSocialSdk::ActivateApp() { m_log.Append("ActivateApp"); }

void SimulatedSocialSdk::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                     const platform::SdkParameters& parameters) {
  Json arguments = {{"name", name}};
  if (valueToSum) arguments["valueToSum"] = *valueToSum;
  Json named = Json::object();
  // No structured binding here: clang 14 cannot capture one in a lambda.
  for (const auto& parameter : parameters) {
    const auto& key = parameter.first;
    // The visitor keeps the type of each value, so numbers are not turned into strings.
    std::visit([&named, &key](const auto& v) { named[key] = v; }, parameter.second);
  }
  arguments["parameters"] = named;
  m_log.Append("LogAppEvent", arguments);
}

}  // namespace Vantor::Desktop
