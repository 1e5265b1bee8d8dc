/*
 * Checks how the data folder is chosen from the environment, created when missing, and refused
 * when it cannot be used. ScopedEnv changes variables for one scope, so tests can nest settings
 * and have them undone in reverse order. The process environment is shared, so tests that change
 * it must not run at the same time in one process.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "harness/TempFolder.h"
#include "desktop/XdgDataFolder.h"

using Vantor::Desktop::XdgDataFolder;

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : m_name(name) {
    // Copies the old value, as the pointer from getenv may become invalid once the variable is
    // changed.
    if (const char* old = std::getenv(name)) m_old = old;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (m_old) {
      setenv(m_name, m_old->c_str(), 1);
    } else {
      unsetenv(m_name);
    }
  }

 private:
  // Only the pointer is kept, so the name has to outlive the object. The tests pass string
  // literals.
  const char* m_name;
  std::optional<std::string> m_old;
};

// The message has to contain the path, so that a user can tell which folder was refused.
void ExpectUnusable(const std::filesystem::path& path) {
  try {
    XdgDataFolder folder(path);
    FAIL() << "expected an error for " << path;
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
  }
}

}  // namespace

TEST(XdgDataFolder, DefaultFollowsXdgDataHomeThenHome) {
  harness::TempFolder temp;
  ScopedEnv home("HOME", (temp.Path() / "home").c_str());
  {
    ScopedEnv xdg("XDG_DATA_HOME", (temp.Path() / "xdg").c_str());
    EXPECT_EQ(XdgDataFolder::DefaultPath(), temp.Path() / "xdg" / "casefile");
  }
  // Unset, empty and relative values all fall back to HOME. The cast gives the list a single
  // element type, which a bare nullptr would prevent.
  for (const char* ignored : {static_cast<const char*>(nullptr), "", "relative/share"}) {
    ScopedEnv xdg("XDG_DATA_HOME", ignored);
    EXPECT_EQ(XdgDataFolder::DefaultPath(), temp.Path() / "home" / ".local" / "share" / "casefile");
  }
  ScopedEnv xdg("XDG_DATA_HOME", nullptr);
  ScopedEnv noHome("HOME", nullptr);
  EXPECT_THROW(XdgDataFolder::DefaultPath(), std::runtime_error);
}

TEST(XdgDataFolder, CreatesMissingFoldersAndLeavesNoProbeBehind) {
  harness::TempFolder temp;
  {
    ScopedEnv xdg("XDG_DATA_HOME", (temp.Path() / "deep" / "share").c_str());
    XdgDataFolder folder;
    EXPECT_EQ(folder.Path(), temp.Path() / "deep" / "share" / "casefile");
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path()));
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
  }
  XdgDataFolder overridden(temp.Path() / "a" / ".." / "b");
  EXPECT_EQ(overridden.Path(), temp.Path() / "b");
  EXPECT_TRUE(std::filesystem::is_directory(temp.Path() / "b"));
}

TEST(XdgDataFolder, UnusableFoldersAreRefusedByName) {
  harness::TempFolder temp;
  const auto file = temp.Path() / "save-is-a-file";
  std::ofstream(file) << "x";
  ExpectUnusable(file);
  ExpectUnusable(file / "below");
  // The remaining checks depend on permission bits, which do not stop root.
  if (geteuid() == 0) GTEST_SKIP() << "root writes through permission bits";
  const auto locked = temp.Path() / "locked";
  std::filesystem::create_directory(locked);
  // The folder can be listed and entered but not written to.
  std::filesystem::permissions(locked,
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  ExpectUnusable(locked);
  ExpectUnusable(locked / "casefile");
}
