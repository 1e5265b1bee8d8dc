#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cases/CaseType.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "root/RewardedVideoEvent.h"
#include "ui/AClosablePopup.h"

namespace engine {
class AssetManager;
class GameObject;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace Vantor::UI {
class AutoScaleLoop;
class PushButton;
class UIParticles;
}  // namespace Vantor::UI

namespace Vantor::Scene::MainScene::UI {

// The win popup: the arrested culprit as a newspaper headline, one more arrest
// on the experience gauge (ten make a level), and the case reward, plain or
// five times for a rewarded video. Collecting records the won case; the popup
// then closes through a fade and onClosed runs.
//
// Its animation is a timeline of named steps, as the content's clips would
// name them: "Show" (the card comes in, then the prison, gauge and buttons
// events), "LvlUp" and "HideGauge".
class WinPopup : public Vantor::UI::AClosablePopup {
 public:
  static constexpr const char* kRewardedPlacement = "winpopup get coin x5";
  static constexpr const char* kShowTrigger = "Show";
  static constexpr const char* kLvlUpTrigger = "LvlUp";
  static constexpr const char* kHideGaugeTrigger = "HideGauge";
  static constexpr std::uint64_t kVideoMultiplier = 5;
  static constexpr float kShowDelay = 0.7f;
  static constexpr float kCountUpSeconds = 0.75f;
  static constexpr float kPlainButtonDelay = 0.75f;
  static constexpr float kCloseDelay = 1.0f;
  static constexpr int kArrestsPerLevel = 10;

  // Show-clip event times, seconds after "Show".
  static constexpr float kPrisonEventTime = 0.45f;
  static constexpr float kGaugeEventTime = 0.8f;
  static constexpr float kTopUIEventTime = 1.0f;
  static constexpr float kButtonsEventTime = 1.2f;

  // Under `parent` (inside a canvas); its manager hides it when registered.
  // `assets` (may be null: plain shapes) loads the pictures.
  static WinPopup& Create(engine::Transform& parent, engine::AssetManager* assets);

  explicit WinPopup(engine::AssetManager* assets = nullptr) : m_assets(assets) {}

  // Called right after the popup opens, with the case that was won.
  void Init(int levelIndex, CaseType caseType);

  // The show animation's events.
  void LaunchPrisonParticleAE();
  void AnimateGaugeAE();
  void TopUILevelUpAE() {}
  void ShowButtonsAE();

  void OnClickRvGoldBtn();
  void OnClickNormalGoldBtn();
  void OnRewardedCoinsMultiply(RewardedVideoEvent event);

  // Fades to black, then runs onClosed and hides.
  void Close() override;

  // Books the won case in the player's record.
  void IncreaseLevelFinishedCount();

  // For the screens and tests.
  std::uint64_t GoldToEarn() const { return m_goldToEarn; }
  const std::vector<std::string>& FiredTriggers() const { return m_firedTriggers; }
  bool WasFired(const std::string& trigger) const;
  float GaugeFill() const;
  std::string HeadlineText() const;
  std::string LevelText() const;
  std::string ArrestText() const;
  std::string RvGoldText() const;
  std::string NormalGoldText() const;
  Vantor::UI::PushButton* RvGoldButton() const;
  Vantor::UI::PushButton* NormalGoldButton() const;
  engine::GameObject* TypeDecoration(CaseType type) const;
  engine::GameObject* FamousAddon() const;
  int ShownBadge() const { return m_shownBadge; }
  bool IsGaugeRunning() const { return m_gaugeRunning; }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void Build();
  void BuildNewspaper(engine::Transform& root);
  void BuildGauge(engine::Transform& root);
  void BuildButtons(engine::Transform& root);

  void SetTrigger(const char* trigger);
  void UpdateBadge();
  void SetArrestLabel(std::uint64_t xp);
  void SetButtonsInteractable(bool interactable);
  void ShowPlainButton();
  void Collect(std::uint64_t amount, engine::ui::Text* text, float seconds,
               Vantor::UI::UIParticles* particles,
               const std::vector<engine::Handle<Vantor::UI::AutoScaleLoop>>& pulses);
  void FinishClose();

  engine::Routine ShowAfterDelay();
  engine::Routine ShowClip();
  engine::Routine GaugeRoutine();
  engine::Routine CountUp(engine::Handle<engine::ui::Text> text, std::uint64_t target, float seconds);
  engine::Routine PlainButtonAfter(float seconds);
  engine::Routine CountDown(engine::Handle<engine::ui::Text> text, std::uint64_t amount, float seconds,
                            engine::Handle<Vantor::UI::UIParticles> particles,
                            std::vector<engine::Handle<Vantor::UI::AutoScaleLoop>> pulses);

  engine::AssetManager* m_assets;
  engine::Handle<engine::GameObject> m_card;
  engine::Handle<engine::ui::Image> m_characterImg;
  engine::Handle<engine::ui::Image> m_characterImgGreyScale;
  engine::Handle<engine::ui::Image> m_prisonBars;
  engine::Handle<Vantor::UI::UIParticles> m_prisonPS;
  engine::Handle<engine::ui::Text> m_newsPaperTitleTxt;
  std::vector<engine::Handle<engine::GameObject>> m_typeGOs;
  engine::Handle<engine::GameObject> m_famousAddon;

  engine::Handle<engine::GameObject> m_rewardCaption;
  engine::Handle<Vantor::UI::PushButton> m_rvGoldBtn;
  engine::Handle<engine::ui::Text> m_rvGoldTxt;
  engine::Handle<Vantor::UI::UIParticles> m_rvGoldPS;
  std::vector<engine::Handle<Vantor::UI::AutoScaleLoop>> m_rvGoldAutoScales;
  engine::Handle<Vantor::UI::PushButton> m_normalGoldBtn;
  engine::Handle<engine::ui::Text> m_normalGoldTxt;
  engine::Handle<Vantor::UI::UIParticles> m_normalGoldPS;
  std::vector<engine::Handle<Vantor::UI::AutoScaleLoop>> m_normalGoldAutoScales;
  float m_decreaseRVGoldTime = 1.0f;
  float m_decreaseNormalGoldTime = 0.7f;

  engine::Handle<engine::GameObject> m_gauge;
  engine::Handle<engine::ui::Image> m_gaugeImg;
  float m_gaugeFillSpeed = 0.1f;
  engine::Handle<engine::ui::Text> m_levelTxt;
  engine::Handle<engine::ui::Text> m_arrestTxt;
  engine::Handle<engine::ui::Image> m_badgeImg;
  engine::Handle<Vantor::UI::UIParticles> m_badgePS;

  std::uint64_t m_goldToEarn = 0;
  bool m_stopNoThxBtnAppearance = false;
  int m_currentLevelIndex = 0;
  CaseType m_caseType = CaseType::NormalCase;
  int m_shownBadge = -1;
  bool m_gaugeRunning = false;
  bool m_closing = false;
  std::vector<std::string> m_firedTriggers;
  Utils::Event<>::Subscription m_rvClicked;
  Utils::Event<>::Subscription m_normalClicked;
};

}  // namespace Vantor::Scene::MainScene::UI
