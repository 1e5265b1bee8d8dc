#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "harness/TempFolder.h"

namespace engine {
namespace {

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A run that is killed keeps in its log file every line it had shown: each
// line is in the file as soon as it is logged, not at a warning or at exit.
TEST(Log, EveryLineReachesTheFileAtOnce) {
  const harness::TempFolder temp("casefile-log");
  const auto file = temp.Path() / "logs" / "casefile.log";
  Log::Configure(Log::Level::Info, file);
  Log::Info("LogTest - first line");
  EXPECT_NE(ReadAll(file).find("[info] LogTest - first line"), std::string::npos);
  Log::Error("LogTest - second line");
  EXPECT_NE(ReadAll(file).find("[error] LogTest - second line"), std::string::npos);

  // Below the level nothing is written.
  Log::SetLevel(Log::Level::Warning);
  Log::Info("LogTest - hidden");
  EXPECT_EQ(ReadAll(file).find("hidden"), std::string::npos);
  Log::Configure(Log::Level::Info);
}

TEST(Log, UnopenableFileIsRefusedByName) {
  const harness::TempFolder temp("casefile-log");
  const auto blocked = temp.Path() / "logs";
  std::ofstream(blocked) << "a file where the folder should be";
  try {
    Log::Configure(Log::Level::Info, blocked / "casefile.log");
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find((blocked / "casefile.log").string()), std::string::npos)
        << error.what();
  }
  Log::Configure(Log::Level::Info);
}

}  // namespace
}  // namespace engine
