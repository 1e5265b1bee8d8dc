/*
 * Plays a Find step over repeated calls: it waits for the panel to settle, taps one weapon, then
 * holds off until the panel's choice count rises or patience runs out.
 */
#include "minigames/find/FindAutoplay.h"

#include "cases/Level.h"
#include "engine/ui/RectTransform.h"
#include "minigames/find/FindMinigameManager.h"
#include "minigames/find/FindMinigamePanel.h"
#include "root/GameRandom.h"

namespace Vantor {

using Scene::MainScene::UI::FindMinigamePanel;

void FindAutoplay::Play(AMinigameManager& manager, IAutoplayTouch& touch, bool lose) {
  FindMinigamePanel* panel = FindMinigameManager::attachedUI;
  if (dynamic_cast<FindMinigameManager*>(&manager) == nullptr || panel == nullptr || touch.Busy() ||
      !panel->EntranceDone())
    return;
  if (m_tapped) {
    // A counted choice that left the level unfinished falls through to a new tap; an uncounted one
    // does so on the 30th waiting call.
    if (panel->ReportedChoices() > m_reportedAtTap) {
      if (Level::minigameFinished) return;
    } else if (++m_framesWaited < kResultPatienceFrames) {
      return;
    }
    m_tapped = false;
  }
  if (Level::minigameFinished) return;
  const int truth = panel->TrueWeaponIndex();
  const int count = panel->WeaponCount();
  if (truth < 0 || truth >= count) return;
  // To lose, it steps on from the true slot and wraps: truth 2 of 4 with offset 3 gives slot 1.
  const int slot = lose && count > 1 ? (truth + GameRandom::Range(1, count)) % count : truth;
  const auto& rect = static_cast<const engine::ui::RectTransform&>(
      panel->WeaponButtons()[static_cast<std::size_t>(slot)]->GetTransform());
  touch.Tap(touch.ScreenPointOfUI(rect));
  m_tapped = true;
  m_reportedAtTap = panel->ReportedChoices();
  m_framesWaited = 0;
}

}  // namespace Vantor
