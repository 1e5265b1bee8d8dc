#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/AMinigameSettings.h"
#include "content/ContentReader.h"
#include "engine/core/Math.h"

namespace Vantor {

// A LieDetector step as authored: the two suspects wired to the detectors,
// which of them lies, the interrogation room they sit in and the props that
// dress it.
class LieDetectorSettings : public AMinigameSettings {
 public:
  // The props a room can hold, each with its own animation.
  enum class PropKind { Lamp, Clock, Light };

  struct Prop {
    PropKind kind = PropKind::Lamp;
    engine::Vec2 position{0.0f, 0.0f};  // world units from the step's place
    float scale = 1.0f;
  };

  static constexpr const char* kDefaultRoom = "sprites/lie_detector/room_concrete.svg";

  bool isLeftSuspect = true;  // the left suspect is the liar
  std::string leftSuspect;    // portraits, sprites/suspects/portrait_NN.svg
  std::string rightSuspect;
  std::string room = kDefaultRoom;  // the backdrop
  std::vector<Prop> props;

  const std::string& Liar() const { return isLeftSuspect ? leftSuspect : rightSuspect; }

  static const char* PropName(PropKind kind);

  // Throws ContentError naming the file and field.
  static std::shared_ptr<const LieDetectorSettings> Read(const ContentReader& settings);
};

}  // namespace Vantor
