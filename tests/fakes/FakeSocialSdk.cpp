/*
 * Keeps the callbacks given to Init() and records app events; FinishStartUp() later completes the
 * start-up.
 */
#include "fakes/FakeSocialSdk.h"

#include <utility>

namespace fakes {

void FakeSocialSdk::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) {
  m_onInitComplete = std::move(onInitComplete);
  m_onHideGame = std::move(onHideGame);
}

void FakeSocialSdk::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                const platform::SdkParameters& parameters) {
  events.push_back(AppEvent{name, valueToSum, parameters});
}

void FakeSocialSdk::FinishStartUp() {
  // Set before the callback, so code run from it already sees IsInitialized() as true.
  m_initialized = true;
  if (m_onInitComplete) m_onInitComplete();
}

}  // namespace fakes
