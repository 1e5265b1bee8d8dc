/*
 * Passes a line on to the engine log call of the same level; a level outside the three cases is
 * written as Info, not dropped.
 */
#include "desktop/EngineLogSink.h"

#include "engine/core/Log.h"

namespace Vantor::Desktop {

void EngineLogSink::Write(platform::LogLevel level, std::string_view line) {
  switch (level) {
    case platform::LogLevel::Info:
      engine::Log::Info(line);
      return;
    case platform::LogLevel::Warning:
      engine::Log::Warning(line);
      return;
    case platform::LogLevel::Error:
      engine::Log::Error(line);
      return;
  }
  engine::Log::Info(line);
}

}  // namespace Vantor::Desktop
