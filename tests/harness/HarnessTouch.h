/*
 * Queues gestures as single pointer steps and plays them into the harness. Gesture calls only
 * append, so several can be lined up and run in order; nothing reaches the harness until Tick()
 * takes a step off the front.
 */
#pragma once

#include <deque>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "harness/HeadlessHarness.h"
#include "minigames/common/IAutoplayTouch.h"

namespace harness {

// The built-in player's finger in tests: gestures become pointer events of
// the headless harness, one step per frame (Tick() before each frame).
class HarnessTouch : public Vantor::IAutoplayTouch {
 public:
  explicit HarnessTouch(harness::HeadlessHarness& harness, float frameSeconds = 1.0f / 60.0f)
      : m_harness(harness), m_frameSeconds(frameSeconds) {}

  void Tap(engine::Vec2 point) override { Drag(point, point, 0.0f); }
  void Hold(engine::Vec2 point, float seconds) override { Drag(point, point, seconds); }
  // Rounds the duration to whole frames: 0.5 s at 1/60 s gives 30 moves, 32 steps with the press
  // and lift. The last move lands exactly on the target. With zero moves the loop is skipped, so a
  // tap is just down and up and nothing divides by zero.
  void Drag(engine::Vec2 from, engine::Vec2 to, float seconds) override {
    const int moves = static_cast<int>(seconds / m_frameSeconds + 0.5f);
    m_steps.push_back({Kind::Down, from});
    for (int i = 1; i <= moves; ++i) m_steps.push_back({Kind::Move, from + (to - from) * (float(i) / moves)});
    m_steps.push_back({Kind::Up, to});
  }
  void Press(engine::Vec2 point) override { m_steps.push_back({Kind::Down, point}); }
  void MoveTo(engine::Vec2 point) override { m_steps.push_back({Kind::Move, point}); }
  void Release() override { m_steps.push_back({Kind::Up, m_last}); }
  // Follows the steps already played, not those still queued.
  bool IsPressed() const override { return m_pressed; }
  // Turns false once Tick() has sent the last step.
  bool Busy() const override { return !m_steps.empty(); }

  engine::Vec2 ScreenPointOfWorld(engine::Vec3 world) const override {
    // A main camera must exist, as the pointer is used unchecked.
    const engine::Vec3 screen = engine::Camera::Main()->WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }
  engine::Vec2 ScreenPointOfUI(const engine::ui::RectTransform& rect) const override {
    const engine::Rect r = rect.CanvasRect();
    // Aims at the rect's centre; the rect must sit under a Canvas.
    return rect.GetComponentInParent<engine::ui::Canvas>()->CanvasToScreen(
        {r.x + r.width / 2, r.y + r.height / 2});
  }

  // Plays the next step of the queued gestures, for the coming frame.
  void Tick() {
    if (m_steps.empty()) return;
    const Step step = m_steps.front();
    m_steps.pop_front();
    m_last = step.point;
    if (step.kind == Kind::Down) {
      m_harness.PointerDown(step.point);
      m_pressed = true;
    } else if (step.kind == Kind::Move) {
      m_harness.PointerMove(step.point);
    } else {
      m_harness.PointerUp(step.point);
      m_pressed = false;
    }
  }

 private:
  enum class Kind { Down, Move, Up };
  struct Step {
    Kind kind;
    engine::Vec2 point;
  };

  // Held by reference, so the harness must outlive this object.
  harness::HeadlessHarness& m_harness;
  float m_frameSeconds;
  std::deque<Step> m_steps;
  engine::Vec2 m_last{0.0f};
  bool m_pressed = false;
};

}  // namespace harness
