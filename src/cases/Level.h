#pragma once

#include <string>
#include <vector>

#include "content/CaseTemplate.h"
#include "engine/core/Component.h"
#include "util/Event.h"

namespace Vantor {

class AMinigameManager;

// One play of a case: a fresh copy made from its template by the game manager
// each time the case starts, and thrown away when the next one is loaded. It
// plays its minigames in order, ticks the current one, plays the transition
// between two of them, counts finished ones for the daily missions, reports
// each start and end, and announces the end of the case.
class Level : public engine::Component {
 public:
  // Raised once when the case ends: true when won.
  inline static Utils::Event<bool> onLevelFinished;
  // Shared with the minigames and the in-case screen for the case being played.
  inline static bool continued = false;
  inline static bool minigameFinished = false;
  inline static bool minigameSkipped = false;

  static constexpr const char* kMinigameEvent = "Minigame";
  static constexpr float kFinishedFadeDelay = 0.3f;
  static constexpr float kRefusedFadeDelay = 0.5f;

  // The template must outlive the copy (content lives for the whole run).
  explicit Level(const CaseTemplate& caseTemplate);

  std::string caseType;
  int Reward = 0;
  std::string characterSprite;
  std::string offerCardSprite;
  std::string characterName;
  // The case's minigames in play order; their objects live under this copy's
  // (the game manager fills the list before Init).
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
  AMinigameManager* currentMinigame() const;

  // The minigame's end delay elapsed.
  void OnMinigameFinished(bool win);
  // The player skipped the minigame by video.
  void OnMinigameSkipped(bool win);
  // The player refused the second chance: the case ends as lost.
  void OnRefuseRv();
  // The player left for the main screen: the case stops where it is (no
  // more frames, events or end) until the next case replaces it.
  void Abandon();

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  // Runs while the screen is black.
  void LaunchNextMiniGame(bool win);
  void PlayTransition(bool win);
  void StartCurrentMinigame();
  void SendStartEvent();
  void SendEndEvent(bool win);
  void FadeThen(float delay, bool win);
  static void PlayHeavyPulse();

  const CaseTemplate* m_template;
  int m_currentMinigameIndex = 0;
  int m_levelIndex = 0;
  float m_currentMinigameStartTime = 0.0f;
  bool m_ended = false;
  Utils::Event<bool>::Subscription m_finishedSubscription;
  Utils::Event<bool>::Subscription m_skippedSubscription;
  Utils::Event<>::Subscription m_refusedSubscription;
};

}  // namespace Vantor
