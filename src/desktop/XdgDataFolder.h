#pragma once

#include <filesystem>
#include <optional>

#include "platform/IDataFolder.h"

namespace Vantor::Desktop {

// The game's data folder on a desktop: `$XDG_DATA_HOME/casefile`, or
// `~/.local/share/casefile` when XDG_DATA_HOME is unset, or the --data-dir
// folder when one is given. It is created when missing and checked for writing
// by really writing a probe file: a save that cannot be written must stop the
// game at start, not lose the player's progress later.
//
// The constructor throws std::runtime_error naming the folder when it cannot be
// used; the caller reports it and exits with code 2.
class XdgDataFolder : public platform::IDataFolder {
 public:
  explicit XdgDataFolder(std::optional<std::filesystem::path> overrideDir = std::nullopt);

  const std::filesystem::path& Path() const override { return m_path; }

  // Where the folder goes without --data-dir, from the environment.
  static std::filesystem::path DefaultPath();

 private:
  static void Prepare(const std::filesystem::path& path);
  static void CheckWritable(const std::filesystem::path& path);

  std::filesystem::path m_path;
};

}  // namespace Vantor::Desktop
