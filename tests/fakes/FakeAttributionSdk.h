#pragma once

#include <string>
#include <vector>

#include "platform/IAttributionSdk.h"

namespace fakes {

// Writes each call down as one line: "instance KEY", "opt in timezone",
// "connect", "event name", "event name 2.5".
class FakeAttributionSdk : public platform::IAttributionSdk {
 public:
  std::vector<std::string> calls;

  void GetInstance(const std::string& apiKey) override { calls.push_back("instance " + apiKey); }
  void OptIn(const std::string& parameter) override { calls.push_back("opt in " + parameter); }
  void Connect() override { calls.push_back("connect"); }
  void SendEvent(const std::string& name) override { calls.push_back("event " + name); }
  void SendEvent(const std::string& name, const std::string& value) override {
    calls.push_back("event " + name + " " + value);
  }
};

}  // namespace fakes
