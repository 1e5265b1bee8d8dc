#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "engine/core/InputEvent.h"
#include "minigames/common/IAutoplayTouch.h"

namespace Vantor {

// The built-in player's finger. Gestures queue up and play over the following
// frames as pointer events at window pixels, handed to the same point of the
// frame the platform's mouse events enter, so buttons, slide areas and the
// input journal hear the player exactly as they hear a person with a mouse.
class AutoplayTouch final : public IAutoplayTouch {
 public:
  // Where the events go; by default the running application's input queue.
  using Sink = std::function<void(const engine::InputEvent&)>;
  // The left mouse button's pointer: the desktop's own finger.
  static constexpr int kPointerId = -1;

  AutoplayTouch();
  explicit AutoplayTouch(Sink sink);

  void Tap(engine::Vec2 screenPoint) override;
  void Hold(engine::Vec2 screenPoint, float seconds) override;
  void Drag(engine::Vec2 from, engine::Vec2 to, float seconds) override;
  void Press(engine::Vec2 screenPoint) override;
  void MoveTo(engine::Vec2 screenPoint) override;
  void Release() override;
  bool IsPressed() const override { return m_pressedAfterQueue; }
  bool Busy() const override { return !m_steps.empty(); }

  engine::Vec2 ScreenPointOfWorld(engine::Vec3 world) const override;
  engine::Vec2 ScreenPointOfUI(const engine::ui::RectTransform& rect) const override;

  // Plays this frame's part of the queued gestures; `seconds` is the frame's
  // game time. Called once per frame by the player.
  void Tick(float seconds);
  // Drops what is queued; a finger still down is lifted where it is.
  void Cancel();

  // Events handed out so far (for the summary and tests).
  std::uint64_t EventCount() const { return m_eventCount; }

 private:
  struct Step {
    enum class Kind : std::uint8_t { Down, Move, Up, Stay };
    Kind kind = Kind::Stay;
    engine::Vec2 from{0.0f, 0.0f};
    engine::Vec2 to{0.0f, 0.0f};
    float seconds = 0.0f;  // Move: duration; Stay: least time
    int frames = 0;        // Stay: least frames
    float elapsed = 0.0f;
    int framesDone = 0;
  };

  void Queue(Step step);
  void Emit(engine::InputEvent::Type type, engine::Vec2 point);
  // True when the step is over and the next may play in the same frame.
  bool PlayStep(Step& step, float seconds, bool& emitted);

  Sink m_sink;
  std::deque<Step> m_steps;
  // The finger as the queued gestures will leave it, and as it is now.
  bool m_pressedAfterQueue = false;
  engine::Vec2 m_lastQueuedPoint{0.0f, 0.0f};
  bool m_down = false;
  engine::Vec2 m_position{0.0f, 0.0f};
  std::uint64_t m_eventCount = 0;
};

}  // namespace Vantor
