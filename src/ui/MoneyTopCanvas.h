#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "root/ApplicationManager.h"
#include "ui/AUITopCanvas.h"

namespace engine {
class AssetManager;
class Scene;
namespace ui {
class Text;
}
}  // namespace engine

namespace Vantor::UI {
class AutoScaleLoop;
class PositionsLerp;
class UIParticles;
}  // namespace Vantor::UI

namespace Vantor::Scene::MainScene::UI {

// The currency bar at the top of the main scene's screens: coins and gems,
// counted from the old amount to the new one whenever either changes, the
// icon and number pulsing meanwhile and coins or gems flowing in on a gain.
//
// One count duration is shared by both currencies: the latest change sets it
// for both running counts (a station upgrade, coins down then one gem up,
// ends both after half a second).
class MoneyTopCanvas : public Vantor::UI::AUITopCanvas {
 public:
  static constexpr const char* kCanvasName = "MoneyTopCanvas";
  // Over the screens and their popups, under the fade.
  static constexpr int kSortOrder = 100;
  static constexpr float kCountSeconds = 1.75f;
  static constexpr float kDecreaseSeconds = 1.0f;
  static constexpr float kOneGemSeconds = 0.5f;
  static constexpr float kIdle = 99.0f;
  static constexpr float kBarHeight = 168.0f;

  // Its own canvas in `scene`; `assets` (may be null: plain shapes) loads the icons.
  static MoneyTopCanvas& Create(engine::Scene& scene, engine::AssetManager* assets);

  explicit MoneyTopCanvas(engine::AssetManager* assets = nullptr) : m_assets(assets) {}

  // Slides the bar in (true) or out and shows the amounts at once.
  void SetVisible(bool visible) override;
  void InstantUpdateCoinDisplay();
  void UpdateCoinsDisplay(std::uint64_t oldCoin, std::uint64_t currentCoin);
  void UpdateHardDisplay(std::uint64_t oldHard, std::uint64_t currentHard);

  // For the screens and tests.
  const std::string& CoinText() const;
  const std::string& HardText() const;
  bool IsCoinCounting() const { return m_coinT < kIdle; }
  bool IsHardCounting() const { return m_hardT < kIdle; }
  float Timer() const { return m_timer; }
  bool IsCoinEffectPlaying() const;
  bool IsHardEffectPlaying() const;
  bool IsCoinPulsing() const;
  bool IsHardPulsing() const;
  int CoinRoutineStarts() const { return m_coinRoutineStarts; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Build();
  engine::Routine CoinCountRoutine();
  engine::Routine HardCountRoutine();

  engine::AssetManager* m_assets;
  engine::Handle<engine::ui::Text> m_coinText;
  engine::Handle<engine::ui::Text> m_hardText;
  engine::Handle<Vantor::UI::PositionsLerp> m_posLerp;
  engine::Handle<Vantor::UI::AutoScaleLoop> m_IconAutoScaleLoop;
  engine::Handle<Vantor::UI::AutoScaleLoop> m_TextAutoScaleLoop;
  engine::Handle<Vantor::UI::UIParticles> m_coinParticleSystem;
  engine::Handle<Vantor::UI::AutoScaleLoop> m_hardIconScaleLoop;
  engine::Handle<Vantor::UI::AutoScaleLoop> m_hardTextScaleLoop;
  engine::Handle<Vantor::UI::UIParticles> m_hardParticleSystem;
  // Doubles rather than floats: a float loses whole coins past sixteen million.
  double m_startCoin = 0, m_incCoin = 0, m_currentCoin = 0;
  double m_startHard = 0, m_incHard = 0, m_currentHard = 0;
  float m_timer = kCountSeconds;
  float m_coinT = kIdle;
  float m_hardT = kIdle;
  int m_coinRoutineStarts = 0;
  ApplicationManager::CurrencyEvent::Subscription m_coinSubscription;
  ApplicationManager::CurrencyEvent::Subscription m_hardSubscription;
};

}  // namespace Vantor::Scene::MainScene::UI
