#include "app/autoplay/AutoPlayer.h"

#include <algorithm>

#include "app/autoplay/RatingErrand.h"
#include "app/autoplay/ScreenButtons.h"
#include "cases/AMinigameManager.h"
#include "cases/FXManager.h"
#include "cases/GameManager.h"
#include "cases/Level.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Screenshots.h"
#include "engine/ui/Button.h"
#include "minigames/common/IAutoplayStrategy.h"
#include "minigames/common/MinigameKindList.h"
#include "root/ApplicationManager.h"
#include "ui/AClosablePopup.h"
#include "ui/ASceneManager.h"
#include "ui/AUIManager.h"
#include "ui/AUIPanel.h"
#include "ui/AUIPopup.h"

namespace Vantor {

namespace {

// The screens the player knows, by class name.
constexpr std::string_view kMainPanel = "MainPanel";
constexpr std::string_view kGamePanel = "GamePanel";
constexpr std::string_view kContinuePopup = "LoseRVPopup";
constexpr std::string_view kWinPopup = "WinPopup";
constexpr std::string_view kProcessingPopup = "ProcessingPopup";
// Frames a new screen is given to settle before its picture is taken.
constexpr std::uint64_t kSettleFrames = 20;
// How long a video button is given for its video to load before the player
// takes another way.
constexpr std::uint64_t kVideoPatienceFrames = 600;

// The test ad's canvas and its X, as the simulated network draws them.
constexpr std::string_view kTestAdCanvas = "TestAdCanvas";
constexpr std::string_view kTestAdClose = "TestAdClose";
// The consent question, drawn over every screen until answered.
constexpr std::string_view kConsentCanvas = "ConsentPopupCanvas";

std::string_view CaseTypeName(CaseType type) {
  switch (type) {
    case CaseType::NormalCase:
      return "NormalCase";
    case CaseType::ColdCase:
      return "ColdCase";
    case CaseType::FamousCase:
      return "FamousCase";
    case CaseType::VIPCase:
      return "VIPCase";
    case CaseType::SecretCase:
      return "SecretCase";
  }
  return "UnknownCase";
}

std::string ViewName(const engine::Component* view) {
  return view == nullptr ? "-" : UI::UIViewType::OfObject(*view).Name();
}

UI::AUIManager* SceneUI() {
  ASceneManager* scene = ApplicationManager::currentSceneManager();
  return scene != nullptr ? scene->UI() : nullptr;
}

// Null when the step has no template or no listed kind matches it; PlayStep turns either into a
// failure of the run.
const MinigameKind* KindOf(const AMinigameManager& manager) {
  if (manager.Step() == nullptr) return nullptr;
  for (const MinigameKind* kind : AllMinigameKinds()) {
    if (kind->Type() == manager.Step()->kind) return kind;
  }
  return nullptr;
}

// With three minigames, indices 0 to 2 give a step, while -1 or 3 gives null, which PlayStep takes
// as nothing to do.
AMinigameManager* CurrentStep(const Level& level) {
  const int index = level.currentMinigameIndex();
  if (index < 0 || static_cast<std::size_t>(index) >= level.minigames.size()) return nullptr;
  return level.minigames[static_cast<std::size_t>(index)];
}

}  // namespace

AutoPlayer::AutoPlayer(AutoplaySession& session) : m_session(session) {}

void AutoPlayer::Start() {
  m_levelFinished = Level::onLevelFinished.Subscribe([this](bool win) { m_caseResult = win; });
  m_stepFinished = AMinigameManager::onFinishedDelay.Subscribe([this](bool win) { NoteStepFinished(win); });
  engine::Log::Info("AutoPlayer - playing " + std::to_string(m_session.GetOptions().cases) + " cases" +
                    (m_session.GetOptions().lose ? " on the defeat path" : "") +
                    (m_session.GetOptions().station ? ", then the station" : ""));
}

void AutoPlayer::OnDestroy() {
  m_levelFinished.Reset();
  m_stepFinished.Reset();
  m_touch.Cancel();
}

void AutoPlayer::Fail(const std::string& reason) {
  m_touch.Cancel();
  m_session.Fail(reason);
  engine::Log::Error("AutoPlayer - " + reason);
  // Update returns at once from here on, so one failure is not reported again while the quit takes
  // effect.
  m_quitting = true;
  ApplicationManager::Quit();
}

// Serves both as the failure message and as the mark of progress: WatchForStall counts frames for
// as long as this text stays the same. Anything not named here, such as moves within one minigame,
// does not restart the count.
std::string AutoPlayer::Situation() const {
  UI::AUIManager* ui = SceneUI();
  std::string situation = "panel " + ViewName(ui != nullptr ? ui->CurrentPanel() : nullptr) + ", popup " +
                          ViewName(ui != nullptr ? ui->ActivePopup() : nullptr);
  if (engine::GameObject::Find(kTestAdCanvas) != nullptr) situation += ", test ad";
  if (FXManager::IsFading()) situation += ", fading";
  const GameManager* games = GameManager::Instance();
  if (const Level* level = games != nullptr ? games->currentLevel() : nullptr) {
    // The step index restarts the stall count even when two steps in a row share a panel and a
    // kind.
    situation += ", case \"" + level->caseType + "\" step " + std::to_string(level->currentMinigameIndex());
    if (const AMinigameManager* step = CurrentStep(*level)) situation += " (" + step->GetMinigameType() + ")";
  }
  return situation;
}

void AutoPlayer::WatchForStall() {
  std::string situation = Situation();
  if (situation != m_situation) {
    // Where the frames go, to see what the player waits for (--log-level debug).
    if (!m_situation.empty())
      engine::Log::Debug("AutoPlayer - " + std::to_string(m_framesInSituation) + " frames in " + m_situation);
    m_situation = std::move(situation);
    m_framesInSituation = 0;
    m_shotPending = true;
    return;
  }
  // What the player saw, once each new screen has settled (with --screenshot-dir).
  if (m_shotPending && m_framesInSituation == kSettleFrames) {
    m_shotPending = false;
    engine::Screenshots::Request("autoplay-" + std::to_string(++m_shots) + "-" + m_situation);
  }
  if (++m_framesInSituation <= m_session.GetOptions().stallFrames) return;
  Fail("nothing moved for " + std::to_string(m_session.GetOptions().stallFrames) + " frames: " + m_situation);
}

void AutoPlayer::Update() {
  if (m_quitting || m_session.IsOver()) return;
  ++m_frames;
  m_touch.Tick(engine::Time::DeltaTime());
  WatchForStall();
  if (m_quitting) return;

  if (HandleTestAd() || HandleConsent()) return;
  LiftIdleFinger();
  UI::AUIManager* ui = SceneUI();
  if (ui == nullptr || FXManager::IsFading()) return;
  if (m_stationRun) {
    PlayStation(*ui);
    return;
  }
  if (UI::AUIPopup* popup = ui->ActivePopup()) {
    HandlePopup(*ui, *popup);
    return;
  }
  GameManager* games = GameManager::Instance();
  Level* level = games != nullptr ? games->currentLevel() : nullptr;
  if (level != nullptr && level != m_level) NoteCaseStarted(*level);
  if (m_missions.OnItsScreen(*ui)) return;
  const std::string panel = ViewName(ui->CurrentPanel());
  if (panel == kMainPanel) {
    HandleMainScreen(*ui);
    return;
  }
  if (panel == "FamousPanel") {
    m_caseBook.OnCaseBook(*ui);
    return;
  }
  if (level != nullptr && !m_caseResult) PlayStep(*ui, *level);
}

void AutoPlayer::LiftIdleFinger() {
  // A step can end under a finger still down (the brush's last rub finds the
  // last trace): its strategy is no longer asked, so the player lifts the
  // finger itself, as a person does once the step is over, before the next
  // step's strategy waits for a free finger.
  if (!m_touch.IsPressed() || m_touch.Busy()) return;
  if (Level::minigameFinished || Level::minigameSkipped || FXManager::IsFading()) m_touch.Release();
}

bool AutoPlayer::HandleTestAd() {
  if (engine::GameObject::Find(kTestAdCanvas) == nullptr) return false;
  // The ad lets go of the player only through its X, once its time is up.
  if (m_touch.Busy()) return true;
  const engine::GameObject* close = engine::GameObject::Find(kTestAdClose);
  // Still true without an X, so nothing under the ad is touched. If the X never comes, the stall
  // check ends the run.
  if (close == nullptr) return true;
  if (const auto* button = close->GetComponent<engine::ui::Button>();
      button != nullptr && ScreenButtons::IsTouchable(*button)) {
    Tap(*button);
  }
  return true;
}

bool AutoPlayer::HandleConsent() {
  const engine::GameObject* consent = engine::GameObject::Find(kConsentCanvas);
  if (consent == nullptr) return false;
  if (!m_touch.Busy()) TapFirst(*consent, {"AcceptButton"});
  return true;
}

bool AutoPlayer::HandlePopup(UI::AUIManager& /*ui*/, UI::AUIPopup& popup) {
  if (m_touch.Busy()) return true;
  const std::string name = ViewName(&popup);
  if (name == kProcessingPopup) return true;
  if (name == kContinuePopup) {
    HandleContinuePopup(popup);
    return true;
  }
  if (name == kWinPopup) {
    HandleWinPopup(popup);
    return true;
  }
  if (engine::ui::Button* answer = RatingErrand::Answer(popup)) {
    if (ScreenButtons::IsTouchable(*answer)) Tap(*answer);
    return true;
  }
  // The defeat popup, the daily gift and any other closable popup: closed as
  // a person would, by its close button once it shows.
  if (auto* closable = dynamic_cast<UI::AClosablePopup*>(&popup)) {
    if (const engine::ui::Button* close = closable->CloseButton();
        close != nullptr && ScreenButtons::IsTouchable(*close)) {
      Tap(*close);
      return true;
    }
  }
  // The station's earnings while away (taken plain) and its notice question (declined).
  TapFirst(popup.GetGameObject(), {"CollectButton", "DeclineButton"});
  return true;
}

void AutoPlayer::HandleContinuePopup(UI::AUIPopup& popup) {
  const engine::GameObject& root = popup.GetGameObject();
  // The second chance is taken once, on the defeat path, when a video can
  // play; otherwise the defeat is accepted.
  if (m_session.GetOptions().lose && !m_secondChanceTaken && ApplicationManager::canWatchRewardedVideo()) {
    if (TapFirst(root, {"ContinueButton", "RVButton", "RvButton"})) {
      m_secondChanceTaken = true;
      if (m_case) ++m_case->continues;
    }
    return;
  }
  TapFirst(root, {"LoseButton", "AcceptDefeatButton", "NoThanksButton"});
}

void AutoPlayer::HandleWinPopup(UI::AUIPopup& popup) {
  const engine::GameObject& root = popup.GetGameObject();
  // Five times the reward through the test ad when a video can play; the
  // plain reward when not, or when the video failed and the plain button came.
  if (!m_rewardAsked && ApplicationManager::canWatchRewardedVideo()) {
    // Unlike the second chance, a missing video button falls through to the plain one in the same
    // frame. Once the video has been asked for, later passes try only the plain button.
    if (TapFirst(root, {"RvGoldButton", "RVGoldButton", "VideoButton"})) m_rewardAsked = true;
    if (m_rewardAsked) return;
  }
  if (TapFirst(root, {"NormalGoldButton", "CollectButton"})) m_rewardAsked = true;
}

void AutoPlayer::HandleMainScreen(UI::AUIManager& ui) {
  if (m_touch.Busy()) return;
  if (m_case && m_caseResult) FinishCase();
  if (m_quitting || m_session.IsOver() || m_stationRun) return;
  if (m_case) return;  // a case was started; its screen is on its way
  if (ui.CurrentPanel() == nullptr) return;
  if (m_missions.FromMainScreen(ui)) return;
  if (m_caseBook.OnMainScreen(ui)) return;
  const engine::GameObject& panel = ui.CurrentPanel()->GetGameObject();
  if (TapFirst(panel, {"AcceptButton", "Accept"})) return;
  // A locked card the gems cannot open (a cold case dearer than the purse):
  // unlocked by a video as a person would, or else passed over.
  if (engine::ui::Button* unlock = ScreenButtons::Find(panel, {"UnlockButton", "FamousUnlockButton"})) {
    if (ApplicationManager::canWatchRewardedVideo()) {
      Tap(*unlock);
      return;
    }
    // The last video's successor is still loading: give it a moment.
    if (m_framesInSituation < kVideoPatienceFrames) return;
  }
  TapFirst(panel, {"NextButton", "CloseButton"});
}

void AutoPlayer::NoteCaseStarted(Level& level) {
  m_level = &level;
  m_caseResult.reset();
  m_secondChanceTaken = false;
  m_rewardAsked = false;
  m_stepManager = nullptr;
  m_strategy.reset();
  AutoplaySession::CaseReport report;
  report.name = level.caseType;
  report.levelIndex = level.levelIndex();
  if (auto origin = m_caseBook.TakeOrigin()) report.from = *origin;
  if (m_missions.TakeCaseStarted()) report.from = "missions";
  if (const GameManager* games = GameManager::Instance())
    report.caseType = std::string(CaseTypeName(games->currentCaseType()));
  // As authored: a step names its sub-kind only once it has started.
  for (const AMinigameManager* step : level.minigames) {
    const MinigameTemplate* authored = step != nullptr ? step->Step() : nullptr;
    report.minigames.push_back(authored != nullptr ? authored->TypeString() : "?");
  }
  m_case = std::move(report);
  m_caseStartFrame = m_frames;
  engine::Log::Info("AutoPlayer - case \"" + level.caseType + "\" started");
}

void AutoPlayer::NoteStepFinished(bool win) {
  if (win || !m_case || m_level == nullptr) return;
  // The summary names the kinds the case was lost on (the defeat path).
  const AMinigameManager* step = CurrentStep(*m_level);
  m_case->lostSteps.push_back(step != nullptr ? step->GetMinigameType() : "?");
}

void AutoPlayer::FinishCase() {
  AutoplaySession::CaseReport report = *m_case;
  report.won = *m_caseResult;
  report.coins = ApplicationManager::datas().coins();
  report.gems = ApplicationManager::datas().hardCurrencies();
  report.frames = m_frames - m_caseStartFrame;
  m_case.reset();
  m_caseResult.reset();
  m_strategy.reset();
  m_stepManager = nullptr;
  const bool more = m_session.RecordCase(report);
  if (more) return;
  if (m_session.GetOptions().station && !m_session.IsOver()) {
    m_stationRun.emplace(m_session, m_touch);
    return;
  }
  if (!m_session.IsOver()) m_session.Finish(engine::Time::FrameCount());
  m_quitting = true;
  ApplicationManager::Quit();
}

void AutoPlayer::PlayStation(UI::AUIManager& ui) {
  if (m_touch.Busy()) return;
  // Popups other than the station's own (a gift, a notice) are closed as on any screen.
  if (UI::AUIPopup* popup = ui.ActivePopup(); popup != nullptr && ViewName(popup) != "GemPopUp") {
    HandlePopup(ui, *popup);
    return;
  }
  switch (m_stationRun->Update(ui)) {
    case AutoplayStationRun::Status::Running:
      return;
    case AutoplayStationRun::Status::Failed:
      Fail(m_stationRun->Failure());
      return;
    case AutoplayStationRun::Status::Done:
      m_session.RecordStation(m_stationRun->Report());
      m_session.Finish(engine::Time::FrameCount());
      m_quitting = true;
      ApplicationManager::Quit();
      return;
  }
}

void AutoPlayer::PlayStep(UI::AUIManager& ui, Level& level) {
  if (Level::minigameFinished || Level::minigameSkipped) return;
  AMinigameManager* step = CurrentStep(level);
  if (step == nullptr) return;
  // The step plays on its own panel; until it shows, there is nothing to touch.
  if (ui.CurrentPanel() == nullptr || ui.CurrentPanel()->GetType() != step->GetSubmenuType()) return;
  if (step != m_stepManager) {
    // A finger the last step's strategy still held (its step ended under it)
    // comes up first, or the new step would read it as its own.
    if (m_touch.IsPressed()) {
      m_touch.Release();
      return;
    }
    m_stepManager = step;
    const MinigameKind* kind = KindOf(*step);
    const auto& factory = kind != nullptr ? kind->CreateAutoplay() : MinigameKind::AutoplayFactory{};
    m_strategy = factory && step->Step() != nullptr ? factory(*step->Step()) : nullptr;
    if (!m_strategy) {
      Fail("the built-in player cannot play " + step->GetMinigameType() + " (its kind brings no strategy)");
      return;
    }
  }
  m_strategy->Play(*step, m_touch, m_session.GetOptions().lose);
}

// True means that a button was found and a tap asked for, not that the button has reacted.
bool AutoPlayer::TapFirst(const engine::GameObject& root, std::initializer_list<std::string_view> names) {
  engine::ui::Button* button = ScreenButtons::Find(root, names);
  if (button == nullptr) return false;
  Tap(*button);
  return true;
}

void AutoPlayer::Tap(const engine::ui::Button& button) { m_touch.Tap(ScreenButtons::Centre(button)); }

}  // namespace Vantor
