#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "input/SlideArea.h"
#include "root/RewardedVideoEvent.h"
#include "ui/AUIPanel.h"
#include "ui/PushButton.h"
#include "util/Event.h"

namespace engine {
class AssetManager;
class GameObject;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace Vantor {
class SlideArea;
}

namespace Vantor::UI {
class PushButton;
class UIParticles;
}  // namespace Vantor::UI

namespace Vantor::Scene::MainScene::UI {

// The police station's screen: the gems each hour brings, the countdown to
// the next with its ring, the tier gauge (four parts a tier), the button that
// buys the next part, and two videos: free coins, and the hour's gems at once.
// When the hour ends on this screen the gem popup pays it.
class PoliceStationPanel : public Vantor::UI::AUIPanel {
 public:
  inline static Utils::Event<bool> onPoliceStationFocus;
  inline static Utils::Event<> onPoliceStationUpgrade;

  static constexpr const char* kCollectAllPlacement = "Police Station Collect All";
  static constexpr const char* kFreeMoneyPlacement = "Police Station Free Money";
  static constexpr const char* kUpgradedEvent = "PoliceStationUpgraded";
  static constexpr const char* kLevelParameter = "PoliceStationLevel";
  static constexpr int kPartsPerTier = 4;

  // Under `parent` (the panels' root of the scene's canvas).
  static PoliceStationPanel& Create(engine::Transform& parent, engine::AssetManager* assets);

  explicit PoliceStationPanel(engine::AssetManager* assets = nullptr) : m_assets(assets) {}

  // "mm:ss" of the time left in the hour ("--:--" before the first part).
  static std::string CountdownText(std::int32_t level, std::int32_t secondsLeft);
  static int Tier(std::int32_t level) { return level / kPartsPerTier + 1; }
  static float TierFill(std::int32_t level) {
    return static_cast<float>(level % kPartsPerTier) / static_cast<float>(kPartsPerTier);
  }

  void Init();
  void UpdateDisplays();
  void UpdateButtonsDisplay();
  void UpdateTimerDisplay();
  void UpdateProgressionBar(bool animate);
  void UpdateProfitAmountText();
  void ShowGemPopUp(int gemToEarn);
  void OnFadeInFinish();

  // The buttons' actions.
  void OnUpgradeButton();
  void OnFreeCoinsButton();
  void OnCollectAllButton();
  void OnBackButtonPressed() override;

  // ---- state, for tests ----
  std::string TimerText() const;
  float TimerFill() const;
  float GaugeFill() const;
  std::string PreviousLevelText() const;
  std::string NextLevelText() const;
  std::string ProfitText() const;
  std::string UpgradeLabel() const;
  std::string FreeCoinsLabel() const;
  bool IsUpgradeMarkerShown() const;
  bool IsFirstTimeMarkerShown() const;
  bool IsPopUpShown() const { return m_isPopUpShown; }
  bool IsGaugeAnimating() const { return m_gaugeAnimating; }
  Vantor::UI::PushButton* UpgradeButton() const { return m_upgradeButton.Get(); }
  Vantor::UI::PushButton* CollectAllButton() const { return m_collectAllRewardedButton.Get(); }
  Vantor::UI::PushButton* FreeCoinsButton() const { return m_rewardedButton.Get(); }
  SlideArea* DragArea() const { return m_slideArea.Get(); }
  int TierEffectsPlayed() const { return m_tierEffects; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Build();
  void BuildHeader(engine::Transform& root);
  void BuildCard(engine::Transform& root);
  void BuildVideoButtons(engine::Transform& root);
  void WriteTierTexts(std::int32_t level);
  // Every part of the station is built.
  bool IsComplete(std::int32_t level) const;
  void OnFreeMoneyVideo(RewardedVideoEvent event);
  void OnCollectAllVideo(RewardedVideoEvent event);
  engine::Routine GaugeRoutine(float target, std::int32_t level);
  engine::Routine FillTo(float aim);
  std::int32_t Level() const;

  engine::AssetManager* m_assets;
  engine::Handle<Vantor::UI::PushButton> m_upgradeButton;
  engine::Handle<engine::GameObject> m_upgradeAvailable;
  engine::Handle<engine::GameObject> m_upgradeAvailableFirstTime;
  engine::Handle<Vantor::UI::PushButton> m_collectAllRewardedButton;
  engine::Handle<Vantor::UI::PushButton> m_rewardedButton;
  engine::Handle<Vantor::UI::UIParticles> m_rewardedParticleSystem;
  engine::Handle<engine::ui::Text> m_nextProfitAmountText;
  engine::Handle<engine::ui::Text> m_nextProfitTimerText;
  engine::Handle<engine::ui::Image> m_nextProfitTimerImgFill;
  engine::Handle<Vantor::UI::UIParticles> m_timerParticleSystem;
  engine::Handle<engine::ui::Image> m_upgradeProgressionFillBar;
  engine::Handle<engine::ui::Text> m_previousLevelText;
  engine::Handle<engine::ui::Text> m_nextLevelText;
  engine::Handle<engine::ui::Text> m_upgradeProfitsText;
  float m_upgradeGaugeIncSpeed = 0.2f;
  float m_fillTarget = 0.0f;
  bool m_isPopUpShown = false;

  engine::Handle<SlideArea> m_slideArea;
  engine::Handle<engine::ui::Text> m_upgradePriceText;
  bool m_gaugeAnimating = false;
  // The station is shown for this screen.
  bool m_focused = false;
  int m_tierEffects = 0;
  Utils::Event<>::Subscription m_upgradeClicked;
  Utils::Event<>::Subscription m_freeClicked;
  Utils::Event<>::Subscription m_collectClicked;
};

}  // namespace Vantor::Scene::MainScene::UI
