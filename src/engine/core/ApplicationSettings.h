#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "platform/IClock.h"

namespace engine {

// How the Application starts; main fills it from the command line.
struct ApplicationSettings {
  std::string title;           // the window's, given by the program
  IVec2 windowSize{540, 960};  // portrait
  // No window on screen, no sound device: SDL's dummy video driver.
  bool headless = false;
  // Every frame advances the clocks by exactly this, instead of the wall clock.
  std::optional<double> fixedDeltaTime;
  int targetFrameRate = 60;
  bool vSync = true;
  // Quit after this many frames.
  std::optional<std::uint64_t> maxFrames;
  // The UTC clock (not owned); null reads the system clock.
  const platform::IClock* clock = nullptr;
};

}  // namespace engine
