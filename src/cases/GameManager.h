#pragma once

#include <cstdint>
#include <functional>

#include "cases/CaseType.h"
#include "cases/Level.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "util/Singleton.h"

namespace engine {
class AssetManager;
class GameObject;
}  // namespace engine

namespace Vantor {

class AMinigameManager;
struct MinigameTemplate;

// Turns a case type and an index into a running case: one per main scene,
// owning (through the scene) the copy of the case being played until the
// next one is loaded.
class GameManager : public engine::Component, public Utils::Singleton<GameManager> {
 public:
  // The A/B test whose reference group keeps the missions button open at every level.
  static constexpr const char* kMissionUnlockTest = "MissionUnlockTest";
  static constexpr const char* kReferenceGroup = "Ref";

  // Adds the manager of `step`'s kind to its host object; null when the kind
  // has no manager yet. The kinds live above the cases, so the scene that
  // builds the game manager hands it this lookup.
  using MinigameFactory =
      std::function<AMinigameManager*(engine::GameObject& host, const MinigameTemplate& step)>;

  void SetMinigameFactory(MinigameFactory factory) { m_minigameFactory = std::move(factory); }
  // Loads the pictures of the steps' scene objects; null builds them unseen.
  void SetAssets(engine::AssetManager* assets) { m_assets = assets; }

  // False when the case could not start (see LoadLevel).
  bool StartGame(int levelID, CaseType caseType);
  // Ends the case being played, then makes a fresh copy of the case at
  // levelID of caseType's list, builds each of its steps, reports it and
  // initialises it. A case that does not exist, or one with a step whose
  // kind has no manager, is refused: logged, and no case is left running.
  bool LoadLevel(int levelID, CaseType caseType);

  // The case being played, or null.
  Level* currentLevel() const { return m_currentLevel.Get(); }
  // The type of the case last started.
  CaseType currentCaseType() const { return m_currentCaseType; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void DestroyCurrentLevel();
  // The step's host object under the copy, at the step's place with its
  // authored objects, and its manager; false when the kind has none.
  bool BuildStep(Level& level, const MinigameTemplate& step, std::size_t index);
  void BuildLayout(engine::GameObject& host, const MinigameTemplate& step);

  MinigameFactory m_minigameFactory;
  engine::AssetManager* m_assets = nullptr;

  engine::Handle<Level> m_currentLevel;
  CaseType m_currentCaseType = CaseType::NormalCase;
  bool m_isDuplicate = false;
};

}  // namespace Vantor
