#pragma once

#include <filesystem>
#include <string>

namespace Vantor {

// What the game itself takes from the command line (main parses it).
struct GameLaunchOptions {
  std::filesystem::path assetsDir = DefaultAssetsDir();
  bool headless = false;
  bool offline = false;
  bool noAds = false;
  std::string lang = "en";

  // Installed next to the binary, or the source tree's when run from a build
  // folder inside it; "assets" in the working folder otherwise.
  static std::filesystem::path DefaultAssetsDir();
};

}  // namespace Vantor
