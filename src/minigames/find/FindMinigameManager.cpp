/*
 * Connects one Find step to the shared panel. Init copies the step's settings, fills the panel and
 * subscribes to its static event; a tap comes back through OnWeaponFound, which finishes the step
 * as won or lost.
 */
#include "minigames/find/FindMinigameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "minigames/find/FindMinigamePanel.h"
#include "minigames/find/FindSettings.h"

namespace Vantor {

using Scene::MainScene::UI::FindMinigamePanel;

UI::UIViewType FindMinigameManager::GetSubmenuType() const { return UI::UIViewType::Of<FindMinigamePanel>(); }

std::string FindMinigameManager::GetMinigameType() const {
  return std::string(MiniGameTypeName(MiniGameType::Find));
}

void FindMinigameManager::Init(int stepIndex) {
  AMinigameManager::Init(stepIndex);
  if (Step() != nullptr) {
    const auto& settings = Step()->SettingsAs<FindSettings>();
    m_trueIndex = settings.trueIndex;
    m_weapons = settings.weapons;
    m_evidenceTextureIndex = settings.evidenceTextureIndex;
  }
  // Without a panel the step is not subscribed either, so no tap can finish it.
  if (attachedUI == nullptr) {
    engine::Log::Error("FindMinigameManager - no find panel to show the step on");
    return;
  }
  attachedUI->Init(m_trueIndex, m_weapons, m_evidenceTextureIndex);
  m_weaponFound = FindMinigamePanel::onWeaponFound.Subscribe([this](bool win) { OnWeaponFound(win); });
}

void FindMinigameManager::OnWeaponFound(bool win) {
  // Every Find step of the case stays subscribed for a second chance; only
  // the one being played answers the tap.
  if (!GetGameObject().ActiveInHierarchy()) return;
  Finish(win, 0.0f);
}

void FindMinigameManager::OnDestroy() {
  AMinigameManager::OnDestroy();
  // The callback holds this manager's pointer, so its subscription to the static event must not
  // outlive the manager.
  m_weaponFound.Reset();
}

}  // namespace Vantor
