/*
 * Builds the ScanSuspect kind on the first call and returns that same object afterwards; its
 * definition carries only a settings reader.
 */
#include "minigames/scan_suspect/ScanSuspectKind.h"

#include "minigames/scan_suspect/ScanSuspectSettings.h"

namespace Vantor {

const MinigameKind& ScanSuspectKind() {
  static const MinigameKind kind([] {
    MinigameKind::Definition definition;
    definition.type = MiniGameType::ScanSuspect;
    definition.readSettings = [](const ContentReader& r) { return ScanSuspectSettings::Read(r); };
    return definition;
  }());
  return kind;
}

}  // namespace Vantor
