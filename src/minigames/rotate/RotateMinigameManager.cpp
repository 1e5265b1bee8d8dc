/*
 * Runs the step in which the player turns an object by dragging until the trace on it faces the
 * camera. Init() takes the settings and builds a scene with its own camera, and UpdateManager()
 * then applies the drag and tests the view in each frame. A passed test starts the Timer()
 * routine, which a blocked view cancels until it sets m_Founded; from then on the frame update
 * does nothing and the routine plays the ending up to the win. The panel in attachedUI shows the
 * texts and also supplies the asset manager, so without it the scene has no pictures or sound.
 */
#include "minigames/rotate/RotateMinigameManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "cases/FXManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "input/InputManager.h"
#include "minigames/rotate/RotateMinigamePanel.h"
#include "minigames/rotate/RotateSettings.h"
#include "root/ApplicationManager.h"
#include "root/Haptics.h"
#include "ui/UISounds.h"
#include "ui/ViewBuilder.h"

namespace Vantor {

namespace {

using engine::Quat;
using engine::Vec3;

constexpr const char* kHand = "sprites/snapface/hand.svg";
constexpr const char* kFoundSound = "audio/detector_beep.wav";
// The hand picture is 160 pixels wide, the pool pictures 256.
constexpr float kHandDeclaredWidth = 160.0f;
constexpr float kTraceDeclaredWidth = 256.0f;
constexpr float kHandWidth = 0.75f;

// The trace sits this far off its face, so the face never covers it.
constexpr float kTraceLift = 0.015f;
// The trace draws after the object it lies on; the hand over both.
constexpr int kObjectOrder = 0;
constexpr int kTraceOrder = 1;
constexpr int kHandOrder = 5;
// A room-lit evidence table in the colours of the case file.
constexpr engine::Color kBackdropColor = engine::Color::FromRgba8(0x3d, 0x41, 0x60);
constexpr float kRayLength = 100.0f;

// A rotation whose forward (+z) looks along `forward`, its up as near `up` as it can.
Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = glm::normalize(forward);
  // When forward and up are within about 2.6 degrees of one line, their cross product is close to
  // zero and normalizing it would give a meaningless axis, so +z stands in as up. A spot never
  // needs this, its up being square to its normal; a camera looking straight up or down would.
  if (std::fabs(glm::dot(forward, glm::normalize(up))) > 0.999f) up = {0.0f, 0.0f, 1.0f};
  // The order of the factors fixes the handedness: forward +z with up +y gives right +x, and the
  // matrix is then the identity.
  const Vec3 right = glm::normalize(glm::cross(up, forward));
  const Vec3 trueUp = glm::cross(forward, right);
  return glm::quat_cast(glm::mat3(right, trueUp, forward));
}

}  // namespace

// Gives an empty string for a value outside the enum, which Init() turns into an empty objective
// instead of looking up a term.
const char* RotateMinigameManager::ObjectiveTerm(EvidenceType type) {
  switch (type) {
    case EvidenceType::Fingerprint:
      return "rotate_find_fingerprint";
    case EvidenceType::DNA:
      return "rotate_find_dna";
  }
  return "";
}

UI::UIViewType RotateMinigameManager::GetSubmenuType() const {
  return UI::UIViewType::Of<Scene::MainScene::UI::RotateMinigamePanel>();
}

bool RotateMinigameManager::TutoVisible() const { return m_Tuto != nullptr && m_Tuto->ActiveSelf(); }

// BuildTrace() points the picture's forward into the object, so the visible side looks the
// opposite way.
Vec3 RotateMinigameManager::TraceFacing() const { return -m_Fingerprint->GetTransform().Forward(); }

// ---------------------------------------------------------------- start

void RotateMinigameManager::Start() {
  if (!m_tutoHidden && m_Tuto != nullptr) m_Tuto->SetActive(true);
}

// Can run again on the same manager: the scene is rebuilt and the found state cleared, but
// m_tutoHidden is kept, so a player who has already dragged does not get the hand and hint again.
void RotateMinigameManager::Init(int stepIndex) {
  AMinigameManager::Init(stepIndex);
  // Without a step the defaults stay: a fingerprint as evidence and a scene with neither model nor
  // picture.
  const RotateSettings* settings = Step() != nullptr ? &Step()->SettingsAs<RotateSettings>() : nullptr;
  if (settings != nullptr) {
    m_evidenceType = settings->evidenceType == RotateSettings::Evidence::DNA ? EvidenceType::DNA
                                                                             : EvidenceType::Fingerprint;
    m_tracePicture = settings->trace;
  }
  // A routine still running works on the camera and trace of the old scene, so it has to end
  // before BuildScene() destroys them.
  StopTimer();
  m_Founded = false;
  BuildScene(settings);
  const char* term = ObjectiveTerm(m_evidenceType);
  m_objective = *term != '\0' ? UI::ViewBuilder::Term(term, "") : std::string();
  if (attachedUI != nullptr) {
    attachedUI->Init(m_objective);
    attachedUI->SetHintVisible(!m_tutoHidden);
  } else {
    engine::Log::Error("RotateMinigameManager - no rotate panel to show the step on");
  }
}

void RotateMinigameManager::OnDestroy() {
  // The hand's tween loops without end and moves an object of this scene, so it must not outlive
  // the manager.
  m_tutoTween.Kill();
  AMinigameManager::OnDestroy();
}

// ---------------------------------------------------------------- the scene

engine::GameObject& RotateMinigameManager::Create(const char* name, engine::GameObject& parent) {
  engine::GameObject& object = engine::GameObject::Create(name, &parent.GetTransform());
  // The step's camera draws this layer alone; an object made without it would not appear in its
  // view.
  object.SetLayer(kLayer);
  return object;
}

void RotateMinigameManager::BuildScene(const RotateSettings* settings) {
  // The member pointers into the old scene are all assigned again below, whichever branch is
  // taken.
  if (m_scene != nullptr) engine::Object::Destroy(*m_scene);
  m_scene = &Create("RotateScene", GetGameObject());
  const Vec3 place = Step() != nullptr ? Step()->position : Vec3{0.0f};
  m_scene->GetTransform().SetPosition(place);

  // The step's own camera, over the main one while the step is shown: a
  // perspective view of the object, with the collider the trace must face.
  m_cameraObject = &Create("RotateCamera", *m_scene);
  // The camera sits on the -z side and looks along +z at the pivot in the scene's origin.
  m_cameraObject->GetTransform().SetLocalPosition({0.0f, 0.0f, -kCameraDistance});
  m_stepCamera = &m_cameraObject->AddComponent<engine::Camera>();
  m_stepCamera->orthographic = false;
  m_stepCamera->fieldOfView = kFieldOfView;
  m_stepCamera->depth = 1.0f;
  m_stepCamera->backgroundColor = kBackdropColor;
  m_stepCamera->cullingMask = 1u << kLayer;
  // The main camera leaves the object to the step's camera rather than drawing it flat underneath.
  if (engine::Camera* main = engine::Camera::Main(); main != nullptr && main != m_stepCamera)
    main->cullingMask &= ~(1u << kLayer);
  // The sphere is the target of the facing test in TestVisibility(). It ends 4.3 units from the
  // pivot (8 - 3.7), while a spot lies at most 1.5 from it, so a trace is always outside the
  // sphere and its ray can enter it.
  m_Camera = &m_cameraObject->AddComponent<engine::SphereCollider>();
  m_Camera->SetRadius(kCameraColliderRadius);
  m_foundSound = &m_cameraObject->AddComponent<engine::AudioSource>();
  m_foundSound->SetVolume(0.4f);
  if (engine::AssetManager* assets = Assets()) m_foundSound->SetClip(assets->Resolve(kFoundSound));

  m_Pivot = &Create("Pivot", *m_scene);
  m_Pivot->GetTransform().SetLocalEulerAngles(m_resetPosition);
  // This must stay the pivot's first child, since Turn() fetches it with GetChild(0).
  m_object = &Create("Object", *m_Pivot);
  m_objectRenderer = &m_object->AddComponent<engine::MeshRenderer>();
  m_objectRenderer->sortingOrder = kObjectOrder;
  if (settings != nullptr) {
    m_objectRenderer->mesh = settings->object->model;
    // The boxes are children of the object and turn with it, so the line of sight is tested
    // against its current orientation.
    for (const RotateObject::Blocker& box : settings->object->blockers) {
      auto& blocker = Create("Blocker", *m_object).AddComponent<engine::BoxCollider>();
      blocker.SetCenter(box.center);
      blocker.SetSize(box.size);
    }
    // The start rotation goes on the object and not on the pivot, which has to be at rest between
    // turns.
    m_object->GetTransform().SetLocalEulerAngles(settings->startRotation);
    BuildTrace(*settings);
  } else {
    // With no settings an empty trace still exists, because TestVisibility() and the accessors
    // dereference these pointers unchecked.
    m_Fingerprint = &Create("Fingerprint", *m_object);
    m_traceRenderer = &m_Fingerprint->AddComponent<engine::SpriteRenderer>();
  }
  BuildTuto();
}

void RotateMinigameManager::BuildTrace(const RotateSettings& settings) {
  const RotateObject::Spot& spot = settings.Spot();
  m_Fingerprint = &Create("Fingerprint", *m_object);
  engine::Transform& trace = m_Fingerprint->GetTransform();
  // The picture faces along the spot's normal: its forward points into the object.
  trace.SetLocalPosition(spot.position + spot.normal * kTraceLift);
  // For a spot with normal (0, 0, -1) the forward is +z, the camera's own direction, so the
  // picture is seen squarely when the object is unturned.
  trace.SetLocalRotation(LookRotation(-spot.normal, spot.up));
  m_traceRenderer = &m_Fingerprint->AddComponent<engine::SpriteRenderer>();
  m_traceRenderer->sortingOrder = kTraceOrder;
  m_traceRenderer->twoSided = false;
  m_traceRenderer->sprite = LoadPicture(settings.trace, spot.size);
}

void RotateMinigameManager::BuildTuto() {
  // On a second Init() the old tween still refers to the hand of the previous scene.
  m_tutoTween.Kill();
  // A hand before the object, sweeping sideways: drag to turn.
  m_Tuto = &Create("Tuto", *m_scene);
  engine::Transform& hand = m_Tuto->GetTransform();
  // At z = -2.5 the hand is between the camera at -8 and the model, which reaches no nearer than
  // -1.5.
  const Vec3 from{-0.6f, -0.7f, -2.5f};
  hand.SetLocalPosition(from);
  auto& picture = m_Tuto->AddComponent<engine::SpriteRenderer>();
  picture.sortingOrder = kHandOrder;
  picture.sprite = LoadPicture(kHand, kHandWidth);
  m_Tuto->SetActive(!m_tutoHidden);
  // Leaves before the endless tween is started for a hand nobody sees.
  if (m_tutoHidden) return;
  m_tutoTween = engine::Tween::LocalMove(hand, {0.6f, from.y, from.z}, 0.8f)
                    .SetEase(engine::Ease::InOutSine)
                    .SetLoops(-1, engine::LoopType::Yoyo);
  m_tutoTween.SetTarget(*this);
}

// Called on the first turn. The flag is what keeps Start() and a later Init() from showing the
// hand again.
void RotateMinigameManager::HideTuto() {
  m_tutoHidden = true;
  m_tutoTween.Kill();
  if (m_Tuto != nullptr) m_Tuto->SetActive(false);
  if (attachedUI != nullptr) attachedUI->SetHintVisible(false);
}

// ---------------------------------------------------------------- each frame

void RotateMinigameManager::UpdateManager() {
  // Once the trace is found the object must hold still, as the camera is turning to the place
  // where the trace is; input is ignored during a fade too.
  if (m_Founded || m_Pivot == nullptr || FXManager::IsFading()) return;
  const bool moving = InputManager::isMoving();
  if (moving) {
    if (!m_wasMoving) {
      // The object is in hand: a click and a tap to say so.
      UI::UISounds::PlayClickSound();
      PlayHaptic(false);
    }
    Turn();
  }
  // Remembering the last frame limits the click and tap to the first frame of a drag. The view
  // test comes after the turn, so it sees this frame's orientation, and it runs without a drag
  // too, so a trace left in view still counts.
  m_wasMoving = moving;
  TestVisibility();
}

void RotateMinigameManager::Turn() {
  if (!m_tutoHidden) HideTuto();
  const engine::Vec2 delta = InputManager::moveDelta();
  // A vertical drag turns about x and a horizontal one about y. With the default multiplier, a
  // move of 0.2 units to the right gives -9 degrees about y.
  m_newRotation = {delta.y * m_speedMultiplier, -delta.x * m_speedMultiplier, 0.0f};
  engine::Transform& pivot = m_Pivot->GetTransform();
  engine::Transform& child = pivot.GetChild(0);
  pivot.SetLocalEulerAngles(m_newRotation);
  // The world rotation has to be read while the pivot is turned; after the reset on the next line
  // this frame's turn would be lost.
  const Quat turned = child.Rotation();
  pivot.SetLocalEulerAngles(m_resetPosition);
  child.SetRotation(turned);

  // A light tick every few degrees turned, like a dial under the thumb.
  m_turnSinceTick += std::fabs(m_newRotation.x) + std::fabs(m_newRotation.y);
  if (m_turnSinceTick >= kDegreesPerTick) {
    m_turnSinceTick = 0.0f;
    PlayHaptic(false);
  }
}

void RotateMinigameManager::TestVisibility() {
  const Vec3 eye = m_Camera->GetTransform().Position();
  const Vec3 trace = m_Fingerprint->GetTransform().Position();
  engine::RaycastHit hit;
  // The line starts at the centre of the camera's own sphere, so the test relies on a collider
  // that contains the start not being reported as a hit. At the other end, the trace's small lift
  // keeps its point off the surface it lies on.
  if (engine::Physics::Linecast(eye, trace, hit)) {
    // Something stands between the camera and the trace.
    StopTimer();
    return;
  }
  if (!engine::Physics::Raycast(trace, TraceFacing(), kRayLength, hit)) return;
  // The first thing hit along the picture's facing must be the camera's sphere. m_InTimer keeps a
  // countdown under way from being started again in the following frames.
  if (hit.collider == m_Camera && !m_InTimer) {
    ++m_timerStarts;
    m_timer = StartRoutine(Timer());
  }
}

void RotateMinigameManager::StopTimer() {
  if (m_timer.IsRunning()) m_timer.Stop();
  // A stopped routine runs no further code and Timer() never clears this flag itself, so it is
  // cleared here; otherwise no new countdown could start.
  m_InTimer = false;
}

// ---------------------------------------------------------------- found

engine::Routine RotateMinigameManager::Timer() {
  m_InTimer = true;
  co_await engine::WaitForSeconds(kConfirmSeconds);
  // From here UpdateManager() returns early, so TestVisibility() can no longer stop this routine.
  m_Founded = true;
  if (m_traceRenderer != nullptr) {
    engine::Transform& trace = m_Fingerprint->GetTransform();
    engine::Tween::Scale(trace, trace.LocalScale() * kPulseScale, kPulseSeconds)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
    engine::Tween::Color(*m_traceRenderer, kFoundTint, kPulseSeconds)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
  }
  // The clip was set only if there was an asset manager, hence the second condition.
  if (m_foundSound != nullptr && Assets() != nullptr) m_foundSound->Play();
  PlayHaptic(true);
  if (attachedUI != nullptr) attachedUI->ShowFound();
  co_await engine::WaitForSeconds(kBeforeLookSeconds);
  co_await LookAtTrace();
  // The 3 seconds count from the start of the look, so the second spent on it is taken off and 2
  // remain.
  co_await engine::WaitForSeconds(kWinAfterLookSeconds - kLookSeconds);
  Finish(true, 0.0f);
}

engine::Routine RotateMinigameManager::LookAtTrace() {
  // The camera turns to the trace and zooms in on it, both from the same start.
  engine::Transform& eye = m_cameraObject->GetTransform();
  const Quat from = eye.Rotation();
  // The direction is taken from the camera to the trace in world space. It can be fixed once,
  // since neither of them changes position during the look.
  const Quat to = LookRotation(m_Fingerprint->GetTransform().Position() - eye.Position(), {0.0f, 1.0f, 0.0f});
  const float fromView = m_stepCamera->fieldOfView;
  float elapsed = 0.0f;
  while (elapsed < kLookSeconds) {
    co_await engine::NextFrame();
    elapsed += engine::Time::DeltaTime();
    // The cap at 1 makes the last frame land exactly on the target even when it overshoots the
    // time. Halfway, p is 0.5 and the view is 25 degrees, between 40 and 10.
    const float p = engine::Easing::Evaluate(engine::Ease::InOutSine, std::min(elapsed / kLookSeconds, 1.0f));
    eye.SetRotation(glm::slerp(from, to, p));
    m_stepCamera->fieldOfView = fromView + (kZoomFieldOfView - fromView) * p;
  }
}

void RotateMinigameManager::PlayHaptic(bool heavy) const {
  // Does nothing when the application has no haptics.
  if (const Haptics* haptics = ApplicationManager::haptics())
    haptics->Play(heavy ? platform::HapticImpact::Heavy : platform::HapticImpact::Light);
}

// ---------------------------------------------------------------- pictures

engine::AssetManager* RotateMinigameManager::Assets() const {
  return attachedUI != nullptr ? attachedUI->Assets() : nullptr;
}

// Never fails the step: with no asset manager or a picture that cannot be loaded, the caller gets
// a sprite that carries just the path as its name. The trace can still be found then, since the
// view test uses its transform and not its picture.
engine::Sprite RotateMinigameManager::LoadPicture(const std::string& path, float unitsWide) const {
  engine::Sprite sprite;
  sprite.name = path;
  engine::AssetManager* assets = Assets();
  if (assets == nullptr) return sprite;
  const float declared = path == kHand ? kHandDeclaredWidth : kTraceDeclaredWidth;
  try {
    engine::SpriteSettings settings;
    // Sharp when the camera zooms in on it at the end: a third of the screen's width.
    settings.width = std::max(16, static_cast<int>(engine::Camera::ScreenSize().x * 0.6f));
    // The scale comes from the declared width and not from the pixel width chosen above: a trace
    // 0.8 units wide gives 256 / 0.8 = 320 pixels per unit.
    settings.pixelsPerUnit = declared / unitsWide;
    sprite = assets->LoadSprite(path, settings);
    // The loaded sprite replaced the whole value, including the name set at the top.
    sprite.name = path;
  } catch (const std::exception& error) {
    engine::Log::Warning("RotateMinigameManager - " + path + " is not shown: " + error.what());
  }
  return sprite;
}

}  // namespace Vantor
