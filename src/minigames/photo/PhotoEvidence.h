#pragma once

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class SpriteRenderer;
}

namespace Vantor {

// One piece of evidence in a photo scene: the picture, the snapshot it fills
// (`index`) and its two looks, focused under the viewfinder and photographed.
// Its object carries a trigger collider tagged "Evidences".
class PhotoEvidence : public engine::Component {
 public:
  static constexpr const char* kTag = "Evidences";

  engine::SpriteRenderer* spriteRenderer = nullptr;
  int index = 0;
  bool alreadyTaken = false;

  engine::Sprite sprite() const;

  // The "scanning" look: a soft pulse that tells the player the camera sees it.
  void SetScanning(bool scanning);
  bool IsScanning() const { return m_scanning; }
  // The "Take" look: a quick pop and a stamp that stays.
  void Take();
  // The stamp shown once taken (built by the manager).
  void SetTakenMark(engine::GameObject* mark) { m_takenMark = mark; }

 protected:
  void OnDestroy() override;

 private:
  bool m_scanning = false;
  float m_baseScale = 1.0f;
  bool m_baseKnown = false;
  engine::GameObject* m_takenMark = nullptr;
  engine::TweenHandle m_pulse;
};

}  // namespace Vantor
