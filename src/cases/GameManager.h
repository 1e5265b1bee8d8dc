#pragma once

#include <cstdint>

#include "cases/CaseType.h"
#include "cases/Level.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "util/Singleton.h"

namespace Vantor {

// Turns a case type and an index into a running case: one per main scene,
// owning (through the scene) the copy of the case being played until the
// next one is loaded.
class GameManager : public engine::Component, public Utils::Singleton<GameManager> {
 public:
  // The A/B test whose reference group keeps the missions button open at every level.
  static constexpr const char* kMissionUnlockTest = "MissionUnlockTest";
  static constexpr const char* kReferenceGroup = "Ref";

  void StartGame(int levelID, CaseType caseType);
  // Ends the case being played, then makes a fresh copy of the case at
  // levelID of caseType's list, reports it and initialises it. A case that
  // does not exist is refused: logged, and no case is left running.
  void LoadLevel(int levelID, CaseType caseType);

  // The case being played, or null.
  Level* currentLevel() const { return m_currentLevel.Get(); }
  // The type of the case last started.
  CaseType currentCaseType() const { return m_currentCaseType; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void DestroyCurrentLevel();

  engine::Handle<Level> m_currentLevel;
  CaseType m_currentCaseType = CaseType::NormalCase;
  bool m_isDuplicate = false;
};

}  // namespace Vantor
