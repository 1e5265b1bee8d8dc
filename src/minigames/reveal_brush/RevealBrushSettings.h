#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/AMinigameSettings.h"
#include "content/ContentReader.h"

namespace Vantor {

// A RevealBrush step as authored: its sub-kind in "type" (what the brush reveals), kept in
// subKind.
class RevealBrushSettings : public AMinigameSettings {
 public:
  // The accepted values of "type"; each is also the step's counter key
  // suffix ("RevealBrush_DNA").
  static const std::vector<std::string>& SubKinds();

  // Throws ContentError naming the file and field.
  static std::shared_ptr<const RevealBrushSettings> Read(const ContentReader& settings);
};

}  // namespace Vantor
