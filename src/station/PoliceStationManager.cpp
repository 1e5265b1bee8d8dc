/*
 * Runs the police station view: it takes over the main camera while its object is active and gives
 * it back afterwards. Focus events from the panel switch the object on and off, which leads
 * through OnEnable to Setup and through OnDisable to OutSetup. Setup saves the camera's position
 * and view size for OutSetup to restore, so the two must run as a pair. While shown, Update either
 * pans to a freshly upgraded part or lets the player drag, then refreshes the collect bubbles. The
 * stored station level decides which parts and which construction marker are visible.
 */
#include "station/PoliceStationManager.h"

#include <algorithm>
#include <cmath>

#include "cases/Camera2DResizer.h"
#include "cases/FXManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "input/InputManager.h"
#include "input/SlideArea.h"
#include "root/ApplicationManager.h"
#include "station/PoliceStationPanel.h"
#include "station/PoliceStationRoom.h"
#include "station/SpriteCircleProgressBar.h"

namespace Vantor {

// The unsigned subtraction stays right when the clock wraps: with nextCollectTime 5 and now
// 4294967290 the result is 11 seconds left. A time already passed comes out negative, such as 100
// - 130 = -30.
std::int32_t PoliceStationManager::CollectTimeLeft(std::uint32_t nextCollectTime, std::uint32_t now) {
  // Wrapping 32-bit difference read signed, as the record's times are.
  return static_cast<std::int32_t>(nextCollectTime - now);
}

float PoliceStationManager::CycleProgress(std::uint32_t nextCollectTime, std::uint32_t now) {
  const std::int32_t left = CollectTimeLeft(nextCollectTime, now);
  // Due or overdue counts as a full cycle, so the result never exceeds 1; with half of
  // kCollectSeconds left it is 0.5.
  if (left <= 0) return 1.0f;
  return 1.0f - static_cast<float>(left) / static_cast<float>(kCollectSeconds);
}

void PoliceStationManager::Awake() {
  // A duplicate destroys its object and leaves before subscribing, so only the registered instance
  // reacts to panel events.
  if (!RegisterInstance()) {
    GetGameObject().Destroy();
    return;
  }
  FindCamera();
  if (m_camera2DResizer != nullptr) m_cameraBaseOrto = m_camera2DResizer->GetOrtographicSize();
  m_focusSubscription = Scene::MainScene::UI::PoliceStationPanel::onPoliceStationFocus.Subscribe(
      [this](bool focusOn) { OnPoliceStationFocus(focusOn); });
  m_upgradeSubscription = Scene::MainScene::UI::PoliceStationPanel::onPoliceStationUpgrade.Subscribe(
      [this] { OnPoliceStationUpgrade(); });
  // The station starts hidden. The subscriptions last until OnDestroy, not OnDisable, because the
  // focus event has to reach an inactive object to show it. m_ready is set last so that an earlier
  // OnEnable does not run Setup.
  GetGameObject().SetActive(false);
  m_ready = true;
}

void PoliceStationManager::OnDestroy() {
  m_focusSubscription = {};
  m_upgradeSubscription = {};
}

void PoliceStationManager::OnEnable() {
  if (!m_ready || !IsInstance()) return;
  Setup();
}

void PoliceStationManager::OnDisable() {
  // Without a preceding Setup there is no saved camera position to restore, hence the check on
  // m_shown.
  if (!IsInstance() || !m_shown) return;
  OutSetup();
}

void PoliceStationManager::OnPoliceStationFocus(bool focusOn) { GetGameObject().SetActive(focusOn); }

int PoliceStationManager::policeStationUpgradesCount() const {
  int parts = 0;
  for (const PoliceStationRoom* room : m_policeStationParts)
    parts += static_cast<int>(room->upgradeParts().size());
  return parts + 1;
}

int PoliceStationManager::LevelOrZero() const {
  if (!ApplicationManager::isInitialized()) return 0;
  return ApplicationManager::datas().policeStationLevel();
}

float PoliceStationManager::CameraX() const {
  return m_mainCamera != nullptr ? m_mainCamera->GetTransform().Position().x : 0.0f;
}

void PoliceStationManager::SetCameraX(float x) {
  if (m_mainCamera == nullptr) return;
  engine::Vec3 position = m_mainCamera->GetTransform().Position();
  position.x = x;
  m_mainCamera->GetTransform().SetPosition(position);
}

void PoliceStationManager::FindCamera() {
  // The scene may add the camera's fitter after the station is laid out.
  if (m_mainCamera == nullptr) m_mainCamera = engine::Camera::Main();
  if (m_mainCamera == nullptr) return;
  if (m_mainCameraAnimator == nullptr) {
    m_mainCameraAnimator = m_mainCamera->GetGameObject().GetComponent<engine::Animator>();
  }
  if (m_camera2DResizer == nullptr) {
    m_camera2DResizer = m_mainCamera->GetGameObject().GetComponent<Camera2DResizer>();
  }
}

void PoliceStationManager::Setup() {
  m_shown = true;
  FindCamera();
  if (m_firstSetup) {
    for (PoliceStationRoom* room : m_policeStationParts) {
      if (room->progressBar() != nullptr) m_progressBars.insert(room->progressBar());
    }
    m_firstSetup = false;
  }
  for (ParallaxLayer& layer : m_parallaxLayers) {
    // Drags and pans shift the layers step by step, so each opening starts them again from zero to
    // match the recentred camera.
    if (layer.layer != nullptr) layer.layer->GetTransform().SetLocalPosition({0, 0, 0});
  }
  for (engine::GameObject* object : m_hiddenWhileShown) object->SetActive(false);
  if (m_mainCamera != nullptr) {
    m_cameraPositionBefore = m_mainCamera->GetTransform().Position();
    SetCameraX(GetTransform().Position().x);
  }
  if (m_camera2DResizer != nullptr) {
    // The size must be read before the next line overwrites it, or OutSetup would restore the
    // station's own size.
    m_cameraBaseOrto = m_camera2DResizer->GetOrtographicSize();
    m_camera2DResizer->SetOrtographicSize(kStationViewSize);
  }
  m_upgradeDone = false;
  UpdatePartsDisplay(false);
}

void PoliceStationManager::OutSetup() {
  m_shown = false;
  if (m_camera2DResizer != nullptr) m_camera2DResizer->SetOrtographicSize(m_cameraBaseOrto);
  // The screens behind find the camera where they left it.
  if (m_mainCamera != nullptr) m_mainCamera->GetTransform().SetPosition(m_cameraPositionBefore);
  for (engine::GameObject* object : m_hiddenWhileShown) object->SetActive(true);
}

// With fxAppear nothing is switched on yet: only the pan target is prepared, and UpdatePan calls
// this again with false on arrival. Otherwise the level is spent part by part across the rooms in
// order: level 3 with two rooms of two parts shows both parts of the first and one of the second.
void PoliceStationManager::UpdatePartsDisplay(bool fxAppear) {
  if (fxAppear) {
    UpdatePartsDisplayWithDelay();
    return;
  }
  int remaining = LevelOrZero();
  for (PoliceStationRoom* room : m_policeStationParts) {
    const auto& parts = room->upgradeParts();
    for (std::size_t j = 0; j < parts.size(); ++j) {
      parts[j]->SetActive(remaining > 0);
      if (remaining > 0) room->GemGains(static_cast<int>(j) + 1);
      --remaining;
    }
    // A bubble floats over a built room only, not over an empty lot.
    const bool built = !parts.empty() && parts.front()->ActiveSelf();
    if (SpriteCircleProgressBar* bubble = room->progressBar()) bubble->GetGameObject().SetActive(built);
    UpdateConstructionZone();
  }
  // The loop body never runs without rooms, so the construction marker is updated here instead.
  if (m_policeStationParts.empty()) UpdateConstructionZone();
}

void PoliceStationManager::UpdatePartsDisplayWithDelay() {
  const int level = LevelOrZero();
  int index = 0;
  for (PoliceStationRoom* room : m_policeStationParts) {
    for (engine::GameObject* part : room->upgradeParts()) {
      // Parts are numbered from 1 across all rooms, so the part whose number equals the level is
      // the newest one. The raised level must therefore be stored before the upgrade event fires.
      if (++index == level) m_upgradePosition = part->GetTransform().Position();
    }
  }
  if (std::fabs(CameraX() - m_upgradePosition.x) <= kNearPart) {
    // Starting the timer late leaves just kNearPartSeconds of the pan when the camera is already
    // close to the part.
    m_cameraLerpTimer = m_cameraLerpTime - kNearPartSeconds;
  }
}

void PoliceStationManager::UpdateConstructionZone() {
  const int level = LevelOrZero();
  bool found = false;
  for (ConstructionPart& part : m_constructionParts) {
    // Only the first match in list order is shown: markers at 2, 4 and 6 with level 3 show the one
    // at 4. The list therefore needs ascending levels.
    const bool active = !found && part.constructionPartLevel >= level;
    found = found || active;
    if (part.constructionPartGO != nullptr) part.constructionPartGO->SetActive(active);
  }
}

void PoliceStationManager::OnPoliceStationUpgrade() {
  m_upgradeDone = true;
  // The reset comes before UpdatePartsDisplay, which may move the timer forward for a nearby part.
  m_cameraLerpTimer = 0.0f;
  m_cameraStartXPosition = CameraX();
  UpdatePartsDisplay(true);
}

void PoliceStationManager::Update() {
  // Drags are ignored during a pan, so the two never compete for the camera's x.
  if (m_upgradeDone) {
    UpdatePan();
  } else {
    UpdateDrag();
  }
  UpdateBubbles();
}

void PoliceStationManager::UpdatePan() {
  const float before = CameraX();
  // Linear interpolation by elapsed time: from 10 to 4, halfway through, the offset is 3 and the
  // camera stands at 7.
  const float offset = (m_cameraStartXPosition - m_upgradePosition.x) * m_cameraLerpTimer / m_cameraLerpTime;
  const float next = m_cameraStartXPosition - offset;
  MoveLayers(before - next);
  SetCameraX(next);
  m_cameraLerpTimer += engine::Time::DeltaTime();
  if (m_cameraLerpTimer < m_cameraLerpTime) return;
  m_upgradeDone = false;
  UpdatePartsDisplay(false);
  if (FXManager* fx = FXManager::Instance()) fx->SpawnUnlockSparkFx(m_upgradePosition);
}

void PoliceStationManager::UpdateDrag() {
  const bool moving = m_slideArea != nullptr ? m_slideArea->isMoving() : InputManager::isMoving();
  if (!moving) return;
  Drag(m_slideArea != nullptr ? m_slideArea->delta.x : InputManager::moveDelta().x);
}

void PoliceStationManager::Drag(float d) {
  const float before = CameraX();
  const float origin = GetTransform().Position().x;
  // The camera moves against the finger, within limits relative to the station's own x. std::clamp
  // requires the first limit not to exceed the second.
  const float wanted = std::clamp(before - d, origin + m_cameraLimits[0], origin + m_cameraLimits[1]);
  // The layers follow the camera's own movement: a drag stopped at the end
  // of the street moves them only as far as the camera went, so the sky and
  // the city keep their place behind the rooms however often the finger
  // pushes against the end.
  MoveLayers(before - wanted);
  SetCameraX(wanted);
}

void PoliceStationManager::MoveLayers(float dx) {
  for (ParallaxLayer& layer : m_parallaxLayers) {
    if (layer.layer == nullptr) continue;
    engine::Transform& transform = layer.layer->GetTransform();
    engine::Vec3 position = transform.LocalPosition();
    // dx is the camera's movement negated: a camera going right by 2 gives -2, and a speed of -0.5
    // moves the layer right by 1.
    position.x += dx * layer.parallaxSpeed;
    transform.SetLocalPosition(position);
  }
}

void PoliceStationManager::UpdateBubbles() {
  // Level 0 also stands for an uninitialized ApplicationManager, so this return keeps the calls
  // below from reaching it too early.
  if (LevelOrZero() < 1) return;
  const float progress =
      CycleProgress(ApplicationManager::datas().nextCollectTime(), ApplicationManager::utcTime());
  for (SpriteCircleProgressBar* bar : m_progressBars) bar->SetProgression(progress);
}

}  // namespace Vantor
