#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/AMinigameSettings.h"
#include "content/ContentReader.h"

namespace Vantor {

// A Snapface step as authored: what the player assembles from five sliding
// strips ("type", kept in subKind), the picture to assemble, which strips the
// investigation already knows, and the picture the finished assembly flips to.
class SnapfaceSettings : public AMinigameSettings {
 public:
  static constexpr int kStripCount = 5;
  static constexpr int kDefaultOtherPartCount = 4;
  // More decoys than this only make a strip tedious to cycle through.
  static constexpr int kMaxOtherPartCount = 9;

  // The picture to assemble, a whole 256 x 320 picture of the kind's pool
  // (for a face: the culprit's face).
  std::string targetSprite;
  // Which strips the preview shows as known, top to bottom. Empty: all of them.
  std::vector<bool> activeParts;
  // The picture the finished assembly flips over to; empty: no flip.
  std::string finalFaceSprite;
  // Decoy pictures drawn into every strip's ring.
  int otherPartCount = kDefaultOtherPartCount;

  // The accepted values of "type"; each is also the step's counter key
  // suffix ("Snapface_Weapon").
  static const std::vector<std::string>& SubKinds();

  // Throws ContentError naming the file and field.
  static std::shared_ptr<const SnapfaceSettings> Read(const ContentReader& settings);
};

}  // namespace Vantor
