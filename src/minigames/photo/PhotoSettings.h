#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/AMinigameSettings.h"
#include "content/ContentReader.h"
#include "engine/core/Math.h"

namespace Vantor {

// A Photo step as authored: the pieces of evidence to photograph, each placed
// in the step's scene (the plausible objects around them are the step's
// layout). `index` picks the shared snapshot a later Find step shows again.
class PhotoSettings : public AMinigameSettings {
 public:
  // The film strip holds this many photos.
  static constexpr int kMaxEvidences = 4;
  static constexpr float kDefaultRadius = 0.6f;

  struct Evidence {
    std::string picture;
    engine::Vec2 position{0.0f, 0.0f};  // world units from the step's position
    float scale = 1.0f;                 // world units wide
    float rotation = 0.0f;              // degrees
    float radius = kDefaultRadius;      // the area the viewfinder must overlap
    int index = 0;
    int order = 5;
  };

  std::vector<Evidence> evidences;

  // Throws ContentError naming the file and field.
  static std::shared_ptr<const PhotoSettings> Read(const ContentReader& settings);
};

}  // namespace Vantor
