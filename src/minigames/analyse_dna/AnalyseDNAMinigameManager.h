#pragma once

#include <array>
#include <string>
#include <unordered_map>

#include "cases/AMinigameManager.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenHandle.h"
#include "util/Event.h"

namespace engine {
class AssetManager;
class GameObject;
class SpriteRenderer;
class Material;
}  // namespace engine

namespace Vantor {

namespace Scene::MainScene::UI {
class AnalyseDNAMinigamePanel;
}

class AnalyseDNASettings;
class DNAToReveal;
class LiquidBar;
class LiquidLimit;
class MetaballsRenderer;

// The DNA analysis: the player fills a test tube with three liquids, one
// droplet per press of a colour button, so that each layer ends on its marked
// line. A colour always feeds its own layer (0 at the bottom), whatever the
// order of pouring; a layer rises once its droplet has fallen. A full tube
// refuses drops until the player empties it. When all three layers sit on
// their lines the tube shakes, the lines fade, the DNA picture comes into
// view, the liquid fades and the face it belongs to shows on the panel; the
// case hears of the win 3.5 s after it. The step cannot be lost.
class AnalyseDNAMinigameManager : public AMinigameManager {
 public:
  inline static Utils::Event<> onEmptyingFinished;
  inline static Utils::Event<> onWinHidebars;
  // Set when the main scene registers the panel.
  inline static Scene::MainScene::UI::AnalyseDNAMinigamePanel* attachedUI = nullptr;

  static constexpr float kStartFilm = 0.04f;
  static constexpr float kDropHeight = 0.0075f;
  static constexpr float kFallSeconds = 0.35f;
  static constexpr float kTolerance = 0.1f;
  static constexpr float kWinDelay = 3.5f;
  static constexpr float kEmptyingPause = 0.5f;
  static constexpr float kLiquidHoldSeconds = 1.0f;
  static constexpr float kLiquidFadeSeconds = 1.5f;
  static constexpr float kDefaultSpawnRate = 5.0f;
  // Seconds without a drop before the panel points at what to press next.
  static constexpr float kIdleHintSeconds = 6.0f;
  // The tube's inner space, world units from the step's place.
  static constexpr float kTubeBottom = -1.75f;
  static constexpr float kTubeTop = 2.0f;
  static constexpr float kTubeWidth = 1.2f;
  static constexpr float kSpawnerY = 2.25f;
  // Channel colours the layers and droplets are drawn in for the liquid's look.
  static constexpr std::array<engine::Color, 3> kChannelColors = {engine::Color{1.0f, 0.0f, 0.0f, 1.0f},
                                                                  engine::Color{0.0f, 1.0f, 0.0f, 1.0f},
                                                                  engine::Color{0.0f, 0.0f, 1.0f, 1.0f}};
  static engine::Color ChannelColor(int index);

  UI::UIViewType GetSubmenuType() const override;
  std::string GetMinigameType() const override;
  void UpdateManager() override;
  void Init(int stepIndex) override;

  void OnColorButtonClicked(int index);
  void OnRetryButtonClicked();
  void UpdateHeight();
  void CheckWinCondition();

  // ---- what the panel, the built-in player and the tests read ----
  const std::array<float, 3>& StepsHeight() const { return m_stepsHeight; }
  const std::array<float, 3>& LiquidHeights() const { return m_liquidHeights; }
  const std::array<float, 3>& TargetLiquidHeights() const { return m_targetLiquidHeights; }
  const std::array<engine::Color, 3>& LevelColors() const { return m_levelColors; }
  float PouredTotal() const;
  bool IsFull() const { return PouredTotal() >= 1.0f; }
  bool IsFine(int layer) const;
  bool IsWon() const { return m_won; }
  bool IsEmptying() const { return m_emptying; }
  // Droplets on their way whose height has not been added yet, per colour.
  int PendingPours(int index) const { return m_pendingPours[static_cast<std::size_t>(index)]; }
  int DropletsInFlight() const;
  int DropletsSpawned() const { return m_dropletsSpawned; }
  int RefusedPresses() const { return m_refusedPresses; }
  float SpawnTime() const { return m_spawnTime; }
  void SetSpawnRate(float rate) { m_spawnRate = rate; }
  float LiquidHeightParameter(int layer) const;
  // What the player should press next: a colour index, or -1 for emptying
  // (a layer already stands past its line's window, or the tube is full).
  int NextMove() const;
  engine::GameObject& Spawner() const { return *m_spawnerTransform; }
  engine::GameObject& Tube() const { return *m_tube; }
  DNAToReveal& DNAObject() const { return *m_DNAobject; }
  MetaballsRenderer& Metaballs() const { return *m_metaballRenderer; }
  LiquidBar& Bar(int layer) const { return *m_steps[static_cast<std::size_t>(layer)]; }
  const std::string& RevealFace() const { return m_revealFacePicture; }
  engine::Vec3 LinePosition(int layer) const;

 protected:
  void OnSecondChanceGranted() override;
  void OnDestroy() override;

 private:
  void ReadSettings(const AnalyseDNASettings& settings);
  void BuildScene();
  void BuildTube(engine::GameObject& root);
  void BuildLayers(engine::GameObject& tube);
  void BuildBars(engine::GameObject& tube);
  engine::SpriteRenderer& AddSprite(engine::GameObject& object, const std::string& path, float unitsWide,
                                    int order);
  void ResetHeights();
  void RestoreTube();
  void SpawnDroplet(int index);
  void PlaceSurfaceLimit();
  void UpdateIdleHint();
  engine::Routine Pour(int index, float fallTime);
  engine::Routine Emptying();
  engine::Routine RevealDNA();

  engine::Sprite LoadPicture(const std::string& path, float unitsWide);
  engine::AssetManager* Assets() const;
  float ScreenPixelsPerUnit() const;

  // Authored per case.
  std::string m_revealFacePicture;
  std::string m_DNAPicture;
  std::string m_samplePicture;
  std::array<engine::Color, 3> m_levelColors{};
  std::array<float, 3> m_stepsHeight{0.3f, 0.55f, 0.8f};
  std::array<std::string, 3> m_colorTags{"Liquid0", "Liquid1", "Liquid2"};
  float m_spawnRate = kDefaultSpawnRate;

  // The scene, built in code around the step's place.
  engine::GameObject* m_scene = nullptr;
  engine::GameObject* m_tube = nullptr;
  engine::GameObject* m_spawnerTransform = nullptr;
  engine::GameObject* m_pipette = nullptr;
  engine::GameObject* m_surface = nullptr;
  DNAToReveal* m_DNAobject = nullptr;
  MetaballsRenderer* m_metaballRenderer = nullptr;
  std::array<engine::SpriteRenderer*, 3> m_liquidRenderers{};
  std::array<std::shared_ptr<engine::Material>, 3> m_liquidMaterials{};
  std::array<LiquidBar*, 3> m_steps{};
  engine::Sprite m_dropSprite;
  // One motion at a time each: a new one finishes the last, so they never drift.
  engine::TweenHandle m_pipetteTween;
  engine::TweenHandle m_tubeTween;

  std::array<float, 3> m_liquidHeights{};
  std::array<float, 3> m_targetLiquidHeights{};
  std::array<int, 3> m_pendingPours{};
  float m_spawnTime = 0.0f;
  float m_spawnTimer = 0.0f;
  bool m_won = false;
  bool m_emptying = false;
  int m_dropletsSpawned = 0;
  int m_refusedPresses = 0;
  float m_idleTime = 0.0f;
  bool m_idleHintShown = false;
  Utils::Event<int>::Subscription m_colorClicked;
  Utils::Event<>::Subscription m_retryClicked;
  std::unordered_map<std::string, engine::Sprite> m_pictures;
};

}  // namespace Vantor
