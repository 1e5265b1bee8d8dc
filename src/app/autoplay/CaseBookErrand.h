#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Vantor {

class AutoplaySession;
class AutoplayTouch;

namespace UI {
class AUIManager;
}

namespace Scene::MainScene::UI {
class ACaseBookTab;
class FamousPanel;
}  // namespace Scene::MainScene::UI

// The built-in player's detour through the case book: every fourth case
// while a famous or VIP case is still unsolved, it opens the book from the
// main screen, looks at the three tabs (a picture of each), goes to the
// board it came for (famous and VIP by turns), pages with the arrows to the
// first unsolved case and presses its play button. The case then plays as
// any other; its summary line says it came from the case book. It only
// touches the screen; it reads the game to decide where.
class CaseBookErrand {
 public:
  static constexpr int kEveryCases = 4;
  static constexpr int kSettleFrames = 45;
  // Frames the main screen is given to let the errand through.
  static constexpr int kGiveUpFrames = 600;
  static constexpr const char* kOrigin = "casebook";

  CaseBookErrand(AutoplaySession& session, AutoplayTouch& touch);

  // On the main screen with nothing else to do: true when the errand took the
  // turn (it pressed the case-book button).
  bool OnMainScreen(UI::AUIManager& ui);
  // One frame on the case book; the touch is idle when called.
  void OnCaseBook(UI::AUIManager& ui);
  // Where the case that has just started came from, once: "casebook", or
  // none when the errand did not start it.
  std::optional<std::string> TakeOrigin();

  bool IsUnderWay() const { return m_phase != Phase::Idle; }

 private:
  enum class Phase : std::uint8_t {
    Idle,
    Opening,
    LookClassic,
    ScrollClassic,
    LookVIP,
    GoToBoard,
    Page,
    Play,
    Started
  };

  bool Due() const;
  bool Settled();
  void Shot(const char* what);
  bool TapTab(Scene::MainScene::UI::FamousPanel& book, int tab);
  Scene::MainScene::UI::ACaseBookTab& Board(Scene::MainScene::UI::FamousPanel& book) const;
  void ChooseCase();

  AutoplaySession& m_session;
  AutoplayTouch& m_touch;
  Phase m_phase = Phase::Idle;
  int m_quietFrames = 0;
  int m_waitFrames = 0;
  int m_errands = 0;
  int m_lastCount = -1;
  int m_boardTab = 0;
  int m_caseId = -1;
  bool m_started = false;
};

}  // namespace Vantor
