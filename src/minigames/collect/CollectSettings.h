#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/AMinigameSettings.h"
#include "content/ContentReader.h"
#include "engine/core/Math.h"

namespace Vantor {

// A Collect step as authored: the room, the clues the player must find (one
// slot each, in slot order) and the decoys lying among them. Positions are in
// world units from the step's place, where the camera looks.
class CollectSettings : public AMinigameSettings {
 public:
  static constexpr int kMaxClues = 5;
  static constexpr int kMaxDecoys = 10;
  // Objects are drawn this wide by default, world units (96 pixels on a 540 x
  // 960 screen); the narrowest keeps a touch area of 0.6 (115 pixels at 1080 x 1920).
  static constexpr float kDefaultSize = 1.0f;
  static constexpr float kMinSize = 0.6f;
  static constexpr float kMaxSize = 3.0f;
  // The room's visible half-width and half-height around its place.
  static constexpr float kHalfWidth = 2.8f;
  static constexpr float kHalfHeight = 5.0f;

  struct Item {
    std::string picture;
    engine::Vec2 position{0.0f, 0.0f};
    float rotation = 0.0f;  // degrees, counter-clockwise
    float size = kDefaultSize;
  };

  std::string backdrop;      // the room, drawn over the whole view
  std::vector<Item> clues;   // 1 to kMaxClues
  std::vector<Item> decoys;  // 0 to kMaxDecoys

  // Throws ContentError naming the file and field.
  static std::shared_ptr<const CollectSettings> Read(const ContentReader& settings);
};

}  // namespace Vantor
