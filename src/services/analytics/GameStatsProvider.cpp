/*
 * Translates a named event with loose parameters into one of three typed SDK calls, picked by
 * comparing the key in turn with the start, end, earned and spent names. Text and Number read a
 * parameter by name and turn an absent one into an empty string or no number, so each branch
 * supplies its own numeric default. An unmatched key falls through to the design event.
 */
#include "services/analytics/GameStatsProvider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "services/analytics/CommonEventName.h"
#include "services/core/ServicesHost.h"

namespace Orlumi::Services::ExternalServices::Analytics {
namespace {

using Sdk = platform::IGameStatsSdk;

std::string Text(const AnalyticsParameters& parameters, const std::string& name) {
  const auto* value = parameters.Find(name);
  return value ? AnalyticsParameters::ToText(*value) : std::string();
}

std::optional<double> Number(const AnalyticsParameters& parameters, const std::string& name) {
  const auto* value = parameters.Find(name);
  return value ? AnalyticsParameters::ToNumber(*value) : std::nullopt;
}

// Missing, NaN and infinite scores become 0. The rest is clamped before the cast, since converting
// a value outside the target range is not defined: with a 32-bit int, 3e9 gives 2147483647, while
// 12.5 rounds away from zero to 13.
int ToScore(std::optional<double> number) {
  if (!number || !std::isfinite(*number)) return 0;
  const double clamped = std::clamp(*number, static_cast<double>(std::numeric_limits<int>::min()),
                                    static_cast<double>(std::numeric_limits<int>::max()));
  return static_cast<int>(std::lround(clamped));
}

}  // namespace

GameStatsProvider::GameStatsProvider(platform::IGameStatsSdk& sdk) : m_sdk(sdk) {}

void GameStatsProvider::Init() {
  if (auto* host = Tools::ServicesHost::Get())
    m_object = host->CreatePersistentObject("GameAnalytics", false, nullptr);
  m_sdk.Initialize();
}

void GameStatsProvider::SendEvent(const std::string& key, const AnalyticsParameters& parameters) {
  const std::string first = Text(parameters, "progression01");
  const std::string second = Text(parameters, "progression02");
  if (key == CommonEventName::StartGame.Name()) {
    m_sdk.AddProgressionEvent(Sdk::ProgressionStatus::Start, first, second, 0);
    return;
  }
  if (key == CommonEventName::EndGame.Name()) {
    const auto* status = parameters.Find("status");
    // Just the exact text "fail" counts as a failure; a missing status or another text is reported
    // as Complete.
    const bool failed = status && AnalyticsParameters::ToText(*status) == "fail";
    m_sdk.AddProgressionEvent(failed ? Sdk::ProgressionStatus::Fail : Sdk::ProgressionStatus::Complete, first,
                              second, ToScore(Number(parameters, "score")));
    return;
  }
  const bool earned = key == CommonEventName::EarnedResources.Name();
  if (earned || key == CommonEventName::SpentResources.Name()) {
    m_sdk.AddResourceEvent(earned ? Sdk::ResourceFlow::Source : Sdk::ResourceFlow::Sink,
                           Text(parameters, "name"),
                           static_cast<float>(Number(parameters, "amount").value_or(0.0)),
                           Text(parameters, "itemType"), Text(parameters, "itemId"));
    return;
  }
  // Without a numeric "value" the event counts as 1, whereas a missing resource amount above
  // counts as 0.
  m_sdk.AddDesignEvent(key, static_cast<float>(Number(parameters, "value").value_or(1.0)));
}

}  // namespace Orlumi::Services::ExternalServices::Analytics
