#pragma once

#include <cstdint>
#include <string>

#include "util/Event.h"

namespace engine {
class GameObject;
}

namespace Vantor {

class AutoplaySession;
class AutoplayTouch;

namespace UI {
class AUIManager;
}

// The built-in player's daily missions. From the main screen it opens the
// mission screen when the missions button shows its red point (and once at
// the start of a run, and once after the secret case, to look), claims every
// completed mission, plays the secret case once it is open and otherwise goes
// back. While a gem mission waits it buys station parts, which pay a gem each.
// Like the rest of the player it only touches the screen; it reads the game
// to decide where, and to report.
class MissionErrand {
 public:
  MissionErrand(AutoplaySession& session, AutoplayTouch& touch);
  ~MissionErrand();
  MissionErrand(const MissionErrand&) = delete;
  MissionErrand& operator=(const MissionErrand&) = delete;

  // On the main screen with nothing else to do: true when the errand took
  // the turn (it touched something).
  bool FromMainScreen(UI::AUIManager& ui);
  // Any screen: true when it is one of the errand's (missions, station) and
  // the errand played it.
  bool OnItsScreen(UI::AUIManager& ui);
  // True once after the errand started a case: the secret case.
  bool TakeCaseStarted();

  // Frames a screen is left alone before it is looked at or touched.
  static constexpr int kSettleFrames = 20;
  // Frames a button is waited for before the errand lets the cases go on.
  static constexpr int kGiveUpFrames = 600;

 private:
  bool PlayMissionScreen(UI::AUIManager& ui);
  bool PlayStation(UI::AUIManager& ui);
  bool Settled(const std::string& screen);
  bool Tap(const engine::GameObject& root, const char* name);
  void Shot(const std::string& what);
  static bool GemMissionWaiting();

  AutoplaySession& m_session;
  AutoplayTouch& m_touch;
  std::string m_screen;
  int m_quietFrames = 0;
  std::uint64_t m_lastFrame = 0;
  bool m_looked = false;
  bool m_lookAfterSecret = false;
  bool m_caseStarted = false;
  bool m_secretShotTaken = false;
  bool m_inStation = false;
  int m_partsBought = 0;
  std::int64_t m_stationGaveUpDay = -1;
  int m_shots = 0;
  Utils::Event<int>::Subscription m_claimed;
};

}  // namespace Vantor
