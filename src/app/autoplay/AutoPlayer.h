#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/autoplay/AutoplaySession.h"
#include "app/autoplay/CaseBookErrand.h"
#include "app/autoplay/AutoplayStationRun.h"
#include "app/autoplay/AutoplayTouch.h"
#include "app/autoplay/MissionErrand.h"
#include "engine/core/Component.h"
#include "minigames/common/IAutoplayStrategy.h"
#include "util/Event.h"

namespace engine::ui {
class Button;
}

namespace Vantor {

class AMinigameManager;
class Level;

namespace UI {
class AUIManager;
class AUIPopup;
}  // namespace UI

// The built-in player (--autoplay N): from the main screen it accepts an offer,
// plays every step of the case through the step kind's strategy, answers the
// continue popup, collects the reward or closes the defeat, and goes on until
// N cases are played; then, when asked, it visits the police station
// (AutoplayStationRun), and the game quits. It touches the screen only through
// its finger (AutoplayTouch); it reads the game only to decide where to touch.
class AutoPlayer : public engine::Component {
 public:
  // The session outlives the scene; the player records into it.
  explicit AutoPlayer(AutoplaySession& session);

  AutoplayTouch& Touch() { return m_touch; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // What the screen shows, to see whether the game moves at all.
  std::string Situation() const;
  void WatchForStall();

  void LiftIdleFinger();
  bool HandleTestAd();
  bool HandleConsent();
  bool HandlePopup(UI::AUIManager& ui, UI::AUIPopup& popup);
  void HandleContinuePopup(UI::AUIPopup& popup);
  void HandleWinPopup(UI::AUIPopup& popup);
  void HandleMainScreen(UI::AUIManager& ui);
  void PlayStep(UI::AUIManager& ui, Level& level);
  void NoteCaseStarted(Level& level);
  void NoteStepFinished(bool win);
  void FinishCase();
  // The station's visit after the cases (--autoplay-station).
  void PlayStation(UI::AUIManager& ui);

  bool TapFirst(const engine::GameObject& root, std::initializer_list<std::string_view> names);
  void Tap(const engine::ui::Button& button);
  void Fail(const std::string& reason);

  AutoplaySession& m_session;
  AutoplayTouch m_touch;
  // The daily missions and the secret case, between cases.
  MissionErrand m_missions{m_session, m_touch};

  // The case being played: its report so far, and its end.
  const Level* m_level = nullptr;
  std::optional<AutoplaySession::CaseReport> m_case;
  std::optional<bool> m_caseResult;
  bool m_secondChanceTaken = false;
  bool m_rewardAsked = false;

  // The step being played and its strategy.
  const AMinigameManager* m_stepManager = nullptr;
  std::unique_ptr<IAutoplayStrategy> m_strategy;

  std::optional<AutoplayStationRun> m_stationRun;
  CaseBookErrand m_caseBook{m_session, m_touch};

  std::string m_situation;
  std::uint64_t m_framesInSituation = 0;
  bool m_shotPending = false;
  int m_shots = 0;
  std::uint64_t m_frames = 0;
  bool m_quitting = false;

  std::uint64_t m_caseStartFrame = 0;
  Utils::Event<bool>::Subscription m_levelFinished;
  Utils::Event<bool>::Subscription m_stepFinished;
};

}  // namespace Vantor
