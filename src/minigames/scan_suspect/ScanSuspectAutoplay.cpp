/*
 * Plays a suspect scan one gesture at a time, with its progress kept in the members between calls
 * to Play. The two drags come first, then a tap on a tag. Later calls watch the panel's count of
 * reported choices to tell whether the tap was heard and whether another is due.
 */
#include "minigames/scan_suspect/ScanSuspectAutoplay.h"

#include "cases/Level.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "minigames/scan_suspect/ScanSuspectMinigameManager.h"
#include "minigames/scan_suspect/ScanSuspectMinigamePanel.h"

namespace Vantor {

using Scene::MainScene::UI::ScanSuspectMinigamePanel;

void ScanSuspectAutoplay::Play(AMinigameManager& manager, IAutoplayTouch& touch, bool lose) {
  auto* scan = dynamic_cast<ScanSuspectMinigameManager*>(&manager);
  ScanSuspectMinigamePanel* panel = ScanSuspectMinigameManager::attachedUI;
  if (scan == nullptr || panel == nullptr || !scan->IsInitialized() || touch.Busy() || !panel->EntranceDone())
    return;
  // First a look at both pockets through the glass, from where it rests.
  if (m_looked < ScanSuspectMinigameManager::kSideCount) {
    const engine::Vec3 from = scan->ScannerTransform().GetTransform().Position();
    touch.Drag(touch.ScreenPointOfWorld(from), touch.ScreenPointOfWorld(scan->PocketPosition(m_looked)),
               kDragSeconds);
    ++m_looked;
    return;
  }
  // A risen count means the panel heard the tap: either the level is finished, or play goes on and
  // the tap is repeated. Without a report, the 30th waiting call gives up and taps again.
  if (m_tapped) {
    if (panel->ReportedChoices() > m_reportedAtTap) {
      if (Level::minigameFinished) return;
    } else if (++m_framesWaited < kResultPatienceFrames) {
      return;
    }
    m_tapped = false;
  }
  if (Level::minigameFinished) return;
  // What the glass showed: the weapon in the culprit's pocket.
  const bool left = scan->IsLeftSuspect() != lose;
  // With the culprit on the left and lose set, true != true is false, so the right tag is tapped.
  const Vantor::UI::PushButton& button = left ? panel->FirstSuspectButton() : panel->SecondSuspectButton();
  touch.Tap(touch.ScreenPointOfUI(static_cast<const engine::ui::RectTransform&>(button.GetTransform())));
  m_tapped = true;
  m_reportedAtTap = panel->ReportedChoices();
  m_framesWaited = 0;
}

}  // namespace Vantor
