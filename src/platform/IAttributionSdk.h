#pragma once

#include <string>

namespace platform {

// The install-attribution SDK: installs, application starts and plain events.
class IAttributionSdk {
 public:
  virtual ~IAttributionSdk() = default;
  // Binds the SDK to the application's API key (a setting, never in code).
  virtual void GetInstance(const std::string& apiKey) = 0;
  // Allows the SDK to collect one device parameter ("ip_address", "timezone", ...).
  virtual void OptIn(const std::string& parameter) = 0;
  // Opens (or reopens, after a pause) the session with the service.
  virtual void Connect() = 0;
  virtual void SendEvent(const std::string& name) = 0;
  virtual void SendEvent(const std::string& name, const std::string& value) = 0;
};

}  // namespace platform
