#include "cases/GameManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "root/ApplicationManager.h"
#include "services/analytics/GameEvents.h"
#include "services/data/ABTesting.h"

namespace Vantor {

namespace {

using Orlumi::Services::ExternalServices::Analytics::GameEvents;
using Orlumi::ZIZ::ABTesting::ABTesting;

}  // namespace

void GameManager::Awake() {
  if (RegisterInstance()) return;
  m_isDuplicate = true;
  engine::Log::Warning("GameManager - a game manager already exists; this one removes itself");
  engine::Object::Destroy(GetGameObject());
}

void GameManager::Start() {
  if (m_isDuplicate) return;
  // Without the root the scene is only passing through on its way to the first scene.
  if (!ApplicationManager::isInitialized()) return;
  ABTesting* abTesting = ABTesting::Instance();
  const auto group = abTesting != nullptr ? abTesting->GetGroup(kMissionUnlockTest) : std::nullopt;
  ApplicationManager::config().game.unlockMissionAtLvl4 = group != kReferenceGroup;
}

void GameManager::StartGame(int levelID, CaseType caseType) { LoadLevel(levelID, caseType); }

void GameManager::LoadLevel(int levelID, CaseType caseType) {
  DestroyCurrentLevel();
  if (!ApplicationManager::isInitialized()) {
    engine::Log::Error("GameManager - no case can start before the application root exists");
    return;
  }

  const auto type = CaseTypeFromValue(static_cast<std::int32_t>(caseType));
  if (!type) {
    engine::Log::Error("GameManager - unknown case type " +
                       std::to_string(static_cast<std::int32_t>(caseType)));
    return;
  }
  const std::vector<CaseTemplate>& cases =
      CaseList(ApplicationManager::assets(), ApplicationManager::config().game, *type);
  const std::string mode(CaseModeName(*type));
  if (levelID < 0 || static_cast<std::size_t>(levelID) >= cases.size()) {
    engine::Log::Error("GameManager - no " + mode + " case at index " + std::to_string(levelID) + " (" +
                       std::to_string(cases.size()) + " in the list)");
    return;
  }

  const CaseTemplate& caseTemplate = cases[static_cast<std::size_t>(levelID)];
  engine::GameObject& copy = GetGameObject().GetScene().CreateObject("Level " + caseTemplate.caseType);
  Level& level = copy.AddComponent<Level>(caseTemplate);
  m_currentLevel = level;
  m_currentCaseType = *type;

  GameEvents::StartGame(mode, ApplicationManager::datas().levelFinishedCount(), level.caseType);
  level.Init(levelID);
}

void GameManager::DestroyCurrentLevel() {
  Level* previous = m_currentLevel.Get();
  m_currentLevel.Reset();
  if (previous == nullptr || previous->GetGameObject().IsDestroying()) return;
  engine::Object::Destroy(previous->GetGameObject());
}

}  // namespace Vantor
