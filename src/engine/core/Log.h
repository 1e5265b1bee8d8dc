#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// The engine's log, so that no other code includes spdlog. Messages are
// formatted by the caller, plain: "ClassName - message".
class Log {
 public:
  enum class Level { Debug, Info, Warning, Error };

  // To stderr, and appended to `file` when given (its folder is created).
  // Throws std::runtime_error naming the file when it cannot be opened.
  static void Configure(Level level, const std::optional<std::filesystem::path>& file = std::nullopt);
  static void SetLevel(Level level);
  static Level GetLevel();

  // Detail a developer follows a run by (each haptic pulse, each fade); off by default.
  static void Debug(std::string_view message);
  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Flush();

  // "debug", "info", "warning" or "error"; nullopt for anything else.
  static std::optional<Level> ParseLevel(std::string_view name);
};

}  // namespace engine
