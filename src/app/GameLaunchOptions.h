#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Vantor {

// What the game itself takes from the command line (main parses it).
struct GameLaunchOptions {
  // The window's title.
  static constexpr const char* kTitle = "Case File";

  std::filesystem::path assetsDir;  // --assets-dir, else DefaultAssetsDir()
  bool headless = false;
  bool offline = false;
  bool noAds = false;
  std::string lang = "en";
  // --seed: every random draw of the game starts from it.
  std::optional<std::uint64_t> seed;
  // --autoplay N: the built-in player plays N cases; --autoplay-lose: on the defeat path.
  std::optional<int> autoplay;
  bool autoplayLose = false;
  // --autoplay-station: after the cases, build the station and collect its hour.
  bool autoplayStation = false;

  // The one rule for where the content is when --assets-dir does not say:
  // an assets/ (or share/casefile/assets/) folder next to the binary or up to
  // four folders above it, else the source tree's. main hands the result to
  // the desktop runtime too, so fonts, texts and content come from one place.
  static std::filesystem::path DefaultAssetsDir();
};

}  // namespace Vantor
