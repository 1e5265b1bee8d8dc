#include "cases/AMinigameManager.h"

#include "cases/FXManager.h"
#include "cases/Level.h"
#include "cases/LoseRVPopup.h"
#include "engine/core/RoutineWait.h"

namespace Vantor {

void AMinigameManager::Init(int stepIndex) {
  m_stepIndex = stepIndex;
  if (auto* fx = FXManager::Instance(); fx != nullptr && m_step != nullptr)
    fx->SetCameraPos({m_step->position.x, m_step->position.y}, false);
  onInit.Invoke(GetSubmenuType(), stepIndex);
  // Every step started in the case hears a later second chance, not only the
  // current one: a step must be able to repair what its own loss spent.
  m_secondChance =
      Scene::MainScene::UI::LoseRVPopup::onSecondChanceGranted.Subscribe([this] { OnSecondChanceGranted(); });
}

void AMinigameManager::OnDestroy() { m_secondChance.Reset(); }

void AMinigameManager::Finish(bool win, float delay) {
  if (Level::minigameSkipped || Level::minigameFinished) return;
  Level::minigameFinished = true;
  StartRoutine(FinishAfter(win, delay));
}

engine::Routine AMinigameManager::FinishAfter(bool win, float delay) {
  co_await engine::WaitForSeconds(delay);
  onFinishedDelay.Invoke(win);
}

}  // namespace Vantor
