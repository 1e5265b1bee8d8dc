#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include "cases/CaseType.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "menus/OfferRules.h"
#include "root/GameRandom.h"
#include "root/RewardedVideoEvent.h"
#include "ui/AUIPanel.h"
#include "ui/PushButton.h"
#include "ui/motion/PositionsLerp.h"
#include "ui/motion/SizeLerp.h"

namespace engine {
class AssetManager;
class GameObject;
class Transform;
namespace ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace Vantor::UI {
class VibrateButton;
}

namespace Vantor::Scene::MainScene::UI {

class OfferCard;

// The main scene's root screen: the detective's level and badge, a strip of
// four case offers (the first one special: a cold case after every third
// finished case, a famous case after every fifth while one is left) and the
// bottom buttons to the other screens. Taking an offer starts its case; the
// first opening of a UTC day hands out the daily gift.
class MainPanel : public Vantor::UI::AUIPanel {
 public:
  static constexpr int kCardCount = OfferRules::kCardCount;
  static constexpr const char* kBestOfferPlacement = "best offer";
  static constexpr const char* kUnlockColdCasePlacement = "Unlock Cold Case";
  static constexpr float kColdCaseStartDelay = 1.75f;
  static constexpr float kRestoreClickDelay = 0.7f;
  static constexpr float kRevealStep = 0.1f;
  static constexpr float kBottomButtonDelay = 0.1f;
  static constexpr float kCaseFadeDelay = 0.5f;
  static constexpr float kCardSpacing = 1080.0f;
  enum BottomButton { StationButton = 0, MissionButton = 1, CaseBookButton = 2 };

  // The screen under `parent` (inside the scene's canvas).
  static MainPanel& Create(engine::Transform& parent, engine::AssetManager* assets);

  explicit MainPanel(engine::AssetManager* assets) : m_assets(assets) {}

  // ---- what the screens above this one plug in ----
  // Opens the in-case screen for a case about to start (the screen is black).
  std::function<void(int levelIndex, CaseType caseType)> openCaseScreen;
  // Shows or hides the currency bar.
  std::function<void(bool shown)> showCurrencyBar;
  // Open the police station, the missions and the case book (the screen is
  // black). A bottom button stays hidden until its screen is plugged in;
  // the get-gems button goes with the station's.
  void SetBottomButtonTarget(BottomButton button, std::function<void()> open);

  // The offers are drawn again at the next opening (after a case).
  void SetRedoCardSetup() { m_redoCardSetup = true; }
  bool redoCardSetup() const { return m_redoCardSetup; }
  // Offers and rewards are drawn from this; seeded for a repeatable run.
  void SeedRandom(std::uint32_t seed) { m_random.seed(seed); }

  bool CanClick() const;
  void SetCanClick(bool value);

  // ---- state, for the screens and tests ----
  OfferCard& Card(int index) const { return *m_offerCards[static_cast<std::size_t>(index)]; }
  Vantor::UI::VibrateButton& VibrationSwitch() const { return *m_vibrateButton; }
  bool inColdCaseChance() const { return m_inColdCaseChance; }
  bool inFamousChance() const { return m_inFamousChance; }
  int currentCaseHardCurrencyCost() const { return m_currentCaseHardCurrencyCost; }
  int currentLevelIndex() const { return m_currentLevelIndex; }
  int clickedCardIndex() const { return m_clickedCardIndex; }
  int StripPosition() const;
  float GaugeFill() const;
  std::string LevelText() const;
  int BadgeIndex() const { return m_badgeIndex; }
  bool IsStationNotificationShown() const;
  bool IsStationButtonOn() const { return m_policeStationBtnOn; }
  bool IsFamousNotificationShown() const;
  bool IsMissionNotificationShown() const;
  bool IsMissionLockShown() const;
  Vantor::UI::PushButton& BottomButtonOf(BottomButton button) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Bottom {
    engine::Handle<Vantor::UI::PushButton> button;
    engine::Handle<Vantor::UI::PositionsLerp> lerp;
    engine::GameObject* notification = nullptr;
    std::function<void()> open;
  };

  void Build();
  void BuildTopArea(engine::Transform& root);
  void BuildHint(engine::Transform& root);
  void BuildStrip(engine::Transform& root);
  void BuildBottomButtons(engine::Transform& root);
  void Subscribe();

  // Opening, in order.
  void Open();
  void UpdateChances();
  void RefreshRedPoints();
  void RefreshLevel();
  void UpdateBadge();
  void DrawOffers();
  void DrawCases(int startIndex);
  void DrawRewards();
  void PlaceCards();
  engine::Routine RevealCards();
  engine::Routine ShowBottomButtons();
  void HandleDailyGift();
  static void PayDailyGift();

  // Player actions.
  void OnAccept(int cardIndex);
  void OnNext(int cardIndex);
  void OnBestOffer(int cardIndex);
  void OnBestOfferVideo(RewardedVideoEvent event);
  void OnUnlockColdCase();
  void OnUnlockColdCaseVideo(RewardedVideoEvent event);
  void OnBottomButton(BottomButton pressed);
  void SendChanceEvent(int cardIndex) const;
  void StartCase(int cardIndex);
  void LaunchCase(int cardIndex, int levelIndex, CaseType caseType);
  engine::Routine StartCaseAfter(float seconds, int cardIndex);
  engine::Routine RestoreClickAfter(float seconds);
  engine::Routine OpenAfterBottomButtons(BottomButton pressed);
  bool ShowVideo(void (MainPanel::*handler)(RewardedVideoEvent), const char* placement);
  bool MissionLocked() const;
  void SlideOutScreen();

  engine::AssetManager* m_assets;
  // Offers follow the run's one seeded source, so --seed repeats them.
  std::mt19937 m_random{static_cast<std::uint32_t>(GameRandom::Range(0, std::numeric_limits<int>::max()))};
  engine::Handle<engine::ui::CanvasGroup> m_offerCanvasGroup;
  std::array<OfferCard*, kCardCount> m_offerCards{};
  engine::Handle<Vantor::UI::PositionsLerp> m_cardsParentRectLerp;
  engine::Handle<Vantor::UI::SizeLerp> m_tutoSizeLerp;
  engine::Handle<Vantor::UI::PositionsLerp> M_TopParentPosLerp;
  engine::Handle<engine::ui::Image> m_gaugeImg;
  engine::Handle<engine::ui::Text> m_levelTxt;
  engine::Handle<engine::ui::Image> m_badgeImg;
  Vantor::UI::VibrateButton* m_vibrateButton = nullptr;
  std::array<Bottom, 3> m_bottom;
  engine::GameObject* m_missionUnlockInfo = nullptr;
  bool m_policeStationBtnOn = false;
  int m_currentLevelIndex = 0;
  int m_clickedCardIndex = 0;
  bool m_inColdCaseChance = false;
  bool m_inFamousChance = false;
  int m_currentCaseHardCurrencyCost = 0;
  bool m_redoCardSetup = true;
  bool m_openPending = false;
  int m_badgeIndex = -1;
  std::vector<Utils::Event<int>::Subscription> m_cardSubscriptions;
  std::vector<Utils::Event<>::Subscription> m_subscriptions;
};

}  // namespace Vantor::Scene::MainScene::UI
