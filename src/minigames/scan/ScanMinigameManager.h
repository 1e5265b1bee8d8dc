#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "cases/AMinigameManager.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "minigames/common/ScanLens.h"
#include "minigames/scan/ScanTuning.h"
#include "util/Event.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace Vantor {

namespace Scene::MainScene {
class Scanner;
}
namespace Scene::MainScene::UI {
class ScanMinigamePanel;
}

class ScanSettings;

// The scan step: the player sweeps a hand scanner over a surface (a kitchen
// worktop, a desk, a car seat, a bathroom floor). Through its lens the
// surface shows as the scanner's lamp sees it, and with it the evidence that
// hides there: a print, a DNA trace, a weapon in X-ray. Resting the lens on
// the evidence fills the scanner's ring; a full ring finds it and wins the
// step 0.75 s later. It cannot be lost. The scene is built in code around the
// step's place from the step's settings.
class ScanMinigameManager : public AMinigameManager {
 public:
  enum class ScanType : std::int32_t { Fingerprint = 0, DNA = 1, Weapon = 2 };

  static constexpr float kEndDelay = 0.75f;
  // The surface pictures are 450 x 800: they fill the 5.625 x 10 view.
  static constexpr float kSurfaceWidth = 5.625f;
  // The lens's window across, and the scanner's reach inside it, world units.
  static constexpr float kWindowUnits = 2.0f;
  static constexpr float kScannerRadius = 0.2f;
  // Evidence counts as under the lens within this share of its drawn size.
  static constexpr float kEvidenceReach = 0.3f;
  // Where the progress display rides, from the lens's centre.
  static constexpr engine::Vec3 kDisplayOffset{0.0f, 1.55f, 0.0f};
  // Seconds without touching the evidence before the spot glints, and between glints.
  static constexpr float kHintAfter = 8.0f;
  static constexpr float kHintEvery = 4.0f;

  // Set when the main scene registers the panel.
  inline static Scene::MainScene::UI::ScanMinigamePanel* attachedUI = nullptr;

  static ScanType TypeOf(const std::string& subKind);
  static const char* TypeName(ScanType type);
  // The title term of a scan kind; "" for a value outside the three.
  static const char* TitleTerm(ScanType type);

  UI::UIViewType GetSubmenuType() const override;
  std::string GetMinigameType() const override;
  engine::Sprite GetClueSprite() const override;
  void UpdateManager() override;
  void Init(int stepIndex) override;

  // ---- what the built-in player and the tests read ----
  ScanType Type() const { return m_scanType; }
  const std::string& Title() const { return m_title; }
  bool IsInitialized() const { return m_isInitialized; }
  Scene::MainScene::Scanner& GetScanner() const { return *m_scanner; }
  engine::GameObject& ScannerObject() const { return *m_scannerObject; }
  engine::GameObject& Evidence() const { return *m_evidence; }
  engine::SpriteRenderer& HiddenEvidence() const { return *m_hiddenEvidence; }
  engine::Vec3 StartPosition() const;
  int HintsShown() const { return m_hintsShown; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnEvidenceFound();
  void BuildScene(const ScanSettings& settings);
  void BuildScanner(engine::Transform& root);
  void Animate(engine::GameObject& object);
  void GlintWhenIdle();

  ScanType m_scanType = ScanType::Fingerprint;
  std::string m_title;
  std::string m_clueToFind;
  ScanTuning m_tuning;
  std::unique_ptr<ScanLens> m_lens;
  engine::GameObject* m_scene = nullptr;
  engine::GameObject* m_scannerObject = nullptr;
  Scene::MainScene::Scanner* m_scanner = nullptr;
  engine::GameObject* m_evidence = nullptr;
  engine::SpriteRenderer* m_hiddenEvidence = nullptr;
  bool m_isInitialized = false;
  bool m_touched = false;
  float m_nextHint = kHintAfter;
  int m_hintsShown = 0;
  Utils::Event<>::Subscription m_evidenceFound;
};

}  // namespace Vantor
