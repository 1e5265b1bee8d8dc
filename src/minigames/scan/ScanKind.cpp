/*
 * Describes the scan step in one MinigameKind: its type and sub-kinds, how its settings and tuning
 * are read, and how its manager and its automatic player are made.
 */
#include "minigames/scan/ScanKind.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "minigames/scan/ScanAutoplay.h"
#include "minigames/scan/ScanMinigameManager.h"
#include "minigames/scan/ScanSettings.h"
#include "minigames/scan/ScanTuning.h"

namespace Vantor {

// The definition is filled in once, on the first call; every later call returns the same object.
const MinigameKind& ScanKind() {
  static const MinigameKind kind([] {
    MinigameKind::Definition definition;
    definition.type = MiniGameType::Scan;
    definition.subKinds = ScanSettings::SubKinds();
    definition.readSettings = [](const ContentReader& r) { return ScanSettings::Read(r); };
    definition.tuningFields = ScanTuning::Fields();
    definition.readTuning = [](const ContentReader& r) { return ScanTuning::Read(r); };
    definition.createManager = [](engine::GameObject& host,
                                  const MinigameTemplate& step) -> AMinigameManager& {
      auto& manager = host.AddComponent<ScanMinigameManager>();
      // The step goes in before the manager is handed out, because Init takes the settings from
      // Step().
      manager.SetStep(step);
      return manager;
    };
    definition.createAutoplay = [](const MinigameTemplate&) -> std::unique_ptr<IAutoplayStrategy> {
      return std::make_unique<ScanAutoplay>();
    };
    return definition;
  }());
  return kind;
}

}  // namespace Vantor
