/*
 * Forwards each pulse to the root's haptics, or drops it while there are none.
 */
#include "app/RootHapticsRelay.h"

#include "root/ApplicationManager.h"
#include "root/Haptics.h"

namespace Vantor {

void RootHapticsRelay::Play(platform::HapticImpact impact) {
  if (const Haptics* haptics = ApplicationManager::haptics()) haptics->Play(impact);
}

}  // namespace Vantor
