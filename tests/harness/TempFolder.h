#pragma once

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace harness {

// A fresh folder under the system temp folder, removed with everything in it.
// Its name is unique (mkdtemp), so two runs of the suite on one machine, or
// two tests in one run, never share files.
class TempFolder {
 public:
  // `prefix` only helps a person find the folder of a test that was killed.
  explicit TempFolder(const std::string& prefix = "casefile-test") {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) {
      throw std::runtime_error("TempFolder - cannot create " + pattern + ": " + std::strerror(errno));
    }
    m_path = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(m_path, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return m_path; }

 private:
  std::filesystem::path m_path;
};

}  // namespace harness
