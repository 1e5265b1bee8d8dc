#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/InputQueue.h"
#include "engine/core/Math.h"

namespace engine {

// Reads the platform's (SDL's) event queue once per frame: turns mouse and
// touch into pointers and keys into engine keys for the InputQueue, and
// reports what the Application must act on (quit, pause, resize).
class PlatformEventPump {
 public:
  struct Signals {
    bool quit = false;
    std::optional<bool> pause;  // the last pause / resume of the batch
    std::optional<IVec2> resized;
  };

  // `windowId` is the SDL window id of the game window (0 when none);
  // `pixelSize` the drawable size used to place touches.
  void SetWindow(std::uint32_t windowId, IVec2 pixelSize, Vec2 pixelsPerPoint);

  Signals Poll(InputQueue& queue);

 private:
  static constexpr int kMaxFingers = 10;

  int AcquireFinger(std::int64_t fingerId);
  int FindFinger(std::int64_t fingerId) const;
  void ReleaseFinger(int index);
  void SignalPause(bool paused, bool wasPaused, Signals& signals, InputQueue& queue);
  void ForgetInputWhileAway(InputQueue& queue);

  std::uint32_t m_windowId = 0;
  IVec2 m_pixelSize{0, 0};
  Vec2 m_pixelsPerPoint{1.0f, 1.0f};
  std::array<std::int64_t, kMaxFingers> m_fingers{};
  std::array<bool, kMaxFingers> m_fingerUsed{};
  bool m_paused = false;  // as the Application is after the last batch
};

}  // namespace engine
