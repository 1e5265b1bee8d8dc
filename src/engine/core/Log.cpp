/*
 * Routes the engine's log lines through one shared spdlog logger, which starts on stderr at Info
 * level. Configure builds a new logger, with an optional file sink next to stderr, and swaps it
 * in; later calls pick it up because they fetch the logger through Logger() each time. g_level
 * keeps the engine's own copy of the level, which GetLevel returns and each new logger starts
 * with.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

namespace {

spdlog::level::level_enum ToSpdlog(Log::Level level) {
  switch (level) {
    case Log::Level::Debug:
      return spdlog::level::debug;
    case Log::Level::Info:
      return spdlog::level::info;
    case Log::Level::Warning:
      return spdlog::level::warn;
    case Log::Level::Error:
      return spdlog::level::err;
  }
  return spdlog::level::info;
}

Log::Level g_level = Log::Level::Info;

std::shared_ptr<spdlog::logger> MakeLogger(std::vector<spdlog::sink_ptr> sinks) {
  auto logger = std::make_shared<spdlog::logger>("casefile", sinks.begin(), sinks.end());
  logger->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
  logger->set_level(ToSpdlog(g_level));
  // Every line reaches the file at once: a run that is killed or crashes
  // leaves the same lines in logs/casefile.log as it showed on stderr.
  logger->flush_on(spdlog::level::trace);
  return logger;
}

std::shared_ptr<spdlog::logger>& Logger() {
  static std::shared_ptr<spdlog::logger> logger =
      MakeLogger({std::make_shared<spdlog::sinks::stderr_sink_mt>()});
  return logger;
}

}  // namespace

void Log::Configure(Level level, const std::optional<std::filesystem::path>& file) {
  g_level = level;
  std::vector<spdlog::sink_ptr> sinks{std::make_shared<spdlog::sinks::stderr_sink_mt>()};
  if (file) {
    std::error_code error;
    // An error from creating the folder is not reported here; it is left to show up when the file
    // is opened below.
    if (file->has_parent_path()) std::filesystem::create_directories(file->parent_path(), error);
    try {
      // The false means append: lines already in the file are kept.
      sinks.push_back(std::make_shared<spdlog::sinks::basic_file_sink_mt>(file->string(), false));
    } catch (const spdlog::spdlog_ex& ex) {
      throw std::runtime_error("cannot open the log file " + file->string() + ": " + ex.what());
    }
  }
  Logger()->flush();
  Logger() = MakeLogger(std::move(sinks));
  // Engine code that logs through spdlog's free functions lands in the same
  // sinks, at the same level, as everything else.
  spdlog::set_default_logger(Logger());
}

void Log::SetLevel(Level level) {
  g_level = level;
  // After Configure this is also spdlog's default logger, so its free functions follow the change.
  Logger()->set_level(ToSpdlog(level));
}

Log::Level Log::GetLevel() { return g_level; }

// The message goes in as an argument, not as the format string, so braces in it are printed as
// they are.
void Log::Debug(std::string_view message) { Logger()->debug("{}", message); }
void Log::Info(std::string_view message) { Logger()->info("{}", message); }
void Log::Warning(std::string_view message) { Logger()->warn("{}", message); }
void Log::Error(std::string_view message) { Logger()->error("{}", message); }
void Log::Flush() { Logger()->flush(); }

// Matches the exact lower-case names: "warning" is accepted, while "Warning" and "warn" give
// nullopt.
std::optional<Log::Level> Log::ParseLevel(std::string_view name) {
  if (name == "debug") return Level::Debug;
  if (name == "info") return Level::Info;
  if (name == "warning") return Level::Warning;
  if (name == "error") return Level::Error;
  return std::nullopt;
}

}  // namespace engine
