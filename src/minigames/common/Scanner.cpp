/*
 * Runs a scan as a small state machine: the trigger callbacks switch loading on and off, Update
 * turns loading time into progress, and Complete ends the scan for good. The display parts,
 * animator and sounds are held through handles and tested at each use, so the scan still runs when
 * some are absent. They should be set before Start, which takes the length of a full scan from the
 * ring.
 */
#include "minigames/common/Scanner.h"

#include <cmath>

#include "cases/FXManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "root/ApplicationManager.h"
#include "root/Haptics.h"

namespace Vantor::Scene::MainScene {

std::string Scanner::PercentText(float progress, float max) {
  // A maximum of zero or less shows 0% rather than dividing by it; 0.2 out of 0.5 shows 40%.
  const float ratio = max > 0.0f ? progress / max : 0.0f;
  // nearbyint rounds in the current mode, to nearest with halves to even.
  return std::to_string(static_cast<long>(std::nearbyint(ratio * 100.0f))) + "%";
}

void Scanner::SetDisplay(engine::ui::RectTransform* progressionGO, engine::ui::CanvasGroup* progressionCG,
                         engine::ui::Image* progressionImage, engine::ui::Text* progressionText) {
  m_progressionGO = progressionGO;
  m_progressionCG = progressionCG;
  m_progressionImage = progressionImage;
  m_progressionText = progressionText;
}

void Scanner::SetAnimator(engine::Animator* animator) { m_animator = animator; }

void Scanner::SetSounds(engine::AudioSource* loading, engine::AudioSource* found) {
  m_loadingSound = loading;
  m_foundSound = found;
}

void Scanner::Start() {
  m_fade.Kill();
  if (engine::ui::CanvasGroup* group = m_progressionCG.Get()) group->SetAlpha(0.0f);
  if (engine::ui::Image* ring = m_progressionImage.Get()) {
    // The authored fill has to be read before the ring is emptied on the next line. Without a ring
    // the maximum keeps its default of 1.
    m_maxProgression = ring->FillAmount();
    ring->SetFillAmount(0.0f);
  }
  if (engine::ui::Text* text = m_progressionText.Get()) text->SetText("0%");
  FollowWithDisplay();
}

void Scanner::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.GetGameObject().CompareTag(kEvidenceTag)) return;
  Haptic(false);
  FadeDisplay(true);
  m_isLoadingEvidence = true;
  m_idleTime = 0.0f;
  // The hum stays silent over evidence once the scan is finished.
  if (engine::AudioSource* hum = m_loadingSound.Get(); hum != nullptr && !m_scanFinished) hum->Play();
}

void Scanner::OnTriggerExit2D(engine::Collider2D& other) {
  if (!other.GetGameObject().CompareTag(kEvidenceTag)) return;
  // No partial credit: the next pass starts from nothing.
  m_progression = 0.0f;
  FadeDisplay(false);
  m_isLoadingEvidence = false;
  if (engine::AudioSource* hum = m_loadingSound.Get()) hum->Stop();
}

void Scanner::Update() {
  if (FXManager::IsFading() || m_scanFinished) return;
  if (!m_isLoadingEvidence) {
    // Idle time grows only off the evidence and stands still during a screen fade; touching
    // evidence sets it back to zero.
    m_idleTime += engine::Time::DeltaTime();
    return;
  }
  if (m_progression >= m_maxProgression) return;
  // Progress is in units of ring fill, so the time needed depends on the ring's maximum: at 0.4 a
  // second, a maximum of 1 takes 2.5 seconds and one of 0.5 takes 1.25.
  m_progression += engine::Time::DeltaTime() * m_fillSpeed;
  // Complete clamps the progress before it is shown, so the last figure is 100% even when the
  // frame overshot.
  if (m_progression >= m_maxProgression) Complete();
  ShowProgress();
}

void Scanner::Complete() {
  Haptic(true);
  FadeDisplay(false);
  m_progression = m_maxProgression;
  if (engine::AudioSource* hum = m_loadingSound.Get()) hum->Stop();
  if (engine::AudioSource* chime = m_foundSound.Get()) chime->Play();
  // Listeners run before m_scanFinished is set, so ScanFinished() still answers false inside them.
  onEvidenceFound.Invoke();
  if (engine::Animator* animator = m_animator.Get()) animator->SetTrigger(kHideTrigger);
  m_scanFinished = true;
}

void Scanner::ShowProgress() {
  if (engine::ui::Image* ring = m_progressionImage.Get()) ring->SetFillAmount(m_progression);
  if (engine::ui::Text* text = m_progressionText.Get())
    text->SetText(PercentText(m_progression, m_maxProgression));
}

void Scanner::FadeDisplay(bool visible) {
  // The running fade is dropped first, or two tweens would pull the alpha in different directions
  // when the lens quickly enters and leaves.
  m_fade.Kill();
  engine::ui::CanvasGroup* group = m_progressionCG.Get();
  if (group == nullptr) return;
  m_fade = engine::Tween::Fade(*group, visible ? 1.0f : 0.0f, kDisplayFadeSeconds);
}

// Placed after the frame's updates, so the display doesn't trail a scanner moved in them.
void Scanner::LateUpdate() { FollowWithDisplay(); }

void Scanner::FollowWithDisplay() {
  // The display sits on the screen's canvas, over the lens wherever it goes.
  engine::ui::RectTransform* display = m_progressionGO.Get();
  const engine::Camera* camera = engine::Camera::Main();
  if (display == nullptr || camera == nullptr) return;
  engine::ui::Canvas* canvas = display->GetCanvas();
  if (canvas == nullptr) return;
  const engine::Vec3 screen = camera->WorldToScreenPoint(GetTransform().Position() + m_displayOffset);
  // Both anchors sit in the bottom-left corner, so the anchored position is measured from there.
  display->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  display->SetAnchoredPosition(canvas->RootCanvas().ScreenToCanvas({screen.x, screen.y}));
}

void Scanner::Haptic(bool medium) const {
  if (const Haptics* haptics = ApplicationManager::haptics())
    haptics->Play(medium ? platform::HapticImpact::Medium : platform::HapticImpact::Light);
}

// The fade works on the display, a separate object, so it has to be stopped when the scanner goes.
void Scanner::OnDestroy() { m_fade.Kill(); }

}  // namespace Vantor::Scene::MainScene
