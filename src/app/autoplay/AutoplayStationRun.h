#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/autoplay/AutoplaySession.h"

namespace Vantor {

class AutoplayTouch;

namespace UI {
class AUIManager;
class AUIPopup;
}  // namespace UI

// The built-in player's visit to the police station, once its cases are
// played: from the main screen it opens the station by its button, takes the
// free coins once by video, buys parts while the coins allow, drags the street
// both ways, lets the hour pass on the game's clock and collects the gems from
// the popup. Like the rest of the player it only touches the screen; it reads
// the game to decide where, and to report.
class AutoplayStationRun {
 public:
  enum class Status : std::uint8_t { Running, Done, Failed };

  AutoplayStationRun(AutoplaySession& session, AutoplayTouch& touch);

  // One frame of the visit; the touch is idle when called.
  Status Update(UI::AUIManager& ui);
  const std::string& Failure() const { return m_failure; }
  const AutoplaySession::StationReport& Report() const { return m_report; }

  // Seconds the clock moves on each frame of the wait: an hour in a second of play.
  static constexpr std::int64_t kWaitStepSeconds = 60;
  // The popup comes at the end of the hour; a wait this long without it is a fault.
  static constexpr std::int64_t kLongestWaitSeconds = 3600 + 10 * kWaitStepSeconds;
  // Frames a screen is left alone before it is looked at or touched.
  static constexpr int kSettleFrames = 20;

 private:
  enum class Phase : std::uint8_t { Open, FreeCoins, Upgrade, Drag, Wait, Collect, Leave };

  Status OpenStation(UI::AUIManager& ui);
  Status TakeFreeCoins(UI::AUIManager& ui);
  Status Upgrade(UI::AUIManager& ui);
  Status DragStreet();
  Status Wait(UI::AUIManager& ui);
  Status Collect(UI::AUIManager& ui, UI::AUIPopup* popup);
  Status Finish();
  Status Fail(std::string reason);
  bool Settled();
  void ShotOfLevel(const std::string& what);

  AutoplaySession& m_session;
  AutoplayTouch& m_touch;
  Phase m_phase = Phase::Open;
  int m_quietFrames = 0;
  bool m_freeCoinsAsked = false;
  int m_drags = 0;
  float m_cameraBeforeDrag = 0.0f;
  std::optional<int> m_shotLevel;
  bool m_popupShot = false;
  bool m_collectTapped = false;
  std::uint64_t m_gemsBeforeCollect = 0;
  std::int64_t m_waitStart = 0;
  std::string m_failure;
  AutoplaySession::StationReport m_report;
};

}  // namespace Vantor
