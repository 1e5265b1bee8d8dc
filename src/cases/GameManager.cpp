/*
 * Builds a playable case from its template and keeps at most one current. LoadLevel ends the
 * previous case, checks the type and index, then creates a Level object with one inactive child
 * per step; each child gets its scene objects first and its minigame manager second. Only when all
 * steps are built does the copy become the current level, get reported and get initialised. It
 * needs the application root for its lists and settings, and the minigame factory must be set
 * beforehand for a case with steps to start.
 */
#include "cases/GameManager.h"

#include <string>

#include "cases/AMinigameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "root/ApplicationManager.h"
#include "services/analytics/GameEvents.h"
#include "services/data/ABTesting.h"
#include "ui/ScenePicture.h"

namespace Vantor {

namespace {

using Orlumi::Services::ExternalServices::Analytics::GameEvents;
using Orlumi::ZIZ::ABTesting::ABTesting;

}  // namespace

void GameManager::Awake() {
  if (RegisterInstance()) return;
  // Start checks this flag, so a duplicate whose Start still runs cannot touch the shared
  // settings.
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
  // Only the reference group gives false. Without a test service or a group the optional is empty,
  // which differs from "Ref", so the level 4 rule applies.
  ApplicationManager::config().game.unlockMissionAtLvl4 = group != kReferenceGroup;
}

bool GameManager::StartGame(int levelID, CaseType caseType) { return LoadLevel(levelID, caseType); }

bool GameManager::LoadLevel(int levelID, CaseType caseType) {
  // Done before any check, so a refused request also ends the case that was being played.
  DestroyCurrentLevel();
  if (!ApplicationManager::isInitialized()) {
    engine::Log::Error("GameManager - no case can start before the application root exists");
    return false;
  }

  // An enum class can hold a number that none of its names has, for example after a cast from a
  // saved integer, so the type is checked again here.
  const auto type = CaseTypeFromValue(static_cast<std::int32_t>(caseType));
  if (!type) {
    engine::Log::Error("GameManager - unknown case type " +
                       std::to_string(static_cast<std::int32_t>(caseType)));
    return false;
  }
  const std::vector<CaseTemplate>& cases =
      CaseList(ApplicationManager::assets(), ApplicationManager::config().game, *type);
  const std::string mode(CaseModeName(*type));
  // Valid indexes run from 0 to size - 1; an empty list refuses every index.
  if (levelID < 0 || static_cast<std::size_t>(levelID) >= cases.size()) {
    engine::Log::Error("GameManager - no " + mode + " case at index " + std::to_string(levelID) + " (" +
                       std::to_string(cases.size()) + " in the list)");
    return false;
  }

  const CaseTemplate& caseTemplate = cases[static_cast<std::size_t>(levelID)];
  engine::GameObject& copy = GetGameObject().GetScene().CreateObject("Level " + caseTemplate.caseType);
  Level& level = copy.AddComponent<Level>(caseTemplate);
  for (std::size_t i = 0; i < caseTemplate.minigames.size(); ++i) {
    if (BuildStep(level, caseTemplate.minigames[i], i)) continue;
    // Destroying the copy takes the steps already built with it, as they are its children.
    // m_currentLevel has not been set yet and stays empty.
    engine::Object::Destroy(copy);
    return false;
  }
  m_currentLevel = level;
  // Changes only on success: after a refusal it still names the case started before.
  m_currentCaseType = *type;

  GameEvents::StartGame(mode, ApplicationManager::datas().levelFinishedCount(), level.caseType);
  level.Init(levelID);
  return true;
}

bool GameManager::BuildStep(Level& level, const MinigameTemplate& step, std::size_t index) {
  engine::GameObject& host = GetGameObject().GetScene().CreateObject(
      "Step " + std::to_string(index) + " " + step.kindName, &level.GetTransform());
  host.GetTransform().SetLocalPosition(step.position);
  // The authored objects are in place before the factory runs, so it receives a host that already
  // holds them.
  BuildLayout(host, step);
  AMinigameManager* manager = m_minigameFactory ? m_minigameFactory(host, step) : nullptr;
  if (manager == nullptr) {
    engine::Log::Error("GameManager - " + level.caseType + " cannot start: step " + std::to_string(index) +
                       " is a " + step.kindName + " minigame, and that kind has no manager yet");
    return false;
  }
  manager->SetStep(step);
  // Inactive until the case reaches it: only the current step runs.
  host.SetActive(false);
  // Steps are added in template order and one failure ends the whole build, so in a finished level
  // minigames[i] belongs to template step i.
  level.minigames.push_back(manager);
  return true;
}

void GameManager::BuildLayout(engine::GameObject& host, const MinigameTemplate& step) {
  for (const SceneObjectTemplate& authored : step.layout) {
    engine::GameObject& object = GetGameObject().GetScene().CreateObject(authored.name, &host.GetTransform());
    engine::Transform& transform = object.GetTransform();
    transform.SetLocalPosition({authored.position.x, authored.position.y, 0.0f});
    transform.SetLocalEulerAngles({0.0f, 0.0f, authored.rotation});
    transform.SetLocalScale({authored.scale.x, authored.scale.y, 1.0f});
    // An object without a picture name stays a bare transform. One whose picture fails to load
    // keeps its renderer and sorting order but gets no sprite.
    if (!authored.picture.empty()) {
      auto& renderer = object.AddComponent<engine::SpriteRenderer>();
      renderer.sortingOrder = authored.order;
      if (auto sprite = ScenePicture::TryLoad(m_assets, authored.picture))
        renderer.sprite = std::move(*sprite);
    }
    object.SetActive(authored.active);
  }
}

void GameManager::DestroyCurrentLevel() {
  Level* previous = m_currentLevel.Get();
  // Emptied first, so currentLevel() gives null from here on, whenever the old object really goes.
  m_currentLevel.Reset();
  // The level may already be gone or on its way out, and then needs no second Destroy.
  if (previous == nullptr || previous->GetGameObject().IsDestroying()) return;
  engine::Object::Destroy(previous->GetGameObject());
}

}  // namespace Vantor
