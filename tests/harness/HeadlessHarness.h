#pragma once

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/InputEvent.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Math.h"
#include "engine/core/SceneManager.h"
#include "fakes/TestClock.h"

namespace harness {

// The application headless (SDL's dummy drivers), a fixed frame time and a
// test UTC clock. Scene tests build objects, run frames and inject input.
class HeadlessHarness {
 public:
  struct Options {
    double fixedDeltaTime = 1.0 / 60.0;
    engine::IVec2 windowSize{540, 960};
    int targetFrameRate = 60;
  };

  HeadlessHarness();
  explicit HeadlessHarness(Options options);
  ~HeadlessHarness();

  engine::Application& App() { return *m_app; }
  engine::SceneManager& Scenes() { return m_app->Scenes(); }
  fakes::TestClock& Clock() { return m_clock; }

  // Runs frames; false when the application quit meanwhile.
  bool RunFrames(int count = 1);
  // As many frames as `seconds` of fixed frame time make (at least one).
  bool RunSeconds(double seconds);

  // Input, delivered with the next frame. Positions in window pixels.
  void PointerDown(engine::Vec2 position, int pointerId = 0);
  void PointerMove(engine::Vec2 position, int pointerId = 0);
  void PointerUp(engine::Vec2 position, int pointerId = 0);
  // Down, one frame, up, one frame.
  void Tap(engine::Vec2 position, int pointerId = 0);
  void KeyDown(engine::KeyCode key);
  void KeyUp(engine::KeyCode key);
  // Down, one frame, up, one frame.
  void PressKey(engine::KeyCode key);

  // The platform's own events (through SDL's queue), each followed by one
  // frame so that every component has heard of it on return.
  void Pause();   // the app goes to the background
  void Resume();  // and comes back
  void Quit();    // the window closes

 private:
  Options m_options;
  fakes::TestClock m_clock;
  std::unique_ptr<engine::Application> m_app;
};

}  // namespace harness
