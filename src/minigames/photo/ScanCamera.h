#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "util/Event.h"

namespace engine {
class SpriteRenderer;
}

namespace Vantor {
class PhotoEvidence;
}

namespace Vantor::Scene::MainScene {

// The viewfinder of the photo step. Its trigger area tells it which piece of
// evidence it covers; resting on a piece for m_focusTimeLength seconds takes
// the photo. Focusing needs no finger on the screen, only a first touch: a
// viewfinder that happens to start on a piece waits for the player.
class ScanCamera : public engine::Component {
 public:
  static constexpr float kDefaultFocusTime = 0.5f;
  // The snapshot camera leaves the viewfinder out of the photos.
  static constexpr int kLayer = 8;

  // A photo was taken of this piece.
  inline static Utils::Event<PhotoEvidence&> onEvidenceFound;

  void SetFocusTimeLength(float seconds) { m_focusTimeLength = seconds; }
  float FocusTimeLength() const { return m_focusTimeLength; }
  // The frame, the focus ring (a radial fill) and the flash of a photo.
  void SetLooks(engine::SpriteRenderer* frame, engine::SpriteRenderer* ring, engine::SpriteRenderer* flash);

  // A new step: the player must touch again before anything focuses.
  void ResetForStep();

  bool HasClicked() const { return m_hasClicked; }
  bool IsOnEvidence() const { return m_isOnEvidence; }
  PhotoEvidence* CurrentEvidence() const { return m_currentEvidence.Get(); }
  float FocusTimer() const { return m_focusTimer; }
  bool IsScanning() const { return m_scanning; }

 protected:
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
  void OnDestroy() override;

 private:
  void SetScanning(bool scanning);
  void Take(PhotoEvidence& evidence);
  void PlayHaptic(bool heavy) const;

  float m_focusTimeLength = kDefaultFocusTime;
  bool m_hasClicked = false;
  bool m_isOnEvidence = false;
  engine::Handle<PhotoEvidence> m_currentEvidence;
  float m_focusTimer = 0.0f;
  bool m_scanning = false;
  engine::SpriteRenderer* m_frame = nullptr;
  engine::SpriteRenderer* m_ring = nullptr;
  engine::SpriteRenderer* m_flash = nullptr;
  engine::TweenHandle m_flashTween;
  engine::TweenHandle m_punch;
};

}  // namespace Vantor::Scene::MainScene
