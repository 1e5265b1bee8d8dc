#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/AMinigameSettings.h"
#include "content/ContentReader.h"

namespace Vantor {

// A Snapface step as authored: its sub-kind in "type" (what the player assembles from sliding strips), kept
// in subKind.
class SnapfaceSettings : public AMinigameSettings {
 public:
  // The accepted values of "type"; each is also the step's counter key
  // suffix ("Snapface_Weapon").
  static const std::vector<std::string>& SubKinds();

  // Throws ContentError naming the file and field.
  static std::shared_ptr<const SnapfaceSettings> Read(const ContentReader& settings);
};

}  // namespace Vantor
