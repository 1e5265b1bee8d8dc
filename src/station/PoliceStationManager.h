#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "station/ConstructionPart.h"
#include "station/ParallaxLayer.h"
#include "util/Event.h"
#include "util/Singleton.h"

namespace engine {
class Animator;
class Camera;
class GameObject;
}  // namespace engine

namespace Vantor {

class Camera2DResizer;
class PoliceStationRoom;
class SlideArea;
class SpriteCircleProgressBar;

// The idle police station: its rooms, whose parts appear one per level, the
// scaffolding of the next part, the rooms' bubbles with the hour's progress,
// and the camera the player drags along the street. Hidden until the station
// screen asks for it.
class PoliceStationManager : public engine::Component, public Utils::Singleton<PoliceStationManager> {
 public:
  static constexpr std::uint32_t kCollectSeconds = 3600;
  static constexpr float kStationViewSize = 9.0f;
  // A pan to a part this close to the camera only plays its last moment.
  static constexpr float kNearPart = 0.5f;
  static constexpr float kNearPartSeconds = 0.05f;

  // Seconds left in the hour, read signed: negative once it is over, more
  // than an hour after a clock set back.
  static std::int32_t CollectTimeLeft(std::uint32_t nextCollectTime, std::uint32_t now);
  // 0 at the start of the hour, 1 once it is over (and below 0 after a clock set back).
  static float CycleProgress(std::uint32_t nextCollectTime, std::uint32_t now);

  // ---- the scene, as it is laid out ----
  void AddRoom(PoliceStationRoom& room) { m_policeStationParts.push_back(&room); }
  void AddParallaxLayer(ParallaxLayer layer) { m_parallaxLayers.push_back(layer); }
  void AddConstructionPart(ConstructionPart part) { m_constructionParts.push_back(part); }
  void SetCameraLimits(float left, float right) { m_cameraLimits = {left, right}; }
  // The surface the player drags; without one, the scene's input manager.
  void SetSlideArea(SlideArea* area) { m_slideArea = area; }
  // Objects hidden while the station is shown (the office behind the screens).
  void AddHiddenWhileShown(engine::GameObject& object) { m_hiddenWhileShown.push_back(&object); }

  // Total parts + 1: the station can be upgraded while its level is below this - 1.
  int policeStationUpgradesCount() const;
  int MaxLevel() const { return policeStationUpgradesCount() - 1; }

  void OnPoliceStationFocus(bool focusOn);
  void OnPoliceStationUpgrade();
  void UpdatePartsDisplay(bool fxAppear);
  void UpdatePartsDisplayWithDelay();
  void UpdateConstructionZone();

  // ---- state, for the screens and tests ----
  const std::vector<PoliceStationRoom*>& Rooms() const { return m_policeStationParts; }
  const std::vector<ParallaxLayer>& Layers() const { return m_parallaxLayers; }
  const std::vector<ConstructionPart>& ConstructionParts() const { return m_constructionParts; }
  std::array<float, 2> CameraLimits() const { return m_cameraLimits; }
  bool IsPanning() const { return m_upgradeDone; }
  engine::Vec3 UpgradePosition() const { return m_upgradePosition; }
  float CameraX() const;
  // Moves the camera as a drag of `d` world units would (the finger's x movement).
  void Drag(float d);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void FindCamera();
  void Setup();
  void OutSetup();
  void UpdatePan();
  void UpdateDrag();
  void UpdateBubbles();
  void MoveLayers(float dx);
  void SetCameraX(float x);
  int LevelOrZero() const;

  std::vector<PoliceStationRoom*> m_policeStationParts;
  std::array<float, 2> m_cameraLimits{-10.0f, 10.0f};
  std::vector<ParallaxLayer> m_parallaxLayers;
  std::vector<ConstructionPart> m_constructionParts;
  std::set<SpriteCircleProgressBar*> m_progressBars;
  float m_cameraBaseOrto = 5.0f;
  engine::Camera* m_mainCamera = nullptr;
  engine::Animator* m_mainCameraAnimator = nullptr;
  Camera2DResizer* m_camera2DResizer = nullptr;
  bool m_upgradeDone = false;
  engine::Vec3 m_upgradePosition{0.0f};
  bool m_firstSetup = true;
  float m_cameraLerpTime = 0.5f;
  float m_cameraStartXPosition = 0.0f;
  float m_cameraLerpTimer = 0.0f;

  SlideArea* m_slideArea = nullptr;
  std::vector<engine::GameObject*> m_hiddenWhileShown;
  // Where the camera stood before the station took it, given back on leaving.
  engine::Vec3 m_cameraPositionBefore{0.0f};
  bool m_shown = false;
  // Created and hidden: from now on being shown sets the station up.
  bool m_ready = false;
  Utils::Event<bool>::Subscription m_focusSubscription;
  Utils::Event<>::Subscription m_upgradeSubscription;
};

}  // namespace Vantor
