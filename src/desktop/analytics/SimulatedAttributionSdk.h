#pragma once

#include <filesystem>
#include <string>

#include "desktop/analytics/JsonLineLog.h"
#include "platform/IAttributionSdk.h"

namespace Vantor::Desktop {

// The install-attribution SDK of the desktop build, logging to
// <data>/analytics/attribution.jsonl. The API key is never written out: the
// log shows only whether one was given.
class SimulatedAttributionSdk : public platform::IAttributionSdk {
 public:
  SimulatedAttributionSdk(const std::filesystem::path& dataDir, const platform::IClock& clock);

  void GetInstance(const std::string& apiKey) override;
  void OptIn(const std::string& parameter) override;
  void Connect() override;
  void SendEvent(const std::string& name) override;
  void SendEvent(const std::string& name, const std::string& value) override;

 private:
  JsonLineLog m_log;
  bool m_hasInstance = false;
};

}  // namespace Vantor::Desktop
