/*
 * Translates game statistics calls into named JSON arguments and passes them to the log, which
 * adds the time and writes the line.
 */
#include "desktop/analytics/SimulatedGameStatsSdk.h"

namespace Vantor::Desktop {

using Json = nlohmann::ordered_json;

SimulatedGameStatsSdk::SimulatedGameStatsSdk(const std::filesystem::path& dataDir,
                                             const platform::IClock& clock)
    : m_log(dataDir / "analytics" / "game_stats.jsonl", clock) {}

void SimulatedGameStatsSdk::Initialize() { m_log.Append("Initialize"); }

void SimulatedGameStatsSdk::AddProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                                const std::string& progression02, int score) {
  // A status other than Start or Fail is written as "Complete".
  const char* name = status == ProgressionStatus::Start  ? "Start"
                     : status == ProgressionStatus::Fail ? "Fail"
                                                         : "Complete";
  Json arguments = {{"status", name}, {"progression01", progression01}};
  // An empty second level is left out, so a reader must treat the key as optional. The ordered
  // JSON type keeps keys in insertion order, with score last.
  if (!progression02.empty()) arguments["progression02"] = progression02;
  arguments["score"] = score;
  m_log.Append("AddProgressionEvent", arguments);
}

void SimulatedGameStatsSdk::AddResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                             const std::string& itemType, const std::string& itemId) {
  m_log.Append("AddResourceEvent", {{"flow", flow == ResourceFlow::Source ? "Source" : "Sink"},
                                    {"currency", currency},
                                    {"amount", amount},
                                    {"itemType", itemType},
                                    {"itemId", itemId}});
}

// The float is stored as a double, so 0.1f appears as 0.10000000149011612; NaN and infinity are
// written as null.
void SimulatedGameStatsSdk::AddDesignEvent(const std::string& eventName, float value) {
  m_log.Append("AddDesignEvent", {{"eventName", eventName}, {"value", value}});
}

}  // namespace Vantor::Desktop
