#pragma once

#include <filesystem>

namespace platform {

// The application's persistent, writable folder (save file, preferences,
// analytics logs, caches). It exists once an implementation is constructed.
class IDataFolder {
 public:
  virtual ~IDataFolder() = default;
  virtual const std::filesystem::path& Path() const = 0;
};

}  // namespace platform
