#pragma once

#include <string_view>

namespace platform {

enum class LogLevel { Info, Warning, Error };

// Where the services library's log lines go. The desktop build forwards them to
// the engine's logger; tests capture them.
class ILogSink {
 public:
  virtual ~ILogSink() = default;
  virtual void Write(LogLevel level, std::string_view line) = 0;
};

}  // namespace platform
