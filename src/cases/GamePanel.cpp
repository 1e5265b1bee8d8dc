/*
 * Builds the in-case screen and steers it through a case. Awake creates the bar, the buttons and
 * both tapes once, while Init rebuilds the step elements for the case about to start. After that
 * the panel reacts to events: a minigame's start moves the step indicator, its end queues a return
 * to this panel for the next black screen, and the end of the case opens a result popup whose
 * close calls LaunchMainMenu. Home and skip share the static flags in Level, which keep a case
 * from being left or skipped twice. Callbacks given to popups, fades and videos hold an
 * engine::Handle, so they do nothing once the panel is gone.
 */
#include "cases/GamePanel.h"

#include <string>

#include "cases/AMinigameManager.h"
#include "cases/FXManager.h"
#include "cases/GameManager.h"
#include "cases/Level.h"
#include "cases/LosePopup.h"
#include "cases/LoseRVPopup.h"
#include "cases/WinPopup.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "root/ApplicationManager.h"
#include "services/analytics/GameEvents.h"
#include "ui/ASceneManager.h"
#include "ui/AUIManager.h"
#include "ui/GamePalette.h"
#include "ui/PushButton.h"
#include "ui/UIStyle.h"
#include "ui/ViewBuilder.h"
#include "ui/motion/PositionsLerp.h"

namespace Vantor::Scene::MainScene::UI {

namespace {

using engine::AnimationClip;
using engine::AnimationProperty;
using engine::AnimatorController;
using engine::AnimatorParameterType;
using engine::ui::RectTransform;
using Orlumi::Services::ExternalServices::Analytics::COMPLETION_STATUS;
using Orlumi::Services::ExternalServices::Analytics::GameEvents;
using Vantor::UI::PositionsLerp;
using Vantor::UI::PushButton;
using Vantor::UI::UIStyle;
using Vantor::UI::ViewBuilder;

constexpr float kBarHeight = 208.0f;
constexpr float kStepSize = 104.0f;
constexpr float kStepGap = UIStyle::kSpaceS;
constexpr engine::Vec2 kHomeSize{240.0f, 128.0f};
constexpr float kSlideIn = 320.0f;  // how far off screen the controls wait before sliding in
constexpr float kStepSeconds = 0.25f;

// Animation keys carry a Vec4 whatever the property; a scale uses x and y, and keeps z at 1 so
// only the flat size changes.
engine::Vec4 Rgba(engine::Color c) { return {c.r, c.g, c.b, c.a}; }
engine::Vec4 Scale(float s) { return {s, s, 1.0f, 0.0f}; }

// A step is waiting (slate), being played (gold) or behind
// the player (steel); the current one pops in. "Reset" sends every step
// back to waiting when a case starts.
std::shared_ptr<AnimatorController> StepController() {
  // The track names "Face" and "Number" must match the children BuildSteps creates under each
  // step, and the empty name addresses the step element itself. Colours have a single key at 0, so
  // they switch at once. Only the scale moves: "Current" goes from 0.8 to 1.0 in 0.25 s with an
  // overshoot, while the other two states stay at 1.0.
  auto state = [](const char* name, engine::Color face, engine::Color number, float from, float to) {
    auto clip = std::make_shared<AnimationClip>(std::string("step_") + name);
    clip->AddTrack("Face", AnimationProperty::Color).AddKey(0, Rgba(face));
    clip->AddTrack("Number", AnimationProperty::Color).AddKey(0, Rgba(number));
    clip->AddTrack("", AnimationProperty::Scale)
        .AddKey(0, Scale(from))
        .AddKey(kStepSeconds, Scale(to), engine::Ease::OutBack);
    return clip;
  };
  auto controller = std::make_shared<AnimatorController>();
  // No transition leads from "Waiting" to "Done", so a step turns steel only after having been
  // current. With three steps, when step 1 starts, step 0 loses "current" and goes to "Done", step
  // 1 goes from "Waiting" to "Current", and step 2 stays in "Waiting".
  controller->AddParameter(GamePanel::kCurrentParameter, AnimatorParameterType::Bool)
      .AddParameter(GamePanel::kResetTrigger, AnimatorParameterType::Trigger)
      .AddState("Waiting", state("waiting", GamePalette::kSlate, GamePalette::kMist, 1.0f, 1.0f))
      .AddState("Current", state("current", GamePalette::kGold, GamePalette::kInk, 0.8f, 1.0f))
      .AddState("Done", state("done", GamePalette::kSteel, GamePalette::kPaper, 1.0f, 1.0f))
      .AddTransition("", "Waiting", {{GamePanel::kResetTrigger}})
      .AddTransition("Waiting", "Current", {{GamePanel::kCurrentParameter, true}})
      .AddTransition("Done", "Current", {{GamePanel::kCurrentParameter, true}})
      .AddTransition("Current", "Done", {{GamePanel::kCurrentParameter, false}});
  return controller;
}

// Pose 0 is hidden and pose 1 is shown. OnEnable and Update select poses by these numbers, so the
// order must stay the same for each slider.
PositionsLerp& Slider(RectTransform& rect, engine::Vec2 hidden, engine::Vec2 shown) {
  auto& lerp = rect.GetGameObject().AddComponent<PositionsLerp>();
  lerp.SetRect(&rect);
  lerp.SetPoses({hidden, shown});
  return lerp;
}

}  // namespace

GamePanel& GamePanel::Create(engine::Transform& parent, engine::AssetManager* assets) {
  RectTransform& rect = ViewBuilder::AddStretched(parent, "GamePanel");
  return rect.GetGameObject().AddComponent<GamePanel>(assets);
}

GamePanel::GamePanel(engine::AssetManager* assets) : m_assets(assets) {}

// The builders run first because the code below them dereferences m_stepRow and
// m_skipMinigameButton, which they fill in.
void GamePanel::Awake() {
  engine::Transform& root = GetTransform();
  BuildTopBar(root);
  BuildSkipButton(root);
  m_vipPoliceTape = &BuildTape(root, "VipPoliceTape", "case_tape_vip", "VIP CASE - VIP CASE - VIP CASE",
                               GamePalette::kInk, GamePalette::kGold, -360.0f);
  m_famousPoliceTape =
      &BuildTape(root, "FamousPoliceTape", "case_tape_famous", "FAMOUS CASE - FAMOUS CASE - FAMOUS CASE",
                 GamePalette::kGold, GamePalette::kInk, -360.0f);
  // Without an initialized application the configuration is not read and the step row stays
  // visible.
  const bool oldLevel = ApplicationManager::isInitialized() && ApplicationManager::config().game.useOldLevel;
  m_stepRow->GetGameObject().SetActive(!oldLevel);
  // Held from Awake to OnDestroy, unlike the minigame subscriptions of OnEnable, so disabling the
  // panel does not drop the end of the case.
  m_levelFinished = Level::onLevelFinished.Subscribe([this](bool win) { OnLevelFinished(win); });
  m_skipClicked = m_skipMinigameButton->AddOnClick([this] { OnSkipClick(); });
}

void GamePanel::BuildTopBar(engine::Transform& root) {
  // A band of ink keeps the controls readable over any minigame's scene.
  RectTransform& bar =
      ViewBuilder::AddRect(root, "TopBar", {0.5f, 1.0f}, {0, -kBarHeight / 2}, {0, kBarHeight});
  // Anchored to both top corners with a width of 0 added, the band follows its parent's full
  // width. Its centre sits at half its height (208 / 2 = 104) below the top edge.
  bar.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  ViewBuilder::AddImage(bar, GamePalette::kInk.WithAlpha(0.55f), false);

  m_homeButton = &UIStyle::CreateButton(root, "HomeButton", ViewBuilder::Term("case_home", "Menu"),
                                        UIStyle::ButtonKind::Secondary, m_assets, kHomeSize);
  auto& home = static_cast<RectTransform&>(m_homeButton->GetTransform());
  home.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  const engine::Vec2 homeShown{UIStyle::kSpaceM + kHomeSize.x / 2, -kBarHeight / 2};
  m_homeBtnPosLerp = &Slider(home, {homeShown.x - kSlideIn, homeShown.y}, homeShown);
  // The home button gets no click subscription here, unlike the skip button. It is registered as
  // the panel's back button, and OnBackButtonPressed holds what leaving the case does.
  SetBackButton(m_homeButton);

  m_stepRow = &ViewBuilder::AddRect(root, "Steps", {0.5f, 1.0f}, {0, -kBarHeight / 2}, {0, kStepSize});
  m_stepRow->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  const engine::Vec2 stepsShown{UIStyle::kSpaceM + kHomeSize.x + UIStyle::kSpaceL, -kBarHeight / 2};
  // The pivot on the left edge lets BuildSteps widen the row to the right while its start stays
  // just after the home button.
  m_stepRow->SetPivot({0.0f, 0.5f});
  m_progressionPosLerp = &Slider(*m_stepRow, {stepsShown.x, stepsShown.y + kSlideIn}, stepsShown);
}

void GamePanel::BuildSkipButton(engine::Transform& root) {
  m_skipMinigameButton =
      &UIStyle::CreateButton(root, "SkipButton", ViewBuilder::Term("case_skip", "Skip"),
                             UIStyle::ButtonKind::Video, m_assets, UIStyle::kSmallButtonSize);
  auto& skip = static_cast<RectTransform&>(m_skipMinigameButton->GetTransform());
  // Positions count from the bottom right corner, hence the negative x. The hidden pose is 320
  // lower, so the button rises into place.
  skip.SetAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
  const engine::Vec2 shown{-UIStyle::kSpaceM - UIStyle::kSmallButtonSize.x / 2,
                           UIStyle::kSpaceXL + UIStyle::kSmallButtonSize.y / 2};
  m_skipMinigamePosLerp = &Slider(skip, {shown.x, shown.y - kSlideIn}, shown);
}

// The tape is left inactive and fully transparent; Init decides which one to activate and fades it
// in. Its CanvasGroup does not block raycasts, so presses pass through to what lies beneath.
engine::ui::CanvasGroup& GamePanel::BuildTape(engine::Transform& root, const char* name, const char* term,
                                              const char* english, engine::Color band, engine::Color ink,
                                              float y) {
  RectTransform& tape = ViewBuilder::AddRect(root, name, {0.5f, 1.0f}, {0, y}, {1400, 96});
  tape.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -4.0f});
  auto& group = tape.GetGameObject().AddComponent<engine::ui::CanvasGroup>();
  group.SetBlocksRaycasts(false);
  group.SetAlpha(0.0f);
  ViewBuilder::AddImage(tape, band, false);
  RectTransform& label = ViewBuilder::AddStretched(tape.GetTransform(), "Label");
  UIStyle::StyleCaption(
      ViewBuilder::AddText(label, ViewBuilder::Term(term, english), UIStyle::kCaptionSize, ink, true), ink);
  tape.GetGameObject().SetActive(false);
  return group;
}

// Replaces the indicator with one for `count` steps. The old elements are destroyed and their
// pointers dropped together, so no later event reaches a dead animator. All new steps share one
// controller, while each has its own animator and therefore its own state.
void GamePanel::BuildSteps(int count) {
  for (engine::Animator* step : m_stepAnimators) engine::Object::Destroy(step->GetGameObject());
  m_stepAnimators.clear();
  auto controller = StepController();
  // Gaps lie only between steps: three steps take 3 * 104 = 312 plus two gaps. Step 0 is centred
  // at 52 and step 1 at 156 plus one gap, which fills the row exactly.
  m_stepRow->SetSizeDelta({count * kStepSize + (count - 1) * kStepGap, kStepSize});
  for (int i = 0; i < count; ++i) {
    RectTransform& step =
        ViewBuilder::AddRect(m_stepRow->GetTransform(), "Step " + std::to_string(i), {0.0f, 0.5f},
                             {kStepSize / 2 + i * (kStepSize + kStepGap), 0}, {kStepSize, kStepSize});
    RectTransform& face = ViewBuilder::AddStretched(step.GetTransform(), "Face");
    auto& image = face.GetGameObject().AddComponent<engine::ui::Image>();
    image.SetRaycastTarget(false);
    UIStyle::StyleRoundedPanel(image, m_assets, GamePalette::kSlate);
    RectTransform& number = ViewBuilder::AddStretched(step.GetTransform(), "Number");
    UIStyle::StyleBody(
        ViewBuilder::AddText(number, std::to_string(i + 1), UIStyle::kBodySize, GamePalette::kMist, true),
        GamePalette::kMist);
    auto& animator = step.GetGameObject().AddComponent<engine::Animator>();
    animator.SetController(controller);
    m_stepAnimators.push_back(&animator);
  }
}

// Must run before the case's first minigame announces itself, since OnMinigameInit only drives the
// animators that exist by then. The step count stays 0 when the application is not initialized or
// the index lies outside the case list.
void GamePanel::Init(int levelIndex, CaseType caseType) {
  m_currentLevelIndex = levelIndex;
  m_caseType = caseType;
  m_currentStepIndex = 0;
  int steps = 0;
  if (ApplicationManager::isInitialized()) {
    const auto& cases = CaseList(ApplicationManager::assets(), ApplicationManager::config().game, caseType);
    if (levelIndex >= 0 && static_cast<std::size_t>(levelIndex) < cases.size())
      steps = static_cast<int>(cases[static_cast<std::size_t>(levelIndex)].minigames.size());
  }
  BuildSteps(steps);
  const bool vip = caseType == CaseType::VIPCase;
  // A secret case uses the famous tape. The two flags exclude each other, so at most one tape is
  // active, and for other case types neither is.
  const bool famous = caseType == CaseType::FamousCase || caseType == CaseType::SecretCase;
  m_vipPoliceTape->GetGameObject().SetActive(vip);
  m_famousPoliceTape->GetGameObject().SetActive(famous);
  // Alpha restarts from 0 so that a case begun right after another fades its tape in from nothing,
  // wherever the previous fade stopped.
  m_vipPoliceTape->SetAlpha(0.0f);
  m_famousPoliceTape->SetAlpha(0.0f);
  FadeTapes(1.0f);
}

// Clears the previous win and puts the three controls in their hidden pose, then leaves the slide
// to the next Update. Enabling the panel again between a win and the popup's close would lose
// m_levelWon, which LaunchMainMenu reads.
void GamePanel::OnEnable() {
  m_levelWon = false;
  m_minigameInit = AMinigameManager::onInit.Subscribe(
      [this](const Vantor::UI::UIViewType& type, int step) { OnMinigameInit(type, step); });
  m_finishedDelay =
      AMinigameManager::onFinishedDelay.Subscribe([this](bool win) { OnEndGameDelayFinish(win); });
  m_acceptDefeat = LoseRVPopup::onAcceptDefeat.Subscribe([this] { OnRefuseRv(); });
  for (PositionsLerp* lerp : {m_homeBtnPosLerp, m_skipMinigamePosLerp, m_progressionPosLerp})
    lerp->SetPos(0, true);
  m_slideIn = true;
}

void GamePanel::Update() {
  AUIPanel::Update();
  // The flag makes the slide start once per activation; later frames stop here.
  if (!m_slideIn) return;
  m_slideIn = false;
  for (PositionsLerp* lerp : {m_homeBtnPosLerp, m_skipMinigamePosLerp, m_progressionPosLerp})
    lerp->SetPos(1, false);
}

// While disabled, the panel hears no minigame start, end delay or refusal. OnEnable subscribes
// again.
void GamePanel::OnDisable() {
  m_minigameInit.Reset();
  m_finishedDelay.Reset();
  m_acceptDefeat.Reset();
}

void GamePanel::OnDestroy() {
  m_levelFinished.Reset();
  m_skipClicked.Reset();
}

// Every step is told whether it is the current one, so the step that was current before is
// released without being remembered. Index 0 means a case is starting, and "Reset" is then fired
// before the flag is set, clearing colours left from an earlier run.
void GamePanel::OnMinigameInit(const Vantor::UI::UIViewType& uiType, int stepIndex) {
  if (UIManager() != nullptr) UIManager()->OpenPanel(uiType, true, true);
  m_currentStepIndex = stepIndex;
  for (std::size_t i = 0; i < m_stepAnimators.size(); ++i) {
    if (stepIndex == 0) m_stepAnimators[i]->SetTrigger(kResetTrigger);
    m_stepAnimators[i]->SetBool(kCurrentParameter, static_cast<int>(i) == stepIndex);
  }
}

// A loss before any continue only opens the offer: the step stays current and no return is queued,
// because the player may still play on. A win, or a loss once Level::continued is set, closes the
// step and returns. OnRewardedSkip also comes through here, as a win.
void GamePanel::OnEndGameDelayFinish(bool win) {
  if (!win && !Level::continued) {
    if (UIManager() != nullptr) UIManager()->OpenPopup<LoseRVPopup>().Init();
    return;
  }
  SetCurrentStep(false);
  ReturnAtNextFade();
}

void GamePanel::OnRefuseRv() {
  FadeTapes(0.0f);
  SetCurrentStep(false);
  ReturnAtNextFade();
}

// The tapes fade even without a UI manager, but then no popup opens and nothing is reported.
void GamePanel::OnLevelFinished(bool win) {
  FadeTapes(0.0f);
  Vantor::UI::AUIManager* ui = UIManager();
  if (ui == nullptr) return;
  engine::Handle<GamePanel> self = *this;
  auto backHome = [self] {
    if (GamePanel* panel = self.Get()) panel->LaunchMainMenu();
  };
  if (!win) {
    LosePopup& popup = ui->OpenPopup<LosePopup>();
    popup.onClosed.push_back(backHome);
    popup.Init(m_currentLevelIndex, m_caseType);
    GameEvents::EndGame(COMPLETION_STATUS::FAIL, 0.0f, "", 100);
    return;
  }
  WinPopup& popup = ui->OpenPopup<WinPopup>();
  popup.onClosed.push_back(backHome);
  popup.Init(m_currentLevelIndex, m_caseType);
  GameEvents::EndGame(COMPLETION_STATUS::COMPLETE, 0.0f, "", 100);
  // Read later by LaunchMainMenu, when the popup's close runs backHome.
  m_levelWon = true;
}

void GamePanel::OnSkipClick() {
  if (Level::minigameFinished || Level::minigameSkipped || FXManager::IsFading()) return;
  // Set before the video is requested, so a second press is stopped by the check above and the
  // callback finds the flag already set.
  Level::minigameSkipped = true;
  engine::Log::Info("Skip mini game start");
  ASceneManager* scene = ApplicationManager::currentSceneManager();
  engine::Handle<GamePanel> self = *this;
  const bool asked = scene != nullptr && scene->ShowRewardedVideo(
                                             [self](RewardedVideoEvent event) {
                                               if (GamePanel* panel = self.Get())
                                                 panel->OnRewardedSkip(event);
                                             },
                                             kSkipPlacement);
  // No video can be shown: the skip is abandoned as a failed video would.
  if (!asked) Level::minigameSkipped = false;
}

// Failed gives the skip back so the player can try again or finish the minigame. Only Rewarded
// completes it; other events change nothing here.
void GamePanel::OnRewardedSkip(RewardedVideoEvent event) {
  if (event == RewardedVideoEvent::Failed) {
    Level::minigameSkipped = false;
    return;
  }
  if (event != RewardedVideoEvent::Rewarded) return;
  // The return is queued on the fade before the case runner hears of the skip, so it is already in
  // the list if the runner starts a fade in response.
  OnEndGameDelayFinish(true);
  onSkipMinigame.Invoke(true);
  engine::Log::Info("Skip mini game finish");
}

// Ignored while a minigame is finished, a skip is under way or a fade is running, since each of
// these already leads to a change of screen. Without an FXManager the case is not left at all.
void GamePanel::OnBackButtonPressed() {
  if (Level::minigameFinished || Level::minigameSkipped || FXManager::IsFading()) return;
  FXManager* fx = FXManager::Instance();
  if (fx == nullptr) return;
  GameEvents::EndGame(COMPLETION_STATUS::FAIL, 0.0f, kHomeReason, 100);
  // The case left behind must not play on under the main screen.
  if (GameManager* games = GameManager::Instance(); games != nullptr && games->currentLevel() != nullptr)
    games->currentLevel()->Abandon();
  engine::Handle<GamePanel> self = *this;
  // Registered before FadeIn so the end of this very fade runs it. The minigame's panel is closed
  // first, then the main screen opens from this one, all while the screen is black.
  fx->onFadeInFinished.push_back([self] {
    if (GamePanel* panel = self.Get()) {
      panel->ReturnToThisPanel();
      panel->LaunchMainMenu();
    }
  });
  fx->FadeIn(0.0f);
}

// The main screen must be opened before the current panel is made root. The other way round this
// panel could become the root, and OpenMainScreen would find no other screen to open. FadeOut runs
// even if that screen is not found, so the display does not stay black.
void GamePanel::LaunchMainMenu() {
  OpenMainScreen();
  if (Vantor::UI::AUIManager* ui = UIManager()) ui->SetCurrentPanelAsRoot();
  if (FXManager* fx = FXManager::Instance()) fx->FadeOut();
  // A won case is the moment to ask for a rating; the prompt keeps its own
  // conditions (time into the run, a "later" not long ago, an earlier answer).
  if (m_levelWon) {
    if (platform::IStoreRatingPrompt* prompt = ApplicationManager::ratingPrompt()) prompt->Show();
  }
}

void GamePanel::OpenMainScreen() {
  Vantor::UI::AUIManager* ui = UIManager();
  if (ui == nullptr) return;
  Vantor::UI::AUIPanel* main = ui->RootPanel();
  // The root being this panel means there is no separate screen underneath, so nothing is opened.
  if (main == nullptr || main == this) {
    engine::Log::Warning("GamePanel - no main screen to go back to");
    return;
  }
  ui->OpenPanel(*main, true, false);
}

void GamePanel::SetCurrentStep(bool current) {
  // The index comes from the minigame event and the list may be empty, so both ends are checked:
  // with three steps, index 3 does nothing.
  if (m_currentStepIndex < 0 || static_cast<std::size_t>(m_currentStepIndex) >= m_stepAnimators.size())
    return;
  m_stepAnimators[static_cast<std::size_t>(m_currentStepIndex)]->SetBool(kCurrentParameter, current);
}

void GamePanel::FadeTapes(float alpha) {
  // A fade can still be running when the opposite one starts, for instance when a case ends within
  // the first second. Killing it keeps two tweens from writing the same alpha.
  m_vipTapeFade.Kill();
  m_famousTapeFade.Kill();
  m_vipTapeFade = engine::Tween::Fade(*m_vipPoliceTape, alpha, kTapeFadeSeconds);
  m_famousTapeFade = engine::Tween::Fade(*m_famousPoliceTape, alpha, kTapeFadeSeconds);
}

// Starts no fade itself; it only waits for the next one to reach black, so the change of panel is
// not seen.
void GamePanel::ReturnAtNextFade() {
  FXManager* fx = FXManager::Instance();
  if (fx == nullptr) return;
  engine::Handle<GamePanel> self = *this;
  fx->onFadeInFinished.push_back([self] {
    if (GamePanel* panel = self.Get()) panel->ReturnToThisPanel();
  });
}

void GamePanel::ReturnToThisPanel() {
  Vantor::UI::AUIManager* ui = UIManager();
  // Being current already is a normal case, and going back then would close this panel instead of
  // a minigame's.
  if (ui == nullptr || ui->CurrentPanel() == this) return;
  // A popup still up (the continue popup finishing its hide) would take the
  // back action instead of the minigame's panel.
  if (ui->ActivePopup() != nullptr) ui->CloseActivePopup(true);
  ui->Back(true);
}

}  // namespace Vantor::Scene::MainScene::UI
