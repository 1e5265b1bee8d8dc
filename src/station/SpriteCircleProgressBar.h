#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace engine {
class SpriteRenderer;
namespace ui {
class Text;
}
}  // namespace engine

namespace Vantor {

// A room's bubble: the gems the room adds to each hour, over a ring that fills
// as the hour runs. The ring is a world sprite; the number is a text on the
// station's label canvas, kept over the bubble as the camera moves.
class SpriteCircleProgressBar : public engine::Component {
 public:
  void SetRing(engine::SpriteRenderer* ring) { m_circleMask = ring; }
  void SetAmountText(engine::ui::Text* text) { m_amountText = text; }

  // The ring's cut-off becomes 1 - percentage (a negative share, from a clock
  // set back, is kept as it is; the ring then shows empty).
  void SetProgression(float percentage);
  void SetAmount(int amount);

  float CutOff() const { return m_cutOff; }
  int Amount() const { return m_amount; }
  engine::ui::Text* AmountText() const { return m_amountText.Get(); }

 protected:
  void Start() override;
  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowText(bool shown);

  engine::Handle<engine::SpriteRenderer> m_circleMask;
  engine::Handle<engine::ui::Text> m_amountText;
  float m_cutOff = 0.0f;
  int m_amount = 0;
};

}  // namespace Vantor
