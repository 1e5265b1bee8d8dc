#pragma once

#include <string_view>

#include "platform/ILogSink.h"

namespace Vantor::Desktop {

// Sends the services library's log lines to the engine's log, so they reach
// <data>/logs/casefile.log with the game's own.
class EngineLogSink : public platform::ILogSink {
 public:
  void Write(platform::LogLevel level, std::string_view line) override;
};

}  // namespace Vantor::Desktop
