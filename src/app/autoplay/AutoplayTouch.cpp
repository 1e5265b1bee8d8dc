/*
 * Turns gestures into a queue of small steps and plays them back as pointer events, one at most
 * per Tick. Two states run side by side: m_pressedAfterQueue and m_lastQueuedPoint tell where the
 * finger will be once the queue is played, and guide the queuing calls; m_down and m_position tell
 * what was last sent. Tick works on the front step through PlayStep, which keeps its progress in
 * the step, and Emit hands the event to the sink. Cancel alone sends an event outside Tick.
 */
#include "app/autoplay/AutoplayTouch.h"

#include <algorithm>
#include <utility>

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Vantor {

namespace {

// Frame times added up drift below the sum they stand for (5 x 0.02 < 0.1).
constexpr float kTimeSlack = 1e-4f;

// Without a running application the event is dropped, though Emit has counted it.
void PushToApplication(const engine::InputEvent& event) {
  if (engine::Application* app = engine::Application::TryCurrent()) app->Input().PushPlatform(event);
}

}  // namespace

AutoplayTouch::AutoplayTouch() : AutoplayTouch(PushToApplication) {}

AutoplayTouch::AutoplayTouch(Sink sink) : m_sink(std::move(sink)) {}

void AutoplayTouch::Queue(Step step) { m_steps.push_back(step); }

void AutoplayTouch::Press(engine::Vec2 screenPoint) {
  // A second press without a release would be a finger the platform never
  // sends: lift the first one where it is.
  if (m_pressedAfterQueue) Release();
  Queue({Step::Kind::Down, screenPoint, screenPoint});
  m_pressedAfterQueue = true;
  m_lastQueuedPoint = screenPoint;
}

void AutoplayTouch::MoveTo(engine::Vec2 screenPoint) {
  if (!m_pressedAfterQueue) return;
  Queue({Step::Kind::Move, m_lastQueuedPoint, screenPoint});
  m_lastQueuedPoint = screenPoint;
}

void AutoplayTouch::Release() {
  if (!m_pressedAfterQueue) return;
  Queue({Step::Kind::Up, m_lastQueuedPoint, m_lastQueuedPoint});
  m_pressedAfterQueue = false;
}

void AutoplayTouch::Tap(engine::Vec2 screenPoint) {
  Press(screenPoint);
  // Down and up on two frames, then one frame of rest, as a quick finger.
  Queue({Step::Kind::Stay, {}, {}, 0.0f, 1});
  Release();
  // This last stay keeps Busy() true after the up event until the next Tick, so a caller waiting
  // on it does not go on in the same frame.
  Queue({Step::Kind::Stay, {}, {}, 0.0f, 1});
}

void AutoplayTouch::Hold(engine::Vec2 screenPoint, float seconds) {
  Press(screenPoint);
  Queue({Step::Kind::Stay, {}, {}, std::max(0.0f, seconds), 1});
  Release();
  Queue({Step::Kind::Stay, {}, {}, 0.0f, 1});
}

// Dragging for 0.1 s at 0.02 s a frame: down on frame 1, moves on frames 2 to 6 at 20% to 100% of
// the way, up on frame 7.
void AutoplayTouch::Drag(engine::Vec2 from, engine::Vec2 to, float seconds) {
  Press(from);
  Queue({Step::Kind::Stay, {}, {}, 0.0f, 1});
  Step move{Step::Kind::Move, from, to, std::max(0.0f, seconds)};
  Queue(move);
  // The move was queued without MoveTo, so the end point must be noted here for Release to read.
  m_lastQueuedPoint = to;
  Release();
  Queue({Step::Kind::Stay, {}, {}, 0.0f, 1});
}

void AutoplayTouch::Emit(engine::InputEvent::Type type, engine::Vec2 point) {
  m_position = point;
  ++m_eventCount;
  if (m_sink) m_sink(engine::InputEvent{type, kPointerId, point, engine::KeyCode::None, false});
}

bool AutoplayTouch::PlayStep(Step& step, float seconds, bool& emitted) {
  switch (step.kind) {
    case Step::Kind::Down:
      // Returning false leaves the step at the front of the queue, so it is tried again next Tick.
      if (emitted) return false;
      Emit(engine::InputEvent::Type::PointerDown, step.to);
      m_down = true;
      emitted = true;
      return true;
    case Step::Kind::Up:
      if (emitted) return false;
      Emit(engine::InputEvent::Type::PointerUp, m_down ? m_position : step.to);
      m_down = false;
      emitted = true;
      return true;
    case Step::Kind::Move: {
      if (emitted) return false;
      step.elapsed += seconds;
      // A zero duration, as MoveTo queues, goes straight to 1 and never reaches the division.
      const float t =
          step.elapsed + kTimeSlack >= step.seconds ? 1.0f : std::min(1.0f, step.elapsed / step.seconds);
      Emit(engine::InputEvent::Type::PointerMove, step.from + (step.to - step.from) * t);
      emitted = true;
      return t >= 1.0f;
    }
    case Step::Kind::Stay:
      // The frame that started the stay counts as its first.
      if (step.framesDone > 0) step.elapsed += seconds;
      ++step.framesDone;
      // With frames = 1 the stay needs two ticks: 1 > 1 fails, 2 > 1 passes.
      return step.framesDone > step.frames && step.elapsed + kTimeSlack >= step.seconds;
  }
  return true;
}

void AutoplayTouch::Tick(float seconds) {
  // One pointer event per frame at most: the game hears every state.
  bool emitted = false;
  while (!m_steps.empty()) {
    if (!PlayStep(m_steps.front(), seconds, emitted)) return;
    m_steps.pop_front();
  }
}

// When the down event is still queued, clearing the queue is enough and no up is sent.
void AutoplayTouch::Cancel() {
  m_steps.clear();
  m_pressedAfterQueue = false;
  if (!m_down) return;
  Emit(engine::InputEvent::Type::PointerUp, m_position);
  m_down = false;
}

engine::Vec2 AutoplayTouch::ScreenPointOfWorld(engine::Vec3 world) const {
  const engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return {0.0f, 0.0f};
  const engine::Vec3 screen = camera->WorldToScreenPoint(world);
  return {screen.x, screen.y};
}

engine::Vec2 AutoplayTouch::ScreenPointOfUI(const engine::ui::RectTransform& rect) const {
  const engine::ui::Canvas* canvas = rect.GetCanvas();
  const engine::Rect bounds = rect.CanvasRect();
  const engine::Vec2 centre{bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.5f};
  return canvas != nullptr ? canvas->CanvasToScreen(centre) : centre;
}

}  // namespace Vantor
