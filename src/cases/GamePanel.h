#pragma once

#include <vector>

#include "cases/CaseType.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "root/RewardedVideoEvent.h"
#include "ui/AUIPanel.h"
#include "ui/UIViewType.h"
#include "util/Event.h"

namespace engine {
class Animator;
class AssetManager;
class Transform;
namespace ui {
class CanvasGroup;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace Vantor::UI {
class PositionsLerp;
class PushButton;
}  // namespace Vantor::UI

namespace Vantor::Scene::MainScene::UI {

// The screen shown for the whole of a case: the step indicator, the home and
// skip buttons and the case's tapes. Each minigame's own panel opens over it;
// the end of a minigame comes back to it, and the end of the case opens the
// win or defeat popup, whose close leads back to the main screen.
class GamePanel : public Vantor::UI::AUIPanel {
 public:
  // A skip by video succeeded (true): the case runner moves on.
  inline static Utils::Event<bool> onSkipMinigame;

  static constexpr const char* kSkipPlacement = "Skip mini game";
  static constexpr const char* kHomeReason = "MainMenuButton";
  // The step indicator's animation parameters, as content knows them.
  static constexpr const char* kCurrentParameter = "current";
  static constexpr const char* kResetTrigger = "Reset";
  static constexpr float kTapeFadeSeconds = 1.0f;

  // Under `parent` (inside the scene's canvas); its manager hides it when registered.
  static GamePanel& Create(engine::Transform& parent, engine::AssetManager* assets);

  explicit GamePanel(engine::AssetManager* assets);

  // The case about to start: its tapes, and one step element per minigame.
  void Init(int levelIndex, CaseType caseType);

  // The home button: leaves the case for the main screen.
  void OnBackButtonPressed() override;
  void OnSkipClick();
  // The result popup's close: back to the main screen.
  void LaunchMainMenu();

  // For the screens and tests.
  int currentStepIndex() const { return m_currentStepIndex; }
  bool levelWon() const { return m_levelWon; }
  const std::vector<engine::Animator*>& stepAnimators() const { return m_stepAnimators; }
  Vantor::UI::PushButton& skipButton() const { return *m_skipMinigameButton; }
  Vantor::UI::PushButton& homeButton() const { return *m_homeButton; }
  engine::ui::CanvasGroup& vipPoliceTape() const { return *m_vipPoliceTape; }
  engine::ui::CanvasGroup& famousPoliceTape() const { return *m_famousPoliceTape; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void BuildTopBar(engine::Transform& root);
  void BuildSkipButton(engine::Transform& root);
  engine::ui::CanvasGroup& BuildTape(engine::Transform& root, const char* name, const char* term,
                                     const char* english, engine::Color band, engine::Color ink, float y);
  void BuildSteps(int count);

  void OnMinigameInit(const Vantor::UI::UIViewType& uiType, int stepIndex);
  void OnEndGameDelayFinish(bool win);
  void OnRefuseRv();
  void OnLevelFinished(bool win);
  void OnRewardedSkip(RewardedVideoEvent event);

  void SetCurrentStep(bool current);
  void FadeTapes(float alpha);
  // At the next black screen, close the minigame's panel so this one is current again.
  void ReturnAtNextFade();
  void ReturnToThisPanel();
  // The one place that knows which panel is the main screen.
  void OpenMainScreen();

  engine::AssetManager* m_assets;
  int m_currentLevelIndex = 0;
  CaseType m_caseType = CaseType::NormalCase;
  int m_currentStepIndex = 0;
  bool m_levelWon = false;
  // The controls slide in from the frame after activation, once their sliders run.
  bool m_slideIn = false;
  std::vector<engine::Animator*> m_stepAnimators;
  engine::ui::RectTransform* m_stepRow = nullptr;
  Vantor::UI::PositionsLerp* m_progressionPosLerp = nullptr;
  Vantor::UI::PositionsLerp* m_homeBtnPosLerp = nullptr;
  Vantor::UI::PositionsLerp* m_skipMinigamePosLerp = nullptr;
  Vantor::UI::PushButton* m_skipMinigameButton = nullptr;
  Vantor::UI::PushButton* m_homeButton = nullptr;
  engine::ui::CanvasGroup* m_vipPoliceTape = nullptr;
  engine::ui::CanvasGroup* m_famousPoliceTape = nullptr;
  engine::TweenHandle m_vipTapeFade;
  engine::TweenHandle m_famousTapeFade;

  Utils::Event<bool>::Subscription m_levelFinished;
  Utils::Event<>::Subscription m_skipClicked;
  Utils::Event<Vantor::UI::UIViewType, int>::Subscription m_minigameInit;
  Utils::Event<bool>::Subscription m_finishedDelay;
  Utils::Event<>::Subscription m_acceptDefeat;
};

}  // namespace Vantor::Scene::MainScene::UI
