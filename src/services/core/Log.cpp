/*
 * Sends each line to the current sink, or to stderr when there is none, with one mutex guarding
 * both the sink pointer and the writing. The mutex and pointer are function-level statics, created
 * on first use, so logging works during static initialisation too.
 */
#include "services/core/Log.h"

#include <iostream>
#include <mutex>

namespace Orlumi::Tools {
namespace {

std::mutex& SinkMutex() {
  static std::mutex mutex;
  return mutex;
}

platform::ILogSink*& CurrentSink() {
  static platform::ILogSink* sink = nullptr;
  return sink;
}

const char* LevelName(platform::LogLevel level) {
  switch (level) {
    case platform::LogLevel::Info:
      return "info";
    case platform::LogLevel::Warning:
      return "warning";
    case platform::LogLevel::Error:
      return "error";
  }
  return "info";
}

}  // namespace

void Log::Info(std::string_view line) { Write(platform::LogLevel::Info, line); }
void Log::Warning(std::string_view line) { Write(platform::LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(platform::LogLevel::Error, line); }

void Log::Write(platform::LogLevel level, std::string_view line) {
  // Held while the sink writes, so lines do not interleave. A sink must not call Log from its
  // Write, as this mutex is not recursive.
  std::lock_guard lock(SinkMutex());
  if (auto* sink = CurrentSink()) {
    sink->Write(level, line);
    return;
  }
  std::cerr << "[" << LevelName(level) << "] " << line << '\n';
}

void Log::SetSink(platform::ILogSink* sink) {
  std::lock_guard lock(SinkMutex());
  CurrentSink() = sink;
}

}  // namespace Orlumi::Tools
