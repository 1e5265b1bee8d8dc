#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace Vantor::Desktop {

// The command line of `casefile`. Parse() refuses unknown flags and bad values
// with std::invalid_argument, whose message says which flag and why; main
// prints it with the usage and exits with code 2.
struct LaunchOptions {
  std::optional<std::filesystem::path> dataDir;
  // --assets-dir; main fills in the game's default before the runtime starts.
  std::optional<std::filesystem::path> assetsDir;
  // Not a flag: the game's name for the window, which main gives.
  std::string windowTitle;
  bool headless = false;
  std::optional<int> autoplay;   // cases the built-in player plays
  bool autoplayLose = false;     // the built-in player plays the defeat path
  bool autoplayStation = false;  // then builds the police station and collects its hour
  std::optional<std::uint64_t> seed;
  std::optional<double> fixedDt;  // seconds per frame
  std::optional<std::uint64_t> maxFrames;
  std::optional<std::filesystem::path> screenshotDir;
  std::optional<std::filesystem::path> recordInput;
  std::optional<std::filesystem::path> replayInput;
  std::optional<std::string> lang;
  bool offline = false;
  bool noAds = false;
  std::int64_t timeOffsetSeconds = 0;
  engine::IVec2 window{540, 960};
  engine::Log::Level logLevel = engine::Log::Level::Info;
  std::optional<double> adsFill;            // probability 0..1 that the simulated network fills a request
  std::uint32_t rasterCacheMegabytes = 32;  // disk room for rasterised pictures; 0 keeps none
  bool help = false;
  bool version = false;  // --version: print the version and quit
  // --check-content [DIR]: validate a content folder and quit, starting
  // nothing. An empty path: the folder the game would load (--assets-dir, else
  // the default).
  std::optional<std::filesystem::path> checkContent;

  // `args` without the program name. Both "--flag value" and "--flag=value".
  static LaunchOptions Parse(std::span<const std::string_view> args);
  static LaunchOptions Parse(int argc, const char* const* argv);
  static std::string Usage();
};

}  // namespace Vantor::Desktop
