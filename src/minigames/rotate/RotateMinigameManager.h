#pragma once

#include <cstdint>
#include <string>

#include "cases/AMinigameManager.h"
#include "engine/core/Math.h"
#include "engine/core/RoutineHandle.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class AssetManager;
class AudioSource;
class Camera;
class GameObject;
class MeshRenderer;
class SphereCollider;
class SpriteRenderer;
}  // namespace engine

namespace Vantor {

namespace Scene::MainScene::UI {
class RotateMinigamePanel;
}

class RotateSettings;

// The object in the hand: a low-poly object (a bottle, a phone, a box, a mug)
// floats before a perspective camera with a print or a DNA trace somewhere on
// its surface. Dragging turns it; once the trace has been in clear view and
// facing the camera for 0.2 second it is found: it pulses green, the camera
// turns to it and zooms in, and the win follows 3.2 seconds later. It cannot
// be lost.
//
// The object turns through a pivot at rest: each frame the pivot takes the
// frame's turn, the object's world orientation is read, the pivot goes back to
// rest and the object keeps that orientation, so turns add up about the
// screen's axes whatever way the object faces.
class RotateMinigameManager : public AMinigameManager {
 public:
  enum class EvidenceType : std::int32_t { Fingerprint = 0, DNA = 1 };

  // Degrees of turn per world unit dragged.
  static constexpr float kSpeedMultiplier = 45.0f;
  // The trace must stay in view and facing the camera this long to count.
  static constexpr float kConfirmSeconds = 0.2f;
  static constexpr float kPulseSeconds = 0.4f;
  static constexpr float kPulseScale = 1.4f;
  static constexpr float kBeforeLookSeconds = 0.2f;
  static constexpr float kLookSeconds = 1.0f;
  static constexpr float kZoomFieldOfView = 10.0f;
  static constexpr float kWinAfterLookSeconds = 3.0f;
  static constexpr engine::Color kFoundTint{0.0f, 0.98f, 0.0f, 1.0f};

  // The camera stands this far before the object and sees this much of it.
  static constexpr float kCameraDistance = 8.0f;
  static constexpr float kFieldOfView = 40.0f;
  // How far off the camera's centre a trace may look and still face it:
  // about 25 degrees at the camera's distance. Played by hand, 17 degrees left
  // a trace that plainly faced the player on a mug's facet uncounted.
  static constexpr float kCameraColliderRadius = 3.7f;
  // The step's own camera draws only this layer, over the main camera.
  static constexpr int kLayer = 9;
  // Feedback while turning: one light pulse per this many degrees.
  static constexpr float kDegreesPerTick = 15.0f;

  // Set when the main scene registers the panel.
  inline static Scene::MainScene::UI::RotateMinigamePanel* attachedUI = nullptr;

  static const char* ObjectiveTerm(EvidenceType type);

  UI::UIViewType GetSubmenuType() const override;
  std::string GetMinigameType() const override { return "Rotate"; }
  void Init(int stepIndex) override;
  void UpdateManager() override;

  // Scene events may report the trace as collected: a win at once.
  void OnClueCollected() { Finish(true, 0.0f); }

  // ---- what the screen, the built-in player and the tests read ----
  EvidenceType Type() const { return m_evidenceType; }
  const std::string& Objective() const { return m_objective; }
  bool Founded() const { return m_Founded; }
  bool InTimer() const { return m_InTimer; }
  bool TutoVisible() const;
  // How many times the found sequence has started (a cancelled one counts).
  int TimerStarts() const { return m_timerStarts; }
  engine::GameObject& Pivot() const { return *m_Pivot; }
  engine::GameObject& Object() const { return *m_object; }
  engine::GameObject& Fingerprint() const { return *m_Fingerprint; }
  engine::SpriteRenderer& TraceRenderer() const { return *m_traceRenderer; }
  engine::MeshRenderer& ObjectRenderer() const { return *m_objectRenderer; }
  engine::Camera& StepCamera() const { return *m_stepCamera; }
  engine::GameObject& Tuto() const { return *m_Tuto; }
  // The side the trace's picture faces, in world space.
  engine::Vec3 TraceFacing() const;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void BuildScene(const RotateSettings* settings);
  engine::GameObject& Create(const char* name, engine::GameObject& parent);
  void BuildTrace(const RotateSettings& settings);
  void BuildTuto();
  void HideTuto();
  void Turn();
  void TestVisibility();
  void StopTimer();
  void PlayHaptic(bool heavy) const;
  engine::Routine Timer();
  engine::Routine LookAtTrace();
  engine::Sprite LoadPicture(const std::string& path, float unitsWide) const;
  engine::AssetManager* Assets() const;

  EvidenceType m_evidenceType = EvidenceType::Fingerprint;
  std::string m_objective;
  std::string m_tracePicture;

  engine::GameObject* m_scene = nullptr;
  engine::GameObject* m_Pivot = nullptr;
  engine::GameObject* m_object = nullptr;
  engine::GameObject* m_Fingerprint = nullptr;
  engine::GameObject* m_Tuto = nullptr;
  engine::GameObject* m_cameraObject = nullptr;
  engine::Camera* m_stepCamera = nullptr;
  engine::SphereCollider* m_Camera = nullptr;
  engine::SpriteRenderer* m_traceRenderer = nullptr;
  engine::MeshRenderer* m_objectRenderer = nullptr;
  engine::AudioSource* m_foundSound = nullptr;

  engine::Vec3 m_newRotation{0.0f};
  float m_speedMultiplier = kSpeedMultiplier;
  engine::Vec3 m_resetPosition{0.0f};
  bool m_Founded = false;
  bool m_InTimer = false;
  bool m_tutoHidden = false;
  bool m_wasMoving = false;
  float m_turnSinceTick = 0.0f;
  int m_timerStarts = 0;
  engine::RoutineHandle m_timer;
  engine::TweenHandle m_tutoTween;
};

}  // namespace Vantor
