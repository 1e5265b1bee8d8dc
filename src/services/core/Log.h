#pragma once

#include <string_view>

#include "platform/ILogSink.h"

namespace Orlumi::Tools {

// The services library's log. Lines read "ClassName - message"; the host routes
// them to its own logger with SetSink. Without a sink they go to stderr. Safe
// from any thread (SDK callbacks log too).
class Log {
 public:
  static void Info(std::string_view line);
  static void Warning(std::string_view line);
  static void Error(std::string_view line);
  static void Write(platform::LogLevel level, std::string_view line);

  // Non-owning; null restores stderr. The sink must outlive its use.
  static void SetSink(platform::ILogSink* sink);
};

}  // namespace Orlumi::Tools
