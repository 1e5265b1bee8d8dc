/*
 * Taps the first clue that remains, in slot order, and holds back the next tap until that one is
 * answered; m_tappedClue is -1 when none is awaited.
 */
#include "minigames/collect/CollectAutoplay.h"

#include "cases/Level.h"
#include "minigames/collect/CollectMinigameManager.h"

namespace Vantor {

void CollectAutoplay::Play(AMinigameManager& manager, IAutoplayTouch& touch, bool /*lose*/) {
  auto* collect = dynamic_cast<CollectMinigameManager*>(&manager);
  if (collect == nullptr || touch.Busy() || touch.IsPressed() || Level::minigameFinished) return;
  if (m_tappedClue >= 0) {
    // The tap's answer first: the clue gone, or patience run out.
    if (collect->IsClueRemaining(m_tappedClue) && ++m_framesWaited < kPatienceFrames) return;
    // After 30 waiting calls the scan restarts at clue 0, so an unpicked clue is tapped again.
    m_tappedClue = -1;
  }
  for (int i = 0; i < collect->ClueCount(); ++i) {
    if (!collect->IsClueRemaining(i)) continue;
    touch.Tap(touch.ScreenPointOfWorld(collect->ClueCentre(i)));
    m_tappedClue = i;
    m_framesWaited = 0;
    return;
  }
}

}  // namespace Vantor
