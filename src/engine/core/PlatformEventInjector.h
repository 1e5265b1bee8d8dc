#pragma once

#include <cstdint>

#include "engine/core/KeyCode.h"
#include "engine/core/Math.h"

namespace engine {

// Posts raw platform events into SDL's queue, so tests and tools exercise the
// same path as a real device: the pump translates them on the next frame.
class PlatformEventInjector {
 public:
  enum class Lifecycle : std::uint8_t {
    WindowMinimized,
    WindowRestored,
    WindowHidden,
    WindowShown,
    WindowClose,
    WillEnterBackground,
    DidEnterBackground,
    WillEnterForeground,
    DidEnterForeground,
    Quit,
  };

  static void PostLifecycle(Lifecycle what);
  // A mouse button (1 left, 2 middle, 3 right); `synthesizedFromTouch` marks it
  // as SDL's mouse copy of a touch.
  static void PostMouseButton(int button, bool down, IVec2 windowPoint, bool synthesizedFromTouch = false);
  static void PostMouseMotion(IVec2 windowPoint, bool leftHeld, bool synthesizedFromTouch = false);
  // A finger, at normalised 0..1 coordinates; `synthesizedFromMouse` marks it
  // as SDL's touch copy of the mouse.
  enum class FingerPhase : std::uint8_t { Down, Move, Up };
  static void PostFinger(FingerPhase phase, std::int64_t fingerId, Vec2 normalized,
                         bool synthesizedFromMouse = false);
  static void PostKey(KeyCode key, bool down);
  // The Android back button (AC_Back), which must read as KeyCode::Back too.
  static void PostAndroidBack(bool down);
};

}  // namespace engine
