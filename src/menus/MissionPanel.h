#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "ui/AUIPanel.h"
#include "ui/PushButton.h"
#include "util/Event.h"

namespace engine {
class AssetManager;
class GameObject;
class Transform;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

namespace Vantor::Scene::MainScene::UI {

class MissionDisplay;

// The daily missions' screen: the day's three missions, the secret case that
// opens once all three are done (its gauge n/3 and locks before, its play
// button then, the solved stamp once won today) and the countdown to the
// next local midnight, when new missions come.
class MissionPanel : public Vantor::UI::AUIPanel {
 public:
  static constexpr int kMissionCount = 3;
  static constexpr float kCaseFadeDelay = 0.5f;
  static constexpr float kGaugeWidthMax = 434.0f;

  // Under `parent` (the panels' root of the scene's canvas).
  static MissionPanel& Create(engine::Transform& parent, engine::AssetManager* assets);

  explicit MissionPanel(engine::AssetManager* assets = nullptr) : m_assets(assets) {}

  // "hh:mm:ss" of a wait, each part two digits; nothing negative.
  static std::string CountdownText(std::int64_t secondsLeft);
  // Seconds from `utcSeconds` to the next midnight of the device's time zone.
  static std::int64_t SecondsToLocalMidnight(std::time_t utcSeconds);
  // The secret case to play: the first not yet won, or, once every one has
  // been, the count of those won modulo how many there are; -1 without any.
  static int SecretCaseIndexToPlay();

  bool CanClick() const;
  void SetCanClick(bool value);

  void RefreshPage();
  void UpdateSecretCaseInfo();
  void UpdateTimer();
  void OnTakeTheSecretCase();
  void OnBackButtonPressed() override;

  // ---- state, for tests ----
  MissionDisplay& Display(int index) const { return *m_missionDisplays[static_cast<std::size_t>(index)]; }
  std::string TimerText() const;
  std::string SecretGaugeText() const;
  float SecretGaugeWidth() const;
  bool IsSecretPlayButtonShown() const;
  bool IsSecretSolvedShown() const;
  bool AreSecretLocksShown() const;
  Vantor::UI::PushButton* SecretCaseButton() const { return m_takeTheSecretCaseBtn.Get(); }
  int SecretCaseLevelIndex() const { return m_secretCaseLevelIndex; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Build();
  void BuildHeader(engine::Transform& root);
  void BuildSecretCase(engine::Transform& root);
  void LaunchSecretCase(int index);
  void OnFadeInForBack();

  engine::AssetManager* m_assets;
  engine::Handle<engine::GameObject> m_blockClickGo;
  engine::Handle<engine::ui::Text> m_timerTxt;
  engine::Handle<engine::GameObject> m_resolvedContainer;
  std::vector<engine::Handle<engine::GameObject>> m_secretCaseLockGos;
  engine::Handle<engine::ui::Text> m_secretCaseGaugeCompletionTxt;
  engine::Handle<engine::ui::RectTransform> m_secretCaseGaugeImg;
  engine::Handle<engine::GameObject> m_secretCaseGauge;
  engine::Handle<Vantor::UI::PushButton> m_takeTheSecretCaseBtn;
  std::array<MissionDisplay*, kMissionCount> m_missionDisplays{};
  engine::Vec2 m_gaugeSizeDelta{};
  float m_gaugeWidthMax = kGaugeWidthMax;
  int m_secretCaseLevelIndex = 0;

  Utils::Event<>::Subscription m_dayChange;
  Utils::Event<int>::Subscription m_missionClaimed;
  Utils::Event<>::Subscription m_secretClicked;
};

}  // namespace Vantor::Scene::MainScene::UI
