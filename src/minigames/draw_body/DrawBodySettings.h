#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/AMinigameSettings.h"
#include "content/ContentReader.h"
#include "engine/core/Math.h"

namespace Vantor {

// A DrawBody step as authored: the floor, the shape the chalk goes round (a
// body or an object seen from above), the outline itself as the control
// points of a Bezier spline, and the object found once the shape is lifted.
class DrawBodySettings : public AMinigameSettings {
 public:
  // Where the outline may run, world units from the step's place: the view
  // is about 5.6 wide and 10 high.
  static constexpr float kMaxPathX = 2.8f;
  static constexpr float kMaxPathY = 5.0f;
  static constexpr std::size_t kMaxPathPoints = 301;  // 100 curves

  std::string floor;
  std::string shape;
  // Anchor, handle, handle, anchor...: 3n + 1 points, n >= 1.
  std::vector<engine::Vec2> path;
  // Empty: nothing is found under the shape.
  std::string weapon;
  engine::Vec2 weaponPosition{0.0f, 0.0f};
  float weaponRotation = 0.0f;  // degrees
  bool revealWeapon = true;
  // The share of the outline already in chalk when the step starts, 0 to below 1.
  float initialCompletion = 0.0f;

  // Throws ContentError naming the file and field.
  static std::shared_ptr<const DrawBodySettings> Read(const ContentReader& settings);
};

}  // namespace Vantor
