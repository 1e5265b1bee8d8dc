/*
 * Records each attribution call as a log line and keeps only one flag between calls, which tells
 * whether the latest GetInstance had a key.
 */
#include "desktop/analytics/SimulatedAttributionSdk.h"

namespace Vantor::Desktop {

SimulatedAttributionSdk::SimulatedAttributionSdk(const std::filesystem::path& dataDir,
                                                 const platform::IClock& clock)
    : m_log(dataDir / "analytics" / "attribution.jsonl", clock) {}

void SimulatedAttributionSdk::GetInstance(const std::string& apiKey) {
  // An empty key clears the flag again, even after an earlier call with a key.
  m_hasInstance = !apiKey.empty();
  m_log.Append("GetInstance", {{"apiKeySet", m_hasInstance}});
}

void SimulatedAttributionSdk::OptIn(const std::string& parameter) {
  m_log.Append("OptIn", {{"parameter", parameter}});
}

// Connect is logged even without an instance; the flag shows in the log whether GetInstance came
// first with a key.
void SimulatedAttributionSdk::Connect() { m_log.Append("Connect", {{"instance", m_hasInstance}}); }

void SimulatedAttributionSdk::SendEvent(const std::string& name) {
  m_log.Append("SendEvent", {{"name", name}});
}

void SimulatedAttributionSdk::SendEvent(const std::string& name, const std::string& value) {
  m_log.Append("SendEvent", {{"name", name}, {"value", value}});
}

}  // namespace Vantor::Desktop
