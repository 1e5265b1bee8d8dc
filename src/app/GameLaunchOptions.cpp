#include "app/GameLaunchOptions.h"

#include <system_error>

#ifndef CASEFILE_SOURCE_ASSETS_DIR
#define CASEFILE_SOURCE_ASSETS_DIR "assets"
#endif

namespace Vantor {

namespace {

// A content folder is one the game can start from: it has the tuning file.
bool IsAssetsFolder(const std::filesystem::path& dir) {
  std::error_code error;
  return std::filesystem::is_regular_file(dir / "config" / "game_config.json", error);
}

}  // namespace

std::filesystem::path GameLaunchOptions::DefaultAssetsDir() {
  std::error_code error;
  std::filesystem::path dir = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  for (int up = 0; !error && up < 4 && !dir.empty(); ++up, dir = dir.parent_path()) {
    if (IsAssetsFolder(dir / "assets")) return dir / "assets";
    if (IsAssetsFolder(dir / "share" / "casefile" / "assets")) return dir / "share" / "casefile" / "assets";
    if (dir == dir.parent_path()) break;
  }
  return CASEFILE_SOURCE_ASSETS_DIR;
}

}  // namespace Vantor
