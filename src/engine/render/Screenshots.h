#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Renderer2D;

// Saves rendered frames as PNG files when the game asks (every screen opening,
// each minigame's start and end) and a folder was given (`--screenshot-dir`).
// A request is served at the end of that frame's rendering, as
// "<dir>/<NNNN>-<name>.png", numbered from 0000 in each folder given.
class Screenshots {
 public:
  // Empty switches screenshots off (the default).
  static void SetDirectory(std::filesystem::path directory);
  static const std::filesystem::path& Directory();
  static bool Enabled() { return !Directory().empty(); }

  // Does nothing without a directory.
  static void Request(std::string_view name);
  // Saves the pending requests from what `renderer` shows; returns the files written.
  static std::vector<std::filesystem::path> Flush(Renderer2D& renderer);
  static std::size_t PendingCount();

  // Names become file names: anything but letters, digits, '-', '_' and '.' turns into '_'.
  static std::string SafeName(std::string_view name);
};

}  // namespace engine
