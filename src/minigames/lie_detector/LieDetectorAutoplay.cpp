/*
 * Plays a lie-detector step over repeated calls: it waits for the entrance, looks for the side
 * whose trace has spiked, taps a suspect, then waits for the panel to count the choice or for
 * patience to run out.
 */
#include "minigames/lie_detector/LieDetectorAutoplay.h"

#include "cases/Level.h"
#include "engine/ui/RectTransform.h"
#include "minigames/lie_detector/LieDetectorBehaviour.h"
#include "minigames/lie_detector/LieDetectorSuspectMinigameManager.h"
#include "minigames/lie_detector/LieDetectorSuspectMinigamePanel.h"

namespace Vantor {

using Scene::MainScene::UI::LieDetectorSuspectMinigamePanel;

void LieDetectorAutoplay::Play(AMinigameManager& manager, IAutoplayTouch& touch, bool lose) {
  auto* detector = dynamic_cast<LieDetectorSuspectMinigameManager*>(&manager);
  LieDetectorSuspectMinigamePanel* panel = LieDetectorSuspectMinigameManager::attachedUI;
  if (detector == nullptr || panel == nullptr || !detector->IsInitialized() || touch.Busy() ||
      !panel->EntranceDone())
    return;
  if (m_tapped) {
    // A counted choice with the level still unfinished leads on to another tap; an uncounted one
    // does so on the 30th waiting call.
    if (panel->ReportedChoices() > m_reportedAtTap) {
      if (Level::minigameFinished) return;
    } else if (++m_framesWaited < kResultPatienceFrames) {
      return;
    }
    m_tapped = false;
  }
  if (Level::minigameFinished) return;
  // What the player sees: the side whose pen has spiked.
  int spiked = -1;
  // If both sides have spikes the later one is kept; -1 means none so far.
  for (int side = 0; side < LieDetectorSuspectMinigameManager::kSideCount; ++side) {
    if (detector->Detector(side).SpikeMarksWritten() > 0) spiked = side;
  }
  if (spiked < 0) return;
  // Sides are 0 and 1, so 1 - spiked is the other one; the return above keeps -1 out.
  const int side = lose ? 1 - spiked : spiked;
  const Vantor::UI::PushButton& button =
      side == 0 ? panel->FirstSuspectButton() : panel->SecondSuspectButton();
  touch.Tap(touch.ScreenPointOfUI(static_cast<const engine::ui::RectTransform&>(button.GetTransform())));
  m_tapped = true;
  m_reportedAtTap = panel->ReportedChoices();
  m_framesWaited = 0;
}

}  // namespace Vantor
