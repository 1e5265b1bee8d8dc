#include "minigames/choice/ChoiceAutoplay.h"

#include "cases/Level.h"
#include "engine/ui/RectTransform.h"
#include "minigames/choice/ChoiceMinigameManager.h"
#include "minigames/choice/ChoiceMinigamePanel.h"
#include "root/GameRandom.h"

namespace Vantor {

using Scene::MainScene::UI::ChoiceMinigamePanel;

void ChoiceAutoplay::Play(AMinigameManager& manager, IAutoplayTouch& touch, bool lose) {
  auto* choice = dynamic_cast<ChoiceMinigameManager*>(&manager);
  ChoiceMinigamePanel* panel = ChoiceMinigameManager::attachedUI;
  if (choice == nullptr || panel == nullptr || touch.Busy() || !panel->EntranceDone()) return;
  if (m_tapped) {
    // The tap's answer first: a result (then nothing while the case runner
    // holds it), or, once patience runs out, a tap that went nowhere.
    if (panel->ReportedChoices() > m_reportedAtTap) {
      if (Level::minigameFinished) return;
    } else if (++m_framesWaited < kResultPatienceFrames) {
      return;
    }
    m_tapped = false;
  }
  if (Level::minigameFinished) return;
  const int truth = panel->TrueChoiceIndex();
  const int count = static_cast<int>(panel->Choices().size());
  if (truth < 0 || truth >= count) return;
  // A wrong card a person could pick: any of the others.
  const int slot = lose ? (truth + GameRandom::Range(1, count)) % count : truth;
  const auto& rect = static_cast<const engine::ui::RectTransform&>(
      panel->Choices()[static_cast<std::size_t>(slot)]->GetTransform());
  touch.Tap(touch.ScreenPointOfUI(rect));
  m_tapped = true;
  m_reportedAtTap = panel->ReportedChoices();
  m_framesWaited = 0;
}

}  // namespace Vantor
