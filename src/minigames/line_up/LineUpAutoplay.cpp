#include "minigames/line_up/LineUpAutoplay.h"

#include "cases/Level.h"
#include "engine/ui/RectTransform.h"
#include "minigames/line_up/LineUpMinigameManager.h"
#include "minigames/line_up/LineUpMinigamePanel.h"
#include "root/GameRandom.h"

namespace Vantor {

using Scene::MainScene::UI::LineUpMinigamePanel;

void LineUpAutoplay::Play(AMinigameManager& manager, IAutoplayTouch& touch, bool lose) {
  auto* lineUp = dynamic_cast<LineUpMinigameManager*>(&manager);
  LineUpMinigamePanel* panel = LineUpMinigameManager::attachedUI;
  if (lineUp == nullptr || panel == nullptr || touch.Busy() || !panel->EntranceDone()) return;
  if (m_tapped) {
    // The tap's answer first: a result (then nothing while the case runner
    // holds it), or, once patience runs out, a tap that went nowhere.
    if (panel->ReportedTaps() > m_reportedAtTap) {
      if (Level::minigameFinished) return;
    } else if (++m_framesWaited < kResultPatienceFrames) {
      return;
    }
    m_tapped = false;
  }
  if (Level::minigameFinished) return;
  const int truth = panel->Culprit();
  const int count = panel->SuspectCount();
  if (truth < 0 || truth >= count) return;
  // A wrong pick a person could make: anyone else in the line.
  const int slot = lose ? (truth + GameRandom::Range(1, count)) % count : truth;
  const auto& rect = static_cast<const engine::ui::RectTransform&>(
      panel->SuspectButtons()[static_cast<std::size_t>(slot)]->GetTransform());
  touch.Tap(touch.ScreenPointOfUI(rect));
  m_tapped = true;
  m_reportedAtTap = panel->ReportedTaps();
  m_framesWaited = 0;
}

}  // namespace Vantor
