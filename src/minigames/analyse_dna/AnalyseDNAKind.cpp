/*
 * Builds the kind once, on the first call, from just a type and a settings reader; later calls
 * return the same object.
 */
#include "minigames/analyse_dna/AnalyseDNAKind.h"

#include "minigames/analyse_dna/AnalyseDNASettings.h"

namespace Vantor {

const MinigameKind& AnalyseDNAKind() {
  static const MinigameKind kind([] {
    MinigameKind::Definition definition;
    definition.type = MiniGameType::AnalyseDNA;
    definition.readSettings = [](const ContentReader& r) { return AnalyseDNASettings::Read(r); };
    return definition;
  }());
  return kind;
}

}  // namespace Vantor
