/*
 * Plays a witness step by tapping the witness button, one call of Play per decision. After a tap
 * it holds back until the clue has been up long enough or the tap counts as missed, and it stops
 * once every clue is told.
 */
#include "minigames/witness/WitnessAutoplay.h"

#include "cases/Level.h"
#include "engine/ui/RectTransform.h"
#include "minigames/witness/WitnessMinigameManager.h"
#include "minigames/witness/WitnessMinigamePanel.h"

namespace Vantor {

using Scene::MainScene::UI::WitnessMinigamePanel;

void WitnessAutoplay::Play(AMinigameManager& manager, IAutoplayTouch& touch, bool) {
  WitnessMinigamePanel* panel = WitnessMinigameManager::attachedUI;
  if (dynamic_cast<WitnessMinigameManager*>(&manager) == nullptr || panel == nullptr || touch.Busy() ||
      !panel->EntranceDone())
    return;
  if (Level::minigameFinished || panel->CurrentClue() >= panel->ClueCount()) return;
  if (m_tapped) {
    // Both limits count from the tap: with the clue up, the wait ends at 20, otherwise at 30.
    // Calls that return earlier, such as while the touch is busy, are not counted.
    ++m_framesWaited;
    // The clue came up: read it a moment. None came: the tap went nowhere.
    if (panel->CurrentClue() > m_clueAtTap ? m_framesWaited < kReadingFrames
                                           : m_framesWaited < kResultPatienceFrames)
      return;
    m_tapped = false;
  }
  const auto& rect = static_cast<const engine::ui::RectTransform&>(panel->WitnessButton().GetTransform());
  touch.Tap(touch.ScreenPointOfUI(rect));
  m_tapped = true;
  m_clueAtTap = panel->CurrentClue();
  m_framesWaited = 0;
}

}  // namespace Vantor
