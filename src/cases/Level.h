#pragma once

#include <string>
#include <vector>

#include "content/CaseTemplate.h"
#include "engine/core/Component.h"
#include "util/Event.h"

namespace Vantor {

class AMinigameManager;

// One play of a case: a fresh copy made from its template by the game manager
// each time the case starts, and thrown away when the next one is loaded.
class Level : public engine::Component {
 public:
  // Raised once when the case ends: true when won.
  inline static Utils::Event<bool> onLevelFinished;
  // Shared with the minigames and the in-case screen for the case being played.
  inline static bool continued = false;
  inline static bool minigameFinished = false;
  inline static bool minigameSkipped = false;

  // The template must outlive the copy (content lives for the whole run).
  explicit Level(const CaseTemplate& caseTemplate);

  std::string caseType;
  int Reward = 0;
  std::string characterSprite;
  std::string offerCardSprite;
  std::string characterName;
  std::vector<AMinigameManager*> minigames;

  // Called once by the game manager, right after the copy is made.
  void Init(int levelIndex);

  // The localisation term of the case's title: "level_" + the title in lower
  // case, spaces and apostrophes turned into "_".
  std::string caseNameKey() const;

  const CaseTemplate& Template() const { return *m_template; }
  int levelIndex() const { return m_levelIndex; }
  int currentMinigameIndex() const { return m_currentMinigameIndex; }
  float currentMinigameStartTime() const { return m_currentMinigameStartTime; }

 private:
  const CaseTemplate* m_template;
  int m_currentMinigameIndex = 0;
  int m_levelIndex = 0;
  float m_currentMinigameStartTime = 0.0f;
};

}  // namespace Vantor
