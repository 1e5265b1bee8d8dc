/*
 * Advances a wait for the ads provider, one Step() at a time, and settles a promise with the
 * outcome. Step() returns false while a delay is running and true once finished. Success and a
 * missing provider both go through one more delay, with m_phase remembering which of them is due.
 */
#include "services/ads/ProviderWaitRoutine.h"

#include <utility>

#include "services/ads/IAdsProvider.h"

namespace Orlumi::Services::ExternalServices::Ads {

using Tools::DelayRoutine;
using Tools::PromiseError;

namespace {
constexpr double kPollSeconds = 0.1;
constexpr int kMaxNotReadyPolls = 30;
}  // namespace

ProviderWaitRoutine::ProviderWaitRoutine(std::function<IAdsProvider*()> provider,
                                         std::function<void()> onReady, Tools::Promise<void> result)
    : m_provider(std::move(provider)), m_onReady(std::move(onReady)), m_result(std::move(result)) {}

void ProviderWaitRoutine::Wait() {
  m_wait = std::make_unique<DelayRoutine>(kPollSeconds, DelayRoutine::Clock::Real);
}

bool ProviderWaitRoutine::Step(const platform::IServicesHost& host) {
  while (true) {
    if (m_wait) {
      if (!m_wait->Step(host)) return false;
      m_wait.reset();
      // The outcome was fixed before this last delay, so the provider is not asked again.
      if (m_phase == Phase::Settling || m_phase == Phase::Rejecting) return Finish();
    }
    IAdsProvider* provider = m_provider ? m_provider() : nullptr;
    if (!provider) {
      m_phase = Phase::Rejecting;
      Wait();
      continue;
    }
    m_phase = Phase::Polling;
    if (provider->IsSDKInitialized()) {
      m_phase = Phase::Settling;
      Wait();
      continue;
    }
    // Polls 1 to 30 wait again and the 31st rejects, after about 3 s of waiting (30 times 0.1 s).
    if (++m_notReadyPolls > kMaxNotReadyPolls) {
      if (m_result.IsPending()) m_result.Reject(PromiseError("Provider couldn't be initialized."));
      return true;
    }
    Wait();
  }
}

bool ProviderWaitRoutine::Finish() {
  if (!m_result.IsPending()) return true;
  if (m_phase == Phase::Rejecting) {
    m_result.Reject(PromiseError("No Provider Defined."));
    return true;
  }
  // Called before resolving, so its work is done when the waiters are told.
  if (m_onReady) m_onReady();
  m_result.Resolve();
  return true;
}

}  // namespace Orlumi::Services::ExternalServices::Ads
