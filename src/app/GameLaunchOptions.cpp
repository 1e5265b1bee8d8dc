#include "app/GameLaunchOptions.h"

#include <system_error>

namespace Vantor {

std::filesystem::path GameLaunchOptions::DefaultAssetsDir() {
  // Installed next to the binary, or the source tree's when run from a build
  // folder inside it.
  const auto isAssets = [](const std::filesystem::path& dir) {
    std::error_code error;
    return std::filesystem::is_regular_file(dir / "config" / "game_config.json", error);
  };
  std::error_code error;
  std::filesystem::path dir = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  for (int up = 0; !error && up < 4 && !dir.empty(); ++up, dir = dir.parent_path()) {
    if (isAssets(dir / "assets")) return dir / "assets";
    if (dir == dir.parent_path()) break;
  }
  return "assets";
}

}  // namespace Vantor
