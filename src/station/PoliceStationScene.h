#pragma once

namespace engine {
class AssetManager;
class Scene;
}  // namespace engine

namespace Vantor {

class PoliceStationManager;

// Lays out the station's street: six rooms of four parts each, from the front
// desk to the garage, their scaffolding and bubbles, and the sky, city and
// street that slide behind as the camera moves.
class PoliceStationScene {
 public:
  static constexpr int kRoomCount = 6;
  static constexpr int kPartsPerRoom = 4;
  static constexpr float kRoomWidth = 6.0f;
  static constexpr float kRoomHeight = 5.0f;
  // The street sits under the middle of the screen, clear of the screen's card.
  static constexpr float kGroundY = -0.5f;
  static constexpr int kLabelSortOrder = -950;

  // `assets` may be null: the layout is built without pictures.
  static PoliceStationManager& Create(engine::Scene& scene, engine::AssetManager* assets);
};

}  // namespace Vantor
