/*
 * Runs the visit to the police station as a state machine, one Update per frame, with each phase
 * moving m_phase on when its work is done. The phases share m_quietFrames, through which Settled
 * holds back touches until the screen has been still; a tap or drag clears it so that the next one
 * waits afresh. The level read in Upgrade and the gem balance read in Collect meet in Finish,
 * which checks the payout. A failure leaves its reason in m_failure for the caller.
 */
#include "app/autoplay/AutoplayStationRun.h"

#include <utility>

#include "app/autoplay/AutoplayClock.h"
#include "app/autoplay/AutoplayTouch.h"
#include "app/autoplay/ScreenButtons.h"
#include "cases/FXManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Screenshots.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "input/SlideArea.h"
#include "root/ApplicationManager.h"
#include "station/GemPopUp.h"
#include "station/PoliceStationManager.h"
#include "station/PoliceStationPanel.h"
#include "ui/AUIManager.h"
#include "ui/AUIPanel.h"
#include "ui/AUIPopup.h"

namespace Vantor {

namespace {

using Scene::MainScene::UI::GemPopUp;
using Scene::MainScene::UI::PoliceStationPanel;

constexpr std::string_view kMainPanel = "MainPanel";
constexpr std::string_view kStationButton = "PoliceStationButton";
// A free-coins video that brings nothing in this many frames is given up.
constexpr int kFreeCoinsFrames = 900;
// A drag along the street: most of the screen's width, in this long.
constexpr float kDragSeconds = 0.6f;

std::string ViewName(const engine::Component* view) {
  return view == nullptr ? "-" : UI::UIViewType::OfObject(*view).Name();
}

PoliceStationPanel* StationPanel(UI::AUIManager& ui) {
  return dynamic_cast<PoliceStationPanel*>(ui.CurrentPanel());
}

std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

AutoplayStationRun::AutoplayStationRun(AutoplaySession& session, AutoplayTouch& touch)
    : m_session(session), m_touch(touch) {}

AutoplayStationRun::Status AutoplayStationRun::Fail(std::string reason) {
  m_failure = "the station: " + std::move(reason);
  return Status::Failed;
}

// Counts calls, so a phase may ask only once per frame. Movement puts the count back to zero; the
// twentieth still call in a row returns true, and so do the still calls after it until a phase
// clears the count.
bool AutoplayStationRun::Settled() {
  const PoliceStationManager* station = PoliceStationManager::Instance();
  const bool moving = FXManager::IsFading() || m_touch.Busy() || (station != nullptr && station->IsPanning());
  m_quietFrames = moving ? 0 : m_quietFrames + 1;
  return m_quietFrames >= kSettleFrames;
}

void AutoplayStationRun::ShotOfLevel(const std::string& what) {
  const int level = ApplicationManager::datas().policeStationLevel();
  engine::Screenshots::Request("station-level-" + TwoDigits(level) + what);
}

AutoplayStationRun::Status AutoplayStationRun::Update(UI::AUIManager& ui) {
  UI::AUIPopup* popup = ui.ActivePopup();
  // The popup appears by itself when the clock has gone far enough, so it is looked for before the
  // switch and takes over from the current phase. This is the only way into Collect.
  if (popup != nullptr && ViewName(popup) == "GemPopUp") m_phase = Phase::Collect;
  switch (m_phase) {
    case Phase::Open:
      return OpenStation(ui);
    case Phase::FreeCoins:
      return TakeFreeCoins(ui);
    case Phase::Upgrade:
      return Upgrade(ui);
    case Phase::Drag:
      return DragStreet();
    case Phase::Wait:
      return Wait(ui);
    case Phase::Collect:
      return Collect(ui, popup);
    case Phase::Leave:
      return Finish();
  }
  return Status::Running;
}

AutoplayStationRun::Status AutoplayStationRun::OpenStation(UI::AUIManager& ui) {
  if (StationPanel(ui) != nullptr) {
    engine::Log::Info("AutoplayStationRun - the station is open with " +
                      std::to_string(ApplicationManager::datas().coins()) + " coins");
    m_phase = Phase::FreeCoins;
    m_quietFrames = 0;
    return Status::Running;
  }
  if (ui.CurrentPanel() == nullptr || ViewName(ui.CurrentPanel()) != kMainPanel ||
      ui.ActivePopup() != nullptr)
    return Status::Running;
  if (!Settled()) return Status::Running;
  if (engine::ui::Button* button =
          ScreenButtons::Find(ui.CurrentPanel()->GetGameObject(), {kStationButton})) {
    m_touch.Tap(ScreenButtons::Centre(*button));
    // If the tap opens nothing, the cleared count makes the phase wait for another quiet spell and
    // then tap again.
    m_quietFrames = 0;
  }
  return Status::Running;
}

AutoplayStationRun::Status AutoplayStationRun::TakeFreeCoins(UI::AUIManager& ui) {
  PoliceStationPanel* panel = StationPanel(ui);
  if (panel == nullptr) return Fail("its screen closed before anything was built");
  if (!m_freeCoinsAsked) {
    if (!Settled()) return Status::Running;
    ShotOfLevel("-open");
    UI::PushButton* free = panel->FreeCoinsButton();
    if (free == nullptr || !ScreenButtons::IsTouchable(*free)) {
      m_phase = Phase::Upgrade;
      return Status::Running;
    }
    // Until Finish overwrites it, this field holds the balance before the video; a rise above it
    // means the reward has come.
    m_report.coins = ApplicationManager::datas().coins();
    m_touch.Tap(ScreenButtons::Centre(*free));
    m_freeCoinsAsked = true;
    m_quietFrames = 0;
    return Status::Running;
  }
  // The video plays over the screen (the player closes the test ad); its
  // coins come when it ends, or never when it fails.
  ++m_quietFrames;
  // Here m_quietFrames is a plain timeout, not a measure of stillness, since Settled is not called
  // during the video. With 500 coins before, a balance of 501 ends the wait; without a rise it
  // ends at frame 901.
  if (ApplicationManager::datas().coins() > m_report.coins || m_quietFrames > kFreeCoinsFrames) {
    m_phase = Phase::Upgrade;
    m_quietFrames = 0;
  }
  return Status::Running;
}

AutoplayStationRun::Status AutoplayStationRun::Upgrade(UI::AUIManager& ui) {
  PoliceStationPanel* panel = StationPanel(ui);
  if (panel == nullptr) return Fail("its screen closed while building");
  // While the gauge animates Settled is not reached, so those frames add nothing to the quiet
  // count.
  if (panel->IsGaugeAnimating() || !Settled()) return Status::Running;
  const int level = ApplicationManager::datas().policeStationLevel();
  // Gives one shot per level; the empty optional differs from any number, so the starting level
  // gets its shot too.
  if (m_shotLevel != level) {
    m_shotLevel = level;
    ShotOfLevel("");
  }
  UI::PushButton* upgrade = panel->UpgradeButton();
  if (upgrade != nullptr && ScreenButtons::IsTouchable(*upgrade)) {
    m_touch.Tap(ScreenButtons::Centre(*upgrade));
    // Counts taps, not levels gained. The button is judged anew only after the screen has settled
    // again.
    ++m_report.upgrades;
    m_quietFrames = 0;
    return Status::Running;
  }
  // Out of coins, or at the top: the hour is all that is left to wait for.
  m_report.level = level;
  if (level <= 0)
    return Fail("not a single part could be bought with " +
                std::to_string(ApplicationManager::datas().coins()) + " coins");
  engine::Log::Info("AutoplayStationRun - built to level " + std::to_string(level) + " with " +
                    std::to_string(ApplicationManager::datas().coins()) + " coins left");
  m_phase = Phase::Drag;
  return Status::Running;
}

AutoplayStationRun::Status AutoplayStationRun::DragStreet() {
  if (!Settled()) return Status::Running;
  const PoliceStationManager* station = PoliceStationManager::Instance();
  if (station == nullptr) return Fail("no street to drag");
  // m_drags counts the drags begun, and Settled has waited for the last one to end: 0 starts the
  // first, 1 checks it and starts the second, 2 ends the phase.
  if (m_drags == 1) {
    // The finger went right: the camera went back along the street.
    if (station->CameraX() > m_cameraBeforeDrag - 1.0f)
      return Fail("the street did not follow the finger (camera at " + std::to_string(station->CameraX()) +
                  ", was " + std::to_string(m_cameraBeforeDrag) + ")");
    ShotOfLevel("-dragged");
  }
  if (m_drags == 2) {
    ShotOfLevel("-dragged-back");
    m_phase = Phase::Wait;
    // Time the clock had already passed must not count as waiting. Without a clock the start stays
    // at zero and Wait reports the failure.
    if (AutoplayClock* clock = m_session.Clock()) m_waitStart = clock->PassedSeconds();
    return Status::Running;
  }
  // Across the rooms' middle, most of the screen's width: first towards the
  // start of the street (the finger to the right), then back.
  const engine::Vec2 centre = m_touch.ScreenPointOfWorld({station->CameraX(), 1.5f, 0.0f});
  // With the centre at x 960 the reach is 672, so the finger runs between 288 and 1632.
  const float reach = centre.x * 0.7f;
  const engine::Vec2 right{centre.x + reach, centre.y};
  const engine::Vec2 left{centre.x - reach, centre.y};
  if (m_drags == 0) {
    // The check after this drag wants the camera at least one unit lower: from 10, 9 passes and
    // 9.5 fails.
    m_cameraBeforeDrag = station->CameraX();
    m_touch.Drag(left, right, kDragSeconds);
  } else {
    m_touch.Drag(right, left, kDragSeconds);
  }
  ++m_drags;
  m_quietFrames = 0;
  return Status::Running;
}

AutoplayStationRun::Status AutoplayStationRun::Wait(UI::AUIManager& ui) {
  if (StationPanel(ui) == nullptr) return Fail("its screen closed during the hour");
  AutoplayClock* clock = m_session.Clock();
  if (clock == nullptr) return Fail("no clock to let the hour pass on");
  const std::int64_t waited = clock->PassedSeconds() - m_waitStart;
  // The limit is 3600 + 600 = 4200 seconds and must be exceeded: 4200 still gets another step,
  // 4260 fails.
  if (waited > kLongestWaitSeconds) return Fail("the hour passed and no gem popup came");
  // The exact match works because the wait grows from zero in steps of 60 and lands on 1800; a
  // step that does not divide 1800 would miss the shot.
  if (waited == 30 * 60) ShotOfLevel("-half-hour");
  clock->Pass(kWaitStepSeconds);
  m_report.waitedSeconds = waited + kWaitStepSeconds;
  return Status::Running;
}

AutoplayStationRun::Status AutoplayStationRun::Collect(UI::AUIManager& ui, UI::AUIPopup* popup) {
  auto* gems = dynamic_cast<GemPopUp*>(popup);
  if (gems == nullptr) {
    // The popup has paid and gone: the next hour has started.
    if (!m_collectTapped) return Fail("the gem popup closed unpaid");
    if (StationPanel(ui) == nullptr) return Fail("its screen closed with the gem popup");
    m_phase = Phase::Leave;
    m_quietFrames = 0;
    return Status::Running;
  }
  // One tap is enough; from here the phase waits for the popup to go, which the branch above then
  // takes as paid.
  if (m_collectTapped) return Status::Running;
  // Reads the balance once, before the tap, so that Finish can tell what the popup paid.
  if (!m_popupShot) {
    m_popupShot = true;
    m_gemsBeforeCollect = ApplicationManager::datas().hardCurrencies();
  }
  // The plain button comes a few seconds after the popup.
  UI::PushButton* plain = gems->NormalGemButton();
  if (plain == nullptr || !ScreenButtons::IsTouchable(*plain)) return Status::Running;
  engine::Screenshots::Request("station-gem-popup");
  m_touch.Tap(ScreenButtons::Centre(*plain));
  m_collectTapped = true;
  return Status::Running;
}

AutoplayStationRun::Status AutoplayStationRun::Finish() {
  if (!Settled()) return Status::Running;
  GameDatas& datas = ApplicationManager::datas();
  // The payout is the difference of two balances: 23 gems before and 27 now make 4, which passes
  // only at level 4.
  m_report.collected = datas.hardCurrencies() - m_gemsBeforeCollect;
  m_report.coins = datas.coins();
  m_report.gems = datas.hardCurrencies();
  if (m_report.collected != static_cast<std::uint64_t>(m_report.level))
    return Fail("the hour paid " + std::to_string(m_report.collected) + " gems at level " +
                std::to_string(m_report.level));
  ShotOfLevel("-collected");
  return Status::Done;
}

}  // namespace Vantor
