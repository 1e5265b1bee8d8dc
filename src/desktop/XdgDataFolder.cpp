/*
 * Chooses the data folder, makes its path absolute, creates it and tries a write there, all within
 * the constructor, so a finished object has passed these checks. An override replaces the
 * environment lookup entirely and, unlike XDG_DATA_HOME, may be relative. Prepare creates the
 * folder before CheckWritable puts its probe in it, and a failed step throws with the reason.
 */
#include "desktop/XdgDataFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace Vantor::Desktop {

namespace {

constexpr const char* kAppFolder = "casefile";

[[noreturn]] void Fail(const std::filesystem::path& path, const std::string& reason) {
  throw std::runtime_error("XdgDataFolder - cannot use the data folder \"" + path.string() + "\": " + reason);
}

// A variable set to an empty string counts as unset, so an empty HOME does not yield a relative
// path.
const char* NonEmptyEnv(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0' ? value : nullptr;
}

}  // namespace

XdgDataFolder::XdgDataFolder(std::optional<std::filesystem::path> overrideDir) {
  std::filesystem::path chosen = overrideDir ? *overrideDir : DefaultPath();
  if (chosen.empty()) Fail(chosen, "the folder name is empty");
  std::error_code error;
  // Normalising works on the text alone and follows no links: "a/../b" becomes "b" under the
  // current folder.
  m_path = std::filesystem::absolute(chosen, error).lexically_normal();
  if (error) Fail(chosen, error.message());
  Prepare(m_path);
}

std::filesystem::path XdgDataFolder::DefaultPath() {
  // The XDG base-directory rules ignore a relative XDG_DATA_HOME.
  if (const char* xdg = NonEmptyEnv("XDG_DATA_HOME");
      xdg != nullptr && std::filesystem::path(xdg).is_absolute()) {
    return std::filesystem::path(xdg) / kAppFolder;
  }
  const char* home = NonEmptyEnv("HOME");
  if (home == nullptr) {
    throw std::runtime_error(
        "XdgDataFolder - cannot find a data folder: neither XDG_DATA_HOME nor HOME is set (use --data-dir)");
  }
  return std::filesystem::path(home) / ".local" / "share" / kAppFolder;
}

void XdgDataFolder::Prepare(const std::filesystem::path& path) {
  std::error_code error;
  // A folder that already exists is not an error here.
  std::filesystem::create_directories(path, error);
  if (error) Fail(path, error.message());
  if (!std::filesystem::is_directory(path, error)) Fail(path, "it exists but is not a folder");
  CheckWritable(path);
}

void XdgDataFolder::CheckWritable(const std::filesystem::path& path) {
  // Permission bits lie (root, read-only mounts, full disks): write for real.
  const auto probe = path / (".write-probe-" + std::to_string(::getpid()));
  {
    std::ofstream out(probe, std::ios::binary | std::ios::trunc);
    out << "probe";
    // Closing flushes the buffer, so a full disk shows in the stream state before it is tested.
    out.close();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(probe, ignored);
      Fail(path, "it is not writable");
    }
  }
  std::error_code error;
  std::filesystem::remove(probe, error);
  if (error) Fail(path, "a file written there cannot be removed: " + error.message());
}

}  // namespace Vantor::Desktop
