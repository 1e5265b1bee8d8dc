#pragma once

#include <string>
#include <vector>

#include "cases/AMinigameManager.h"
#include "engine/core/Math.h"
#include "util/Event.h"

namespace engine {
class AssetManager;
class Camera;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace Vantor {

class PhotoEvidence;
class PhotoSettings;
namespace Scene::MainScene {
class ScanCamera;
}
namespace Scene::MainScene::UI {
class PhotoMinigamePanel;
}

// The photo step: the player drags a viewfinder over a crime scene and rests
// it on each piece of evidence until its photo is taken; the photo lands in
// the panel's film strip. Won once every piece is photographed; it cannot be
// lost. At its start it draws each piece into its shared snapshot, which a
// later find step of the case shows again.
class PhotoMinigameManager : public AMinigameManager {
 public:
  static constexpr float kDefaultEndDelay = 0.75f;
  // The viewfinder, in world units (one unit is 96 pixels at 540 x 960).
  static constexpr float kViewfinderSize = 1.8f;
  static constexpr float kViewfinderRadius = 0.3f;
  // Half the height of the scene a snapshot shows, in world units.
  static constexpr float kSnapshotHalfHeight = 0.95f;

  // The panel every Photo step drives (set once the main scene has it).
  inline static Scene::MainScene::UI::PhotoMinigamePanel* attachedUI = nullptr;

  UI::UIViewType GetSubmenuType() const override;
  std::string GetMinigameType() const override;
  void UpdateManager() override;
  void Init(int stepIndex) override;

  // Draws each piece into its shared snapshot, the snapshot camera standing over it.
  void SecureScreenshot();

  // ---- what the built-in player and the tests read ----
  bool IsInitialized() const { return m_isInitialized; }
  Scene::MainScene::ScanCamera& Viewfinder() const { return *m_scanCamera; }
  const std::vector<PhotoEvidence*>& Evidences() const { return m_evidences; }
  int EvidenceCount() const { return m_evidenceCount; }
  bool IsFound(int i) const { return m_evidencesFound[static_cast<std::size_t>(i)]; }
  float EndDelay() const { return m_endDelay; }
  void SetEndDelay(float seconds) { m_endDelay = seconds; }
  // Where the viewfinder starts, in world units.
  engine::Vec3 StartPosition() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void BuildScene(const PhotoSettings& settings);
  void BuildViewfinder();
  engine::SpriteRenderer& AddPicture(engine::GameObject& object, const std::string& picture, float unitsWide,
                                     int order);
  void OnEvidenceFound(PhotoEvidence& evidence);
  engine::AssetManager* Assets() const;
  float ScreenPixelsPerUnit() const;

  engine::GameObject* m_scanCameraTransform = nullptr;
  Scene::MainScene::ScanCamera* m_scanCamera = nullptr;
  engine::GameObject* m_photoEvidenceCameraTransform = nullptr;
  engine::Camera* m_snapshotCamera = nullptr;
  std::vector<PhotoEvidence*> m_evidences;
  float m_endDelay = kDefaultEndDelay;
  bool m_isInitialized = false;
  bool m_built = false;
  std::vector<bool> m_evidencesFound;
  int m_evidenceCount = 0;
  Utils::Event<PhotoEvidence&>::Subscription m_evidenceFound;
};

}  // namespace Vantor
