#include "minigames/choice/ChoiceMinigameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "minigames/choice/ChoiceMinigamePanel.h"
#include "minigames/choice/ChoiceSettings.h"
#include "root/GameRandom.h"

namespace Vantor {

using Scene::MainScene::UI::ChoiceMinigamePanel;

void ChoiceMinigameManager::SetSettings(const ChoiceSettings& settings) {
  m_realData = settings.realData;
  m_realSuspect = settings.realSuspect;
  m_fakeData = settings.fakeData;
  m_fakeSuspects = settings.fakeSuspects;
  m_fakeData.reserve(kSlotCount);
  m_fakeSuspects.reserve(kSlotCount);
}

UI::UIViewType ChoiceMinigameManager::GetSubmenuType() const {
  return UI::UIViewType::Of<ChoiceMinigamePanel>();
}

std::string ChoiceMinigameManager::GetMinigameType() const {
  return std::string(MiniGameTypeName(MiniGameType::Choice));
}

void ChoiceMinigameManager::Init(int stepIndex) {
  AMinigameManager::Init(stepIndex);
  m_trueIndex = GameRandom::Range(0, kSlotCount);
  // The decoys keep their authored order around the match. Content holds
  // exactly three of each; a short list still gets the match, at its end.
  const auto dataAt = std::min(static_cast<std::size_t>(m_trueIndex), m_fakeData.size());
  const auto suspectAt = std::min(static_cast<std::size_t>(m_trueIndex), m_fakeSuspects.size());
  m_fakeData.insert(m_fakeData.begin() + static_cast<std::ptrdiff_t>(dataAt), m_realData);
  m_fakeSuspects.insert(m_fakeSuspects.begin() + static_cast<std::ptrdiff_t>(suspectAt), m_realSuspect);
  const engine::Localization* texts = engine::Localization::Instance();
  m_title = texts != nullptr && texts->Contains(ChoiceMinigamePanel::kTitleTerm)
                ? texts->Get(ChoiceMinigamePanel::kTitleTerm)
                : std::string();
  if (attachedUI == nullptr) {
    engine::Log::Error("ChoiceMinigameManager - no choice panel to show the step on");
    return;
  }
  attachedUI->Init(m_trueIndex, m_fakeData, m_title, m_fakeSuspects);
  m_choiceDone = ChoiceMinigamePanel::onChoiceDone.Subscribe([this](bool win) { OnChoiceDone(win); });
}

void ChoiceMinigameManager::OnChoiceDone(bool win) {
  // Every Choice step of the case stays subscribed for a second chance; only
  // the step being played answers the tap, or an earlier one would take the
  // result of a later one.
  if (!GetGameObject().ActiveInHierarchy()) return;
  Finish(win, 0.0f);
}

void ChoiceMinigameManager::OnDestroy() {
  AMinigameManager::OnDestroy();
  m_choiceDone.Reset();
}

}  // namespace Vantor
