/*
 * Writes bytes to disk so that they last, using POSIX calls. Write fills and syncs a ".tmp" file
 * beside the target, renames it over the target and then syncs the folder. A step that fails logs
 * its reason and returns false.
 */
#include "data/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace Vantor {

namespace {

// Reads errno, so no other call that may change it can come between the failed step and this one.
bool Fail(const char* step, const std::filesystem::path& file) {
  engine::Log::Error(std::string("AtomicFile - ") + step + " failed for " + file.string() + ": " +
                     std::strerror(errno));
  return false;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // One call may take only part of the bytes: if 4 of 10 are written, the loop goes round with
    // the last 6.
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool WriteSynced(const std::filesystem::path& file, std::string_view bytes) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Fail("open", file);
  if (!WriteAll(fd, bytes)) {
    // close may overwrite errno, which Fail still has to report.
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return Fail("write", file);
  }
  if (::fsync(fd) != 0) {
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return Fail("fsync", file);
  }
  if (::close(fd) != 0) return Fail("close", file);
  return true;
}

bool SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Fail("open folder", folder);
  const bool ok = ::fsync(fd) == 0;
  const int saved = errno;
  ::close(fd);
  errno = saved;
  return ok || Fail("fsync folder", folder);
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::path aside = file;
  aside += ".tmp";
  if (!WriteSynced(aside, bytes)) {
    ::unlink(aside.c_str());
    return false;
  }
  // The temporary file shares the target's folder, and so its file system, which rename needs to
  // replace a file in one step.
  if (::rename(aside.c_str(), file.c_str()) != 0) {
    Fail("rename", file);
    ::unlink(aside.c_str());
    return false;
  }
  // The new name is an entry in the folder, so the folder needs its own fsync.
  return SyncFolder(file.parent_path());
}

bool AtomicFile::WriteAndSyncOnly(const std::filesystem::path& file, std::string_view bytes) {
  return WriteSynced(file, bytes);
}

}  // namespace Vantor
