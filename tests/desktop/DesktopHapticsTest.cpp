/*
 * Plays a light and a heavy pulse with the log set to a given level and checks that they appear as
 * debug lines and are absent at info level.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "harness/TempFolder.h"
#include "desktop/DesktopHaptics.h"
#include "engine/core/Log.h"

namespace {

using platform::HapticImpact;

// The flush has to come before the file is read, or lines could still be waiting in the log. The
// level goes back to Info because the log's configuration is global and would carry over into
// later tests.
std::string LogOfPulsesAt(engine::Log::Level level, const std::filesystem::path& file) {
  engine::Log::Configure(level, file);
  Vantor::Desktop::DesktopHaptics haptics;
  haptics.Play(HapticImpact::Light);
  haptics.Play(HapticImpact::Heavy);
  engine::Log::Flush();
  engine::Log::Configure(engine::Log::Level::Info);
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A desk shows where a phone would buzz, but only to whoever asks for debug lines.
TEST(DesktopHapticsTest, LogsEachPulseWithItsStrengthAtDebugLevel) {
  harness::TempFolder folder;
  ASSERT_EQ(engine::Log::ParseLevel("debug"), engine::Log::Level::Debug);

  const std::string debug = LogOfPulsesAt(engine::Log::Level::Debug, folder.Path() / "debug.log");
  EXPECT_NE(debug.find("DesktopHaptics - light pulse"), std::string::npos) << debug;
  EXPECT_NE(debug.find("DesktopHaptics - heavy pulse"), std::string::npos) << debug;

  const std::string info = LogOfPulsesAt(engine::Log::Level::Info, folder.Path() / "info.log");
  EXPECT_EQ(info.find("DesktopHaptics"), std::string::npos) << info;
}

}  // namespace
