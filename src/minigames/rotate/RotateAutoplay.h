#pragma once

#include "engine/core/Math.h"
#include "minigames/common/IAutoplayStrategy.h"

namespace Vantor {

// The built-in player's way through a rotate step: it grips the object at the
// middle of the screen and drags, a little each frame, the way that turns the
// trace's picture towards the camera (sideways for the turn about the vertical
// axis, up or down for the other). Near the edge of the screen it lets go and
// grips again at the middle, as a thumb would. Once the trace faces the camera
// it holds still until the trace is found, then lets go.
class RotateAutoplay : public IAutoplayStrategy {
 public:
  // The most the finger moves in a frame, world units (a brisk but human drag).
  static constexpr float kMaxStep = 0.08f;
  // Drags are eased: this share of what is left is dragged each frame.
  static constexpr float kFollow = 0.25f;
  // Closer than this, degrees, the trace faces the camera well enough.
  static constexpr float kAimTolerance = 2.0f;
  // The finger grips again once it is this far from the middle, world units.
  static constexpr float kRegrip = 1.6f;

  // A rotate step cannot be lost, so `lose` changes nothing.
  void Play(AMinigameManager& manager, IAutoplayTouch& touch, bool lose) override;

  // The drag, world units (x right, y up), that turns `facing` (a unit
  // direction in world space) towards `toCamera` about the screen's axes.
  static engine::Vec2 DragToward(engine::Vec3 facing, engine::Vec3 toCamera);

 private:
  engine::Vec2 m_offset{0.0f};  // the finger from the middle, world units
};

}  // namespace Vantor
