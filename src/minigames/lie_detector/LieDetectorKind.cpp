#include "minigames/lie_detector/LieDetectorKind.h"

#include "minigames/lie_detector/LieDetectorSettings.h"

namespace Vantor {

const MinigameKind& LieDetectorKind() {
  static const MinigameKind kind([] {
    MinigameKind::Definition definition;
    definition.type = MiniGameType::LieDetector;
    definition.readSettings = [](const ContentReader& r) { return LieDetectorSettings::Read(r); };
    return definition;
  }());
  return kind;
}

}  // namespace Vantor
