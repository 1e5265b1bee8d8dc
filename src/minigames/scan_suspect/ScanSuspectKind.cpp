/*
 * Bundles what a suspect-scan step needs into one kind object: callbacks that read the authored
 * settings, add the manager to a host object and make the autoplay strategy.
 */
#include "minigames/scan_suspect/ScanSuspectKind.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "minigames/scan_suspect/ScanSuspectAutoplay.h"
#include "minigames/scan_suspect/ScanSuspectMinigameManager.h"
#include "minigames/scan_suspect/ScanSuspectSettings.h"

namespace Vantor {

const MinigameKind& ScanSuspectKind() {
  // The lambda runs on the first call only; later calls return a reference to the same object.
  static const MinigameKind kind([] {
    MinigameKind::Definition definition;
    definition.type = MiniGameType::ScanSuspect;
    definition.readSettings = [](const ContentReader& r) { return ScanSuspectSettings::Read(r); };
    definition.createManager = [](engine::GameObject& host,
                                  const MinigameTemplate& step) -> AMinigameManager& {
      auto& manager = host.AddComponent<ScanSuspectMinigameManager>();
      // The step must be set before Init, which reads its settings through Step().
      manager.SetStep(step);
      return manager;
    };
    definition.createAutoplay = [](const MinigameTemplate&) -> std::unique_ptr<IAutoplayStrategy> {
      return std::make_unique<ScanSuspectAutoplay>();
    };
    return definition;
  }());
  return kind;
}

}  // namespace Vantor
