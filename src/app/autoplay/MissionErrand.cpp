/*
 * Runs the mission errand as a state machine polled frame by frame: a call either waits, taps one
 * button or hands the turn back. FromMainScreen picks the station or the mission screen and taps
 * its button; OnItsScreen then plays whichever opened until its back button or the secret case is
 * tapped. Settled and Tap share m_quietFrames, which serves both as the pause before a touch and
 * as the timer for a missing button.
 */
#include "app/autoplay/MissionErrand.h"

#include "app/autoplay/AutoplaySession.h"
#include "app/autoplay/AutoplayTouch.h"
#include "app/autoplay/ScreenButtons.h"
#include "cases/FXManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Screenshots.h"
#include "engine/ui/Button.h"
#include "menus/MainPanel.h"
#include "menus/MissionDisplay.h"
#include "menus/MissionPanel.h"
#include "root/ApplicationManager.h"
#include "station/PoliceStationPanel.h"
#include "ui/AUIManager.h"
#include "ui/AUIPanel.h"

namespace Vantor {

namespace {

using Scene::MainScene::UI::MainPanel;
using Scene::MainScene::UI::MissionDisplay;
using Scene::MainScene::UI::MissionPanel;
using Scene::MainScene::UI::PoliceStationPanel;

constexpr const char* kMissionButton = "MissionButton";
constexpr const char* kStationButton = "PoliceStationButton";
constexpr const char* kClaimButton = "ClaimButton";
constexpr const char* kSecretButton = "SecretCaseButton";
constexpr const char* kUpgradeButton = "UpgradeButton";
constexpr const char* kBackButton = "BackButton";

}  // namespace

MissionErrand::MissionErrand(AutoplaySession& session, AutoplayTouch& touch)
    : m_session(session), m_touch(touch) {
  // The callback captures this, so the destructor drops the subscription before the object goes
  // away.
  m_claimed = MissionDisplay::onMissionClaimedAction.Subscribe([this](int index) {
    if (!ApplicationManager::isInitialized()) return;
    const MissionInfo& mission = ApplicationManager::datas().GetCurrentMission(index);
    m_session.RecordMissionClaim(index, mission.reward, mission.rewardIsHardCurrency,
                                 ApplicationManager::datas().dayCount());
  });
}

MissionErrand::~MissionErrand() { m_claimed.Reset(); }

bool MissionErrand::TakeCaseStarted() {
  const bool started = m_caseStarted;
  m_caseStarted = false;
  return started;
}

bool MissionErrand::GemMissionWaiting() {
  GameDatas& datas = ApplicationManager::datas();
  for (int i = 0; i < MissionPanel::kMissionCount; ++i) {
    if (datas.GetCurrentMission(i).missionType != MissionType::CollectXHardCurrency) continue;
    int progress = 0;
    int target = 0;
    bool completed = false;
    datas.SetCurrentMissionCompletion(i, progress, target, completed);
    if (!completed) return true;
  }
  return false;
}

// Counts consecutive frames on the same screen key. Called first on frame 100, it turns true on
// frame 120, the 21st call; a skipped frame, a second call in one frame or a new key starts over.
bool MissionErrand::Settled(const std::string& screen) {
  // A screen left and shown again is a new look at it.
  const std::uint64_t frame = engine::Time::FrameCount();
  const bool continued = frame == m_lastFrame + 1;
  m_lastFrame = frame;
  if (screen != m_screen || !continued) {
    m_screen = screen;
    m_quietFrames = 0;
  }
  return ++m_quietFrames > kSettleFrames;
}

// A successful tap zeroes the quiet count, so the next touch waits again. A failed one leaves it
// running, which lets FromMainScreen time the missing button.
bool MissionErrand::Tap(const engine::GameObject& root, const char* name) {
  engine::ui::Button* button = ScreenButtons::Find(root, {name});
  if (button == nullptr) return false;
  m_touch.Tap(ScreenButtons::Centre(*button));
  m_quietFrames = 0;
  return true;
}

void MissionErrand::Shot(const std::string& what) {
  engine::Screenshots::Request("autoplay-missions-" + std::to_string(++m_shots) + "-" + what);
}

bool MissionErrand::FromMainScreen(UI::AUIManager& ui) {
  auto* main = dynamic_cast<MainPanel*>(ui.CurrentPanel());
  if (main == nullptr || m_touch.Busy() || FXManager::IsFading()) return false;
  const GameDatas& datas = ApplicationManager::datas();
  // A gem mission is met at the station: each part bought pays a gem.
  const bool toStation = GemMissionWaiting() && m_stationGaveUpDay != datas.dayCount() &&
                         datas.coins() >= ApplicationManager::GetCurrentPoliceStationUpgradeCost();
  const bool toMissions =
      !main->IsMissionLockShown() && (main->IsMissionNotificationShown() || !m_looked || m_lookAfterSecret);
  if (!toStation && !toMissions) return false;
  // The bottom buttons slide in after the screen opens.
  if (!Settled("main")) return true;
  const engine::GameObject& root = main->GetGameObject();
  if (!Tap(root, toStation ? kStationButton : kMissionButton)) {
    // Holding the turn here keeps the count growing; at 600 quiet frames the errand lets go.
    if (m_quietFrames < kGiveUpFrames) return true;
    engine::Log::Warning("MissionErrand - the button never came: on with the cases");
    m_looked = true;
    m_lookAfterSecret = false;
    // Without this the station would be chosen again on the next frame while the gem mission
    // waits.
    if (toStation) m_stationGaveUpDay = datas.dayCount();
    return false;
  }
  if (toStation) {
    // Set at the tap, before the panel appears: OnItsScreen ignores a station opened without it.
    m_inStation = true;
    m_partsBought = 0;
    return true;
  }
  m_looked = true;
  m_lookAfterSecret = false;
  m_secretShotTaken = false;
  return true;
}

bool MissionErrand::OnItsScreen(UI::AUIManager& ui) {
  if (dynamic_cast<MissionPanel*>(ui.CurrentPanel()) != nullptr) return PlayMissionScreen(ui);
  if (m_inStation && dynamic_cast<PoliceStationPanel*>(ui.CurrentPanel()) != nullptr) return PlayStation(ui);
  return false;
}

bool MissionErrand::PlayMissionScreen(UI::AUIManager& ui) {
  auto& panel = static_cast<MissionPanel&>(*ui.CurrentPanel());
  if (m_touch.Busy() || FXManager::IsFading() || !panel.CanClick()) return true;
  const GameDatas& datas = ApplicationManager::datas();
  int claimable = 0;
  for (int i = 0; i < MissionPanel::kMissionCount; ++i)
    claimable += panel.Display(i).IsClaimButtonShown() ? 1 : 0;
  const std::string state = datas.todaySecretCaseDone()       ? "secret-solved"
                            : claimable > 0                   ? "claimable"
                            : panel.IsSecretPlayButtonShown() ? "all-claimed-secret-open"
                                                              : "in-progress";
  // The claimable count is part of the key, so going from two rewards to one, "claimable2" to
  // "claimable1", restarts the wait.
  if (!Settled("missions " + state + std::to_string(claimable))) return true;
  const engine::GameObject& root = panel.GetGameObject();
  if (claimable > 0) {
    if (!m_secretShotTaken) Shot(state);
    m_secretShotTaken = true;
    // When no claim button can be touched, control falls through to the secret case or the back
    // button instead of sticking here.
    if (Tap(root, kClaimButton)) return true;
  }
  if (panel.IsSecretPlayButtonShown()) {
    Shot(state);
    if (Tap(root, kSecretButton)) {
      m_caseStarted = true;
      // Makes FromMainScreen open the mission screen once more after the case, even without a
      // notification.
      m_lookAfterSecret = true;
      engine::Log::Info("MissionErrand - the secret case is open: playing it");
    }
    return true;
  }
  Shot(state);
  Tap(root, kBackButton);
  return true;
}

bool MissionErrand::PlayStation(UI::AUIManager& ui) {
  auto& panel = static_cast<PoliceStationPanel&>(*ui.CurrentPanel());
  // An open popup gives up the turn by returning false; a busy touch or a fade without one keeps
  // it.
  if (m_touch.Busy() || FXManager::IsFading() || ui.ActivePopup() != nullptr)
    return ui.ActivePopup() == nullptr;
  if (panel.IsGaugeAnimating() || !Settled("station")) return true;
  const engine::GameObject& root = panel.GetGameObject();
  // One part per settled pass: the tap restarts the wait, then the mission is checked again. Once
  // it is met, or the button cannot be touched, the back button is next.
  if (GemMissionWaiting() && Tap(root, kUpgradeButton)) {
    ++m_partsBought;
    return true;
  }
  if (!Tap(root, kBackButton)) return true;
  // A visit with no purchase blocks the station for the day; otherwise a still waiting gem mission
  // would send the player straight back.
  m_inStation = false;
  // Nothing more to buy today (the station is complete): no more visits for gems.
  if (m_partsBought == 0) m_stationGaveUpDay = ApplicationManager::datas().dayCount();
  engine::Log::Info("MissionErrand - bought " + std::to_string(m_partsBought) +
                    " station parts for the gem mission");
  return true;
}

}  // namespace Vantor
