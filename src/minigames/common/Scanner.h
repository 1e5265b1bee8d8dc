#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"
#include "util/Event.h"

namespace engine {
class Animator;
class AudioSource;
namespace ui {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace Vantor::Scene::MainScene {

// The hand scanner that follows the finger. Its 2D trigger area tells it when
// it rests over a collider tagged "Evidences"; while it does, its progress
// ring fills at m_fillSpeed a second, with the percentage in its middle.
// Leaving the evidence loses all progress. When the ring is full the scan is
// done: onEvidenceFound, the progress display fades out and the scanner plays
// "Hide". Nothing moves on while a screen fade runs.
class Scanner : public engine::Component {
 public:
  static constexpr const char* kEvidenceTag = "Evidences";
  static constexpr const char* kHideTrigger = "Hide";
  static constexpr float kDefaultFillSpeed = 0.4f;
  static constexpr float kDisplayFadeSeconds = 0.5f;

  // A scan completed.
  inline static Utils::Event<> onEvidenceFound;

  // The percentage shown for `progress` out of `max`: the nearest whole
  // number, halves to even, then "%".
  static std::string PercentText(float progress, float max);

  // The progress display on the screen's canvas: the object placed over the
  // scanner every frame, its fader, the ring (its authored fill amount is the
  // full scan) and the figure.
  void SetDisplay(engine::ui::RectTransform* progressionGO, engine::ui::CanvasGroup* progressionCG,
                  engine::ui::Image* progressionImage, engine::ui::Text* progressionText);
  // Where the display rides, from the scanner's centre, world units.
  void SetDisplayOffset(engine::Vec3 offset) { m_displayOffset = offset; }
  void SetAnimator(engine::Animator* animator);
  // The hum while loading and the chime when found (either may be null).
  void SetSounds(engine::AudioSource* loading, engine::AudioSource* found);
  void SetFillSpeed(float perSecond) { m_fillSpeed = perSecond; }
  float FillSpeed() const { return m_fillSpeed; }

  bool IsLoadingEvidence() const { return m_isLoadingEvidence; }
  bool ScanFinished() const { return m_scanFinished; }
  float Progression() const { return m_progression; }
  float MaxProgression() const { return m_maxProgression; }
  // Seconds since the scanner last touched any evidence (or since it started).
  float IdleTime() const { return m_idleTime; }

 protected:
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
  void OnDestroy() override;

 private:
  void FadeDisplay(bool visible);
  void ShowProgress();
  void Complete();
  void FollowWithDisplay();
  void Haptic(bool medium) const;

  float m_fillSpeed = kDefaultFillSpeed;
  engine::Handle<engine::ui::RectTransform> m_progressionGO;
  engine::Handle<engine::ui::CanvasGroup> m_progressionCG;
  engine::Handle<engine::ui::Image> m_progressionImage;
  engine::Handle<engine::ui::Text> m_progressionText;
  engine::Handle<engine::Animator> m_animator;
  engine::Handle<engine::AudioSource> m_loadingSound;
  engine::Handle<engine::AudioSource> m_foundSound;
  engine::TweenHandle m_fade;
  bool m_isLoadingEvidence = false;
  bool m_scanFinished = false;
  float m_maxProgression = 1.0f;
  float m_progression = 0.0f;
  float m_idleTime = 0.0f;
  engine::Vec3 m_displayOffset{0.0f, 0.0f, 0.0f};
};

}  // namespace Vantor::Scene::MainScene
