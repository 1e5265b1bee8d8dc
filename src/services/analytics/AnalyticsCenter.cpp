/*
 * Keeps the registered provider factories and the one current center, and turns each event into a
 * separate delivery routine per matching provider. Factories are run when a center is built, by
 * Init or by the first event, so one registered later takes effect at the next Init. The shorter
 * SendEvent forms all end in the one that takes a value and parameters, which queues the routines
 * on the main-thread executor.
 */
#include "services/analytics/AnalyticsCenter.h"

#include <stdexcept>
#include <utility>

#include "services/analytics/ProviderDeliveryRoutine.h"
#include "services/core/Log.h"
#include "services/core/MainThreadExecutor.h"
#include "services/data/UserDataInfos.h"

namespace Orlumi::Services::ExternalServices::Analytics {
namespace {

// A function-local static exists from its first use on, so registering works even while other
// static objects are still being set up.
std::vector<AnalyticsCenter::ProviderFactory>& Registrations() {
  static std::vector<AnalyticsCenter::ProviderFactory> factories;
  return factories;
}

std::unique_ptr<AnalyticsCenter>& Current() {
  static std::unique_ptr<AnalyticsCenter> instance;
  return instance;
}

}  // namespace

void AnalyticsCenter::RegisterProvider(ProviderFactory factory) {
  if (!factory) throw std::invalid_argument("factory");
  Registrations().push_back(std::move(factory));
}

void AnalyticsCenter::ClearProviderRegistrations() { Registrations().clear(); }

void AnalyticsCenter::Init() {
  // Built aside first: a failed creation leaves no half-made center behind.
  auto created = Create();
  Current() = std::move(created);
  // Providers start after the center is current, so an event sent from a provider's Init finds
  // this center through EnsureInstance instead of building another.
  for (auto& [flag, provider] : Current()->m_providers) provider->Init();
}

// The pointer is not owning and dangles after the next Init or Reset.
AnalyticsCenter* AnalyticsCenter::Instance() { return Current().get(); }

void AnalyticsCenter::Reset() { Current().reset(); }

std::unique_ptr<AnalyticsCenter> AnalyticsCenter::Create() {
  MetaGame::UserDataInfos::Instance();
  std::unique_ptr<AnalyticsCenter> center(new AnalyticsCenter());
  for (const auto& factory : Registrations()) {
    auto provider = factory();
    // A factory may return null to leave its provider out of this center.
    if (!provider) continue;
    const PROVIDERS flag = provider->Provider();
    // Flags must be unique because FindProvider returns the first provider with an equal flag,
    // which would hide a second one.
    if (center->FindProvider(flag)) {
      throw std::logic_error("AnalyticsCenter - Two providers share the flag " +
                             std::to_string(static_cast<std::uint32_t>(flag)));
    }
    center->m_providers.emplace_back(flag, std::move(provider));
  }
  return center;
}

AnalyticsCenter& AnalyticsCenter::EnsureInstance() {
  if (!Current()) Init();
  return *Current();
}

void AnalyticsCenter::SendEvent(const std::string& key, PROVIDERS providersMask) {
  SendEvent(key, 1.0f, AnalyticsParameters{}, providersMask);
}

void AnalyticsCenter::SendEvent(const std::string& key, float value, PROVIDERS providersMask) {
  SendEvent(key, value, AnalyticsParameters{}, providersMask);
}

void AnalyticsCenter::SendEvent(const std::string& key, AnalyticsParameters parameters,
                                PROVIDERS providersMask) {
  SendEvent(key, 1.0f, std::move(parameters), providersMask);
}

void AnalyticsCenter::SendEvent(const std::string& key, float value, AnalyticsParameters parameters,
                                PROVIDERS providersMask) {
  parameters.Set("value", value);
  AnalyticsCenter& center = EnsureInstance();
  for (const auto& [flag, provider] : center.m_providers) {
    if (!SharesBits(flag, providersMask)) continue;
    // The parameters are not moved, since the next matching provider needs them too. The routine
    // gets the flag and no provider pointer, because Init or Reset may destroy this center's
    // providers.
    Tools::MainThreadExecutor::ExecuteRoutine(
        std::make_unique<ProviderDeliveryRoutine>(key, parameters, flag));
  }
}

void AnalyticsCenter::SendShowPage(const std::string& page) {
  SendEvent("SHOW_PAGE", 1.0f, AnalyticsParameters{{"Page", page}}, kGameEventsMask);
}

// Matches the whole flag, unlike SendEvent, where one shared bit is enough.
IAnalyticsProvider* AnalyticsCenter::FindProvider(PROVIDERS flag) const {
  for (const auto& [providerFlag, provider] : m_providers) {
    if (providerFlag == flag) return provider.get();
  }
  return nullptr;
}

}  // namespace Orlumi::Services::ExternalServices::Analytics
