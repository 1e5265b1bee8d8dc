#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "cases/AMinigameManager.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "minigames/reveal_brush/RevealBrushTuning.h"

namespace engine {
class AssetManager;
class GameObject;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace Vantor {

namespace Scene::MainScene::UI {
class RevealBrushMinigamePanel;
}

class RevealBrushSettings;

// The powder brush: the player drags a brush over an object (a glass, a
// knife, a door handle, a phone) and the traces hidden on it show through the
// powder while the brush's tip stays near them. A trace brushed for the
// tuning's revealBrushTime, in one pass or several, is found; the step is won
// once every trace is, and cannot be lost. The scene is built in code around
// the step's place: backdrop, mat, object, traces, brush with its two powder
// emitters, and the tutorial hand shown until the first touch.
class RevealBrushMinigameManager : public AMinigameManager {
 public:
  enum class BrushType : std::int32_t { Fingerprint = 0, DNA = 1 };

  // One hidden trace and how long it has been brushed.
  struct Fingerprint {
    engine::SpriteRenderer* spriteRenderer = nullptr;
    bool found = false;
    float elapsedTime = 0.0f;
  };

  static constexpr float kEndDelay = 0.75f;
  // The object's picture (256 x 380) and a trace's (256 x 320), world units.
  static constexpr float kObjectWidth = 2.7f;
  static constexpr float kTraceWidth = 1.3f;
  // Above the finger, so neither the finger nor the brush hides what it dusts.
  static constexpr float kTipAboveFinger = 0.45f;
  static constexpr float kBrushWidth = 0.75f;
  // The object sits a little above the camera's centre, clear of the title.
  static constexpr float kObjectOffsetY = 0.2f;
  // The finger reaches the world through pixels and float maths: a tip put
  // exactly at the reach counts as within it.
  static constexpr float kReachTolerance = 1e-4f;
  static constexpr float kWiggleSpeed = 30.0f;
  static constexpr float kWiggleDegrees = 10.0f;
  static constexpr float kEndPulse = 0.1f;
  static constexpr float kRevealFxSeconds = 0.6f;
  // Found traces turn gold at the end: the one accent colour of the game.
  static constexpr engine::Color kHighlightColor = engine::Color::FromRgba8(0xf2, 0xc9, 0x4c);

  // Set when the main scene registers the panel.
  inline static Scene::MainScene::UI::RevealBrushMinigamePanel* attachedUI = nullptr;

  static BrushType TypeOf(const std::string& subKind);
  static const char* TypeName(BrushType type);

  UI::UIViewType GetSubmenuType() const override;
  std::string GetMinigameType() const override;
  engine::Sprite GetClueSprite() const override;
  void UpdateManager() override;
  void Init(int stepIndex) override;

  void CollectFingerprint(Fingerprint& fingerprint);

  // ---- what the screen, the built-in player and the tests read ----
  BrushType Type() const { return m_brushType; }
  const std::string& Title() const { return m_title; }
  const std::vector<Fingerprint>& Traces() const { return m_fingerprints; }
  int CollectedCount() const { return m_collectedCount; }
  bool AllFound() const;
  bool OnClueZone() const { return m_onClueZone; }
  bool InTuto() const { return m_inTuto; }
  const RevealBrushTuning& Tuning() const { return m_tuning; }
  // World points: a trace's centre, the brush tip, and where a finger must be
  // for the tip to sit on a world point.
  engine::Vec3 TracePosition(std::size_t index) const;
  engine::Vec3 TipPosition() const;
  static engine::Vec3 FingerFor(engine::Vec3 tip) { return tip - engine::Vec3{0.0f, kTipAboveFinger, 0.0f}; }
  engine::GameObject& Brush() const { return *m_brushContainer; }
  engine::GameObject& BrushPivot() const { return *m_brushRotationPivot; }
  engine::GameObject& Clue() const { return *m_clue; }
  engine::GameObject& TutoHand() const { return *m_tutoHand; }
  engine::ParticleSystem& PowderSmall() const { return *m_powderSmall; }
  engine::ParticleSystem& PowderBig() const { return *m_powderBig; }
  int RevealFxCount() const { return m_revealFxCount; }

 protected:
  void OnDestroy() override;

 private:
  void ReadSettings(const RevealBrushSettings& settings);
  void BuildScene(const RevealBrushSettings* settings);
  engine::ParticleSystem& BuildPowder(engine::GameObject& parent, const char* name, bool heavy);
  engine::SpriteRenderer& AddSprite(engine::GameObject& object, const std::string& path, float unitsWide,
                                    int order);
  void StartTutoHand();
  void HideTuto();
  void SetPowder(bool small, bool big);
  void MoveBrushToFinger();
  bool BrushTraces();
  void SpawnRevealFx(const Fingerprint& fingerprint);
  engine::Routine EndDelay();
  engine::Vec3 StartPosition() const;

  engine::Sprite LoadPicture(const std::string& path, float unitsWide);
  engine::AssetManager* Assets() const;
  float ScreenPixelsPerUnit() const;

  BrushType m_brushType = BrushType::Fingerprint;
  RevealBrushTuning m_tuning;
  std::string m_objectPicture;
  std::string m_cluePicture;
  std::string m_title;

  engine::GameObject* m_scene = nullptr;
  engine::GameObject* m_brushContainer = nullptr;
  engine::GameObject* m_brushRotationPivot = nullptr;
  engine::GameObject* m_brushDetectionTfm = nullptr;
  engine::GameObject* m_clue = nullptr;
  engine::GameObject* m_tutoHand = nullptr;
  std::vector<engine::SpriteRenderer*> m_fingerprintsSpriteRenderer;
  engine::ParticleSystem* m_powderSmall = nullptr;
  engine::ParticleSystem* m_powderBig = nullptr;
  float m_endDelay = kEndDelay;
  engine::Ease m_endCurve = engine::Ease::OutCubic;
  engine::Color m_highlightColor = kHighlightColor;
  engine::Sprite m_revealFX;

  std::vector<Fingerprint> m_fingerprints;
  int m_collectedCount = 0;
  int m_revealFxCount = 0;
  bool m_onClueZone = false;
  bool m_inTuto = true;
  engine::TweenHandle m_handTween;
  std::unordered_map<std::string, engine::Sprite> m_pictures;
};

}  // namespace Vantor
