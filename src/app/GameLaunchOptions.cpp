#include "app/GameLaunchOptions.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace Vantor {

namespace {

const std::string& ValueOf(const std::vector<std::string>& args, std::size_t& i) {
  if (i + 1 >= args.size()) throw std::invalid_argument(args[i] + " needs a value");
  return args[++i];
}

template <typename T>
T Number(const std::string& flag, const std::string& text) {
  errno = 0;
  char* end = nullptr;
  T value{};
  if constexpr (std::is_floating_point_v<T>) {
    value = static_cast<T>(std::strtod(text.c_str(), &end));
  } else if constexpr (std::is_unsigned_v<T>) {
    if (!text.empty() && text[0] == '-') throw std::invalid_argument(flag + ": not a count: " + text);
    value = static_cast<T>(std::strtoull(text.c_str(), &end, 10));
  } else {
    value = static_cast<T>(std::strtoll(text.c_str(), &end, 10));
  }
  if (text.empty() || end == nullptr || *end != '\0' || errno == ERANGE) {
    throw std::invalid_argument(flag + ": not a number: " + text);
  }
  return value;
}

}  // namespace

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

GameLaunchOptions GameLaunchOptions::Parse(const std::vector<std::string>& args) {
  GameLaunchOptions options;
  options.assetsDir = DefaultAssetsDir();
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (flag == "--data-dir") {
      options.dataDir = ValueOf(args, i);
    } else if (flag == "--assets-dir") {
      options.assetsDir = ValueOf(args, i);
    } else if (flag == "--headless") {
      options.headless = true;
    } else if (flag == "--max-frames") {
      options.maxFrames = Number<std::uint64_t>(flag, ValueOf(args, i));
    } else if (flag == "--fixed-dt") {
      const double dt = Number<double>(flag, ValueOf(args, i));
      if (!(dt > 0.0)) throw std::invalid_argument("--fixed-dt must be above 0");
      options.fixedDeltaTime = dt;
    } else if (flag == "--time-offset") {
      options.timeOffsetSeconds = Number<std::int64_t>(flag, ValueOf(args, i));
    } else if (flag == "--offline") {
      options.offline = true;
    } else if (flag == "--no-ads") {
      options.noAds = true;
    } else if (flag == "--lang") {
      options.lang = ValueOf(args, i);
    }
  }
  return options;
}

}  // namespace Vantor
