#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/AGraphic.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "util/Event.h"

namespace engine::ui {

// A pressable widget. It tints its target graphic (its own graphic unless set) by state:
// disabled when it or a canvas group above is not interactable, pressed while held,
// highlighted while the mouse hovers, normal otherwise.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
 public:
  enum class State { Normal, Highlighted, Pressed, Disabled };

  struct ColorBlock {
    Color normal = Color::White();
    Color highlighted = Color::FromRgba8(245, 245, 245);
    Color pressed = Color::FromRgba8(200, 200, 200);
    Color disabled = Color::FromRgba8(200, 200, 200, 128);
  };

  bool Interactable() const { return m_interactable; }
  void SetInteractable(bool interactable);
  // Interactable itself and not frozen by a canvas group above.
  bool IsInteractable() const;

  const ColorBlock& Colors() const { return m_colors; }
  void SetColors(const ColorBlock& colors) { m_colors = colors; }
  AGraphic* TargetGraphic() const;
  void SetTargetGraphic(AGraphic* graphic) { m_targetGraphic = graphic; }

  State CurrentState() const;

  Vantor::Utils::Event<>& OnPress() { return m_onPress; }
  Vantor::Utils::Event<>& OnRelease() { return m_onRelease; }
  Vantor::Utils::Event<>& OnClick() { return m_onClick; }

  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
  void OnPointerClick(const PointerEventData& event) override;
  void OnPointerEnter(const PointerEventData& event) override;
  void OnPointerExit(const PointerEventData& event) override;

  // Puts the state's tint on the target graphic.
  void ApplyTint();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  bool m_interactable = true;
  bool m_pressed = false;
  bool m_hovered = false;
  ColorBlock m_colors;
  Handle<AGraphic> m_targetGraphic;
  Vantor::Utils::Event<> m_onPress;
  Vantor::Utils::Event<> m_onRelease;
  Vantor::Utils::Event<> m_onClick;
};

}  // namespace engine::ui
