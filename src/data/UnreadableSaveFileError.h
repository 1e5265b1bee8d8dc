#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace Vantor {

// The save file is there but cannot be read (no permission, an I/O error, a
// folder in its place). Unlike a damaged file it may hold the player's good
// progress, so it is neither moved aside nor written over: the game stops and
// says which file to fix.
class UnreadableSaveFileError : public std::runtime_error {
 public:
  UnreadableSaveFileError(const std::filesystem::path& file, const std::string& reason)
      : std::runtime_error("cannot read the save file " + file.string() + ": " + reason +
                           "; it was left untouched: make it readable or move it away, then start again"),
        m_file(file) {}

  const std::filesystem::path& File() const { return m_file; }

 private:
  std::filesystem::path m_file;
};

}  // namespace Vantor
