#pragma once

#include "engine/core/Math.h"

namespace engine::ui {
class RectTransform;
}

namespace Vantor {

// How the built-in player touches the screen: through pointer events at window
// pixels, the same path a mouse or a finger takes, never by calling the game.
// Gestures queue up and play over the following frames; Busy() tells whether
// one is still being played.
class IAutoplayTouch {
 public:
  virtual ~IAutoplayTouch() = default;

  // Press and release on the same point, one frame apart.
  virtual void Tap(engine::Vec2 screenPoint) = 0;
  // Press, stay still for `seconds` of game time, release.
  virtual void Hold(engine::Vec2 screenPoint, float seconds) = 0;
  // Press at `from`, move in a straight line to `to` over `seconds`, release.
  virtual void Drag(engine::Vec2 from, engine::Vec2 to, float seconds) = 0;
  // Open-ended gestures: the finger stays down until Release.
  virtual void Press(engine::Vec2 screenPoint) = 0;
  virtual void MoveTo(engine::Vec2 screenPoint) = 0;
  virtual void Release() = 0;
  virtual bool IsPressed() const = 0;

  virtual bool Busy() const = 0;

  // Where things are on screen, to decide where to touch.
  virtual engine::Vec2 ScreenPointOfWorld(engine::Vec3 world) const = 0;
  // The centre of a UI element.
  virtual engine::Vec2 ScreenPointOfUI(const engine::ui::RectTransform& rect) const = 0;
};

}  // namespace Vantor
