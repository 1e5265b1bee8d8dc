/*
 * Describes the DNA minigame to the rest of the program as a set of functions: one to read its
 * settings, one to create its manager and one to create its autoplay.
 */
#include "minigames/analyse_dna/AnalyseDNAKind.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "minigames/analyse_dna/AnalyseDNAAutoplay.h"
#include "minigames/analyse_dna/AnalyseDNAMinigameManager.h"
#include "minigames/analyse_dna/AnalyseDNASettings.h"

namespace Vantor {

const MinigameKind& AnalyseDNAKind() {
  // Built on the first call and shared by later ones, so the returned reference stays valid.
  static const MinigameKind kind([] {
    MinigameKind::Definition definition;
    definition.type = MiniGameType::AnalyseDNA;
    definition.readSettings = [](const ContentReader& r) { return AnalyseDNASettings::Read(r); };
    definition.createManager = [](engine::GameObject& host,
                                  const MinigameTemplate& step) -> AMinigameManager& {
      auto& manager = host.AddComponent<AnalyseDNAMinigameManager>();
      // The step is set before the manager is handed out, since its Init reads the settings from
      // it.
      manager.SetStep(step);
      return manager;
    };
    definition.createAutoplay = [](const MinigameTemplate&) -> std::unique_ptr<IAutoplayStrategy> {
      return std::make_unique<AnalyseDNAAutoplay>();
    };
    return definition;
  }());
  return kind;
}

}  // namespace Vantor
