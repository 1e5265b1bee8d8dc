#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/AMinigameSettings.h"
#include "content/ContentReader.h"
#include "engine/core/Math.h"

namespace Vantor {

// A Puzzle step as authored: the torn picture (a photo, a letter) shown faint
// where it will be mended, and its pieces, each with the place it belongs and
// the place it lies scattered at first. Positions are in world units from the
// step's place, where the camera looks.
class PuzzleSettings : public AMinigameSettings {
 public:
  static constexpr int kMinPieces = 2;
  static constexpr int kMaxPieces = 9;
  // Where a piece may be: the box a dragged piece is held in.
  static constexpr float kHalfWidth = 2.5f;
  static constexpr float kHalfHeight = 5.0f;

  struct Piece {
    std::string picture;
    engine::Vec2 place{0.0f, 0.0f};  // its centre once mended, from the picture's centre
    engine::Vec2 start{0.0f, 0.0f};  // where it lies at first, from the step's place
    engine::Vec2 size{1.0f, 1.0f};   // world units
    float rotation = 0.0f;           // its tilt while loose, degrees
  };

  std::string picture;  // the whole picture, the guide under the pieces
  engine::Vec2 pictureSize{4.0f, 3.0f};
  engine::Vec2 picturePosition{0.0f, 1.2f};  // its centre, from the step's place
  std::vector<Piece> pieces;

  // Throws ContentError naming the file and field.
  static std::shared_ptr<const PuzzleSettings> Read(const ContentReader& settings);
};

}  // namespace Vantor
