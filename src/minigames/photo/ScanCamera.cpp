/*
 * Turns the viewfinder resting on a piece of evidence into a photo. The trigger callbacks keep
 * track of the one current piece, Update runs the focus timer on it, and a full timer announces
 * the piece, plays its taken look and marks it. The current piece is held through a handle, so
 * Update checks it for null before use. ResetForStep clears the touch flag and the timer but
 * leaves the current piece to the triggers.
 */
#include "minigames/photo/ScanCamera.h"

#include "cases/FXManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "input/InputManager.h"
#include "minigames/photo/PhotoEvidence.h"
#include "root/ApplicationManager.h"
#include "root/Haptics.h"
#include "ui/GamePalette.h"
#include "ui/UISounds.h"

namespace Vantor::Scene::MainScene {

namespace {

constexpr engine::Color kIdleFrame = engine::Color::White();
constexpr engine::Color kFocusFrame = GamePalette::kGold;

}  // namespace

void ScanCamera::SetLooks(engine::SpriteRenderer* frame, engine::SpriteRenderer* ring,
                          engine::SpriteRenderer* flash) {
  m_frame = frame;
  m_ring = ring;
  m_flash = flash;
  if (m_ring != nullptr) {
    m_ring->fillMethod = engine::FillMethod::Radial360;
    m_ring->fillAmount = 0.0f;
  }
  if (m_flash != nullptr) m_flash->color = engine::Color::White().WithAlpha(0.0f);
}

void ScanCamera::ResetForStep() {
  m_hasClicked = false;
  m_focusTimer = 0.0f;
  SetScanning(false);
}

void ScanCamera::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.GetGameObject().CompareTag(PhotoEvidence::kTag)) return;
  auto* evidence = other.GetGameObject().GetComponent<PhotoEvidence>();
  if (evidence == nullptr) return;
  PlayHaptic(false);
  // Where two pieces overlap, the newest entered becomes current, so the one before must stop
  // pulsing here: its own exit is ignored later.
  if (PhotoEvidence* previous = m_currentEvidence.Get(); previous != nullptr && previous != evidence)
    previous->SetScanning(false);
  m_currentEvidence = evidence;
  m_isOnEvidence = true;
  // A new piece starts its own focus from zero.
  m_focusTimer = 0.0f;
}

void ScanCamera::OnTriggerExit2D(engine::Collider2D& other) {
  if (!other.GetGameObject().CompareTag(PhotoEvidence::kTag)) return;
  auto* evidence = other.GetGameObject().GetComponent<PhotoEvidence>();
  // Leaving a piece the viewfinder no longer counts as current changes nothing.
  if (evidence != nullptr && evidence != m_currentEvidence.Get()) return;
  if (PhotoEvidence* current = m_currentEvidence.Get()) current->SetScanning(false);
  m_currentEvidence = nullptr;
  m_isOnEvidence = false;
}

void ScanCamera::Update() {
  if (FXManager::IsFading()) return;
  // Stays set once the player has moved, so focusing goes on after the finger lifts, until
  // ResetForStep.
  if (InputManager::isMoving()) m_hasClicked = true;
  PhotoEvidence* evidence = m_currentEvidence.Get();
  if (!m_isOnEvidence || evidence == nullptr || evidence->alreadyTaken || !m_hasClicked) {
    SetScanning(false);
    m_focusTimer = 0.0f;
    return;
  }
  // Resets assign exactly zero, so this marks the start of a focus, not its later frames.
  if (m_focusTimer == 0.0f) PlayHaptic(false);
  SetScanning(true);
  evidence->SetScanning(true);
  m_focusTimer += engine::Time::DeltaTime();
  // With 0.5 seconds to focus, 0.25 seconds on the piece fills half the ring.
  if (m_ring != nullptr) m_ring->fillAmount = std::min(1.0f, m_focusTimer / m_focusTimeLength);
  if (m_focusTimer < m_focusTimeLength) return;
  // Listeners run before alreadyTaken is set below; that flag is what keeps the next frame from
  // starting a second focus on the same piece.
  onEvidenceFound.Invoke(*evidence);
  SetScanning(false);
  Take(*evidence);
  PlayHaptic(true);
  // The shutter.
  Vantor::UI::UISounds::PlayClickSound();
  m_focusTimer = 0.0f;
  evidence->alreadyTaken = true;
}

void ScanCamera::SetScanning(bool scanning) {
  m_scanning = scanning;
  if (m_frame != nullptr) m_frame->color = scanning ? kFocusFrame : kIdleFrame;
  if (!scanning && m_ring != nullptr) m_ring->fillAmount = 0.0f;
}

void ScanCamera::Take(PhotoEvidence& evidence) {
  evidence.Take();
  // The shutter: a white flash over the frame and a small kick of the viewfinder.
  if (m_flash != nullptr) {
    m_flashTween.Kill();
    m_flash->color = engine::Color::White().WithAlpha(0.9f);
    m_flashTween = engine::Tween::Fade(*m_flash, 0.0f, 0.35f);
  }
  m_punch.Kill();
  // A punch killed midway may leave the scale off, so it returns to one before the next kick.
  GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
  m_punch = engine::Tween::PunchScale(GetTransform(), {0.15f, 0.15f, 0.0f}, 0.3f, 1, 0.5f);
}

void ScanCamera::PlayHaptic(bool heavy) const {
  if (const Haptics* haptics = ApplicationManager::haptics())
    haptics->Play(heavy ? platform::HapticImpact::Heavy : platform::HapticImpact::Light);
}

void ScanCamera::OnDestroy() {
  // Both tweens act on objects that may go away with the viewfinder, so neither may outlive it.
  m_flashTween.Kill();
  m_punch.Kill();
}

}  // namespace Vantor::Scene::MainScene
