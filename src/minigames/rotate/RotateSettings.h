#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/AMinigameSettings.h"
#include "content/ContentReader.h"
#include "engine/core/Math.h"
#include "minigames/rotate/RotateObject.h"

namespace Vantor {

// A Rotate step as authored: what the trace is (a print or a DNA trace, which
// names the objective), the object turned, the pool picture shown on it, the
// spot of the object it sits on and how the object starts turned.
class RotateSettings : public AMinigameSettings {
 public:
  enum class Evidence { Fingerprint, DNA };

  // At the start the trace's picture looks at least this far away from the
  // camera, degrees: the player has something to turn.
  static constexpr float kMinStartAngle = 60.0f;

  Evidence evidenceType = Evidence::Fingerprint;
  std::shared_ptr<const RotateObject> object;
  std::string trace;
  std::size_t spot = 0;
  engine::Vec3 startRotation{0.0f, 180.0f, 0.0f};  // Euler degrees

  const RotateObject::Spot& Spot() const { return object->spots[spot]; }
  // The pool folder of a kind of trace ("sprites/dna/").
  static std::string PoolFolder(Evidence evidence);
  // Degrees between the trace's picture at the start and the way to the camera.
  static float StartAngle(const RotateObject::Spot& spot, engine::Vec3 startRotation);

  // Throws ContentError naming the file and field.
  static std::shared_ptr<const RotateSettings> Read(const ContentReader& settings);
};

}  // namespace Vantor
