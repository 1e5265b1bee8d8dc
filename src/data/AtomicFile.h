#pragma once

#include <filesystem>
#include <string_view>

namespace Vantor {

// Replaces a file so that a crash at any moment leaves either the old content
// or the new one: write beside it, flush, fsync, rename over it, fsync the folder.
class AtomicFile {
 public:
  // False, with the reason logged, when any step failed; the old file is then intact.
  static bool Write(const std::filesystem::path& file, std::string_view bytes);
  // A plain fsync of the same bytes to a scratch file: the floor a durable save cannot beat.
  static bool WriteAndSyncOnly(const std::filesystem::path& file, std::string_view bytes);
};

}  // namespace Vantor
