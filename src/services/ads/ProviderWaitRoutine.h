#pragma once

#include <functional>
#include <memory>

#include "services/core/ARoutine.h"
#include "services/core/DelayRoutine.h"
#include "services/core/Promise.h"

namespace Orlumi::Services::ExternalServices::Ads {

class IAdsProvider;

// Polls the ads provider every 0.1 s of real time until its SDK reports
// itself started, then waits 0.1 s more and resolves; gives up after more
// than 30 polls that found it not ready.
class ProviderWaitRoutine : public Tools::ARoutine {
 public:
  // `provider` answers the provider to poll, or null when there is none (or the center is gone).
  ProviderWaitRoutine(std::function<IAdsProvider*()> provider, std::function<void()> onReady,
                      Tools::Promise<void> result);

  bool Step(const platform::IServicesHost& host) override;

 private:
  enum class Phase { Start, Polling, Settling, Rejecting };

  void Wait();
  bool Finish();

  std::function<IAdsProvider*()> m_provider;
  std::function<void()> m_onReady;
  Tools::Promise<void> m_result;
  Phase m_phase = Phase::Start;
  int m_notReadyPolls = 0;
  std::unique_ptr<Tools::DelayRoutine> m_wait;
};

}  // namespace Orlumi::Services::ExternalServices::Ads
