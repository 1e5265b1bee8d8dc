#pragma once

#include <memory>

#include "content/AMinigameSettings.h"
#include "content/ContentReader.h"

namespace Vantor {

// A Rotate step as authored: no values of its own yet, so any field in its
// "settings" is refused rather than silently ignored.
class RotateSettings : public AMinigameSettings {
 public:
  // Throws ContentError naming the file and field.
  static std::shared_ptr<const RotateSettings> Read(const ContentReader& settings);
};

}  // namespace Vantor
