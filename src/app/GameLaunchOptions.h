#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Vantor {

// The command line the game itself reads. Unknown flags are left to other
// readers (the engine's own ones), so several can share one command line.
struct GameLaunchOptions {
  std::optional<std::filesystem::path> dataDir;
  std::filesystem::path assetsDir;
  bool headless = false;
  std::optional<std::uint64_t> maxFrames;
  std::optional<double> fixedDeltaTime;
  std::int64_t timeOffsetSeconds = 0;
  bool offline = false;
  bool noAds = false;
  std::string lang = "en";

  // Throws std::invalid_argument for a flag with a missing or bad value.
  static GameLaunchOptions Parse(const std::vector<std::string>& arguments);
  // The source tree's assets/ when nothing else is given.
  static std::filesystem::path DefaultAssetsDir();
};

}  // namespace Vantor
