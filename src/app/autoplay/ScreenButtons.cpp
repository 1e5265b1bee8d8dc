/*
 * Finds a named button that a press at its centre would really reach. Find goes through the
 * buttons under a root, matches names and asks IsTouchable, which checks the button's state, then
 * that its centre lies on the screen, then what a raycast at that point meets. Nothing is stored,
 * so an answer holds only for the moment of the call.
 */
#include "app/autoplay/ScreenButtons.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/AGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Vantor {

namespace {

// The object itself counts as within, and so does a label or icon nested in the button, which the
// raycast may meet first.
bool IsWithin(const engine::GameObject& object, const engine::GameObject& ancestor) {
  for (const engine::GameObject* at = &object; at != nullptr; at = at->ParentObject()) {
    if (at == &ancestor) return true;
  }
  return false;
}

}  // namespace

engine::Vec2 ScreenButtons::Centre(const engine::ui::Button& button) {
  const auto* rect = dynamic_cast<const engine::ui::RectTransform*>(&button.GetGameObject().GetTransform());
  if (rect == nullptr) return {0.0f, 0.0f};
  const engine::Rect bounds = rect->CanvasRect();
  const engine::Vec2 centre{bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.5f};
  const engine::ui::Canvas* canvas = rect->GetCanvas();
  return canvas != nullptr ? canvas->CanvasToScreen(centre) : centre;
}

bool ScreenButtons::IsTouchable(const engine::ui::Button& button) {
  if (!button.IsActiveAndEnabled() || !button.IsInteractable()) return false;
  const engine::Vec2 point = Centre(button);
  // A card slid off the side is not on screen, whatever a hit test says.
  const auto* rect = dynamic_cast<const engine::ui::RectTransform*>(&button.GetGameObject().GetTransform());
  const engine::ui::Canvas* canvas = rect != nullptr ? rect->GetCanvas() : nullptr;
  if (canvas == nullptr) return false;
  const engine::Vec2 screen = canvas->ScreenSize();
  if (point.x < 0.0f || point.y < 0.0f || point.x >= screen.x || point.y >= screen.y) return false;
  std::vector<engine::ui::Canvas*> canvases;
  engine::ui::Canvas::ActiveCanvasesTopFirst(canvases);
  for (engine::ui::Canvas* canvas : canvases) {
    const auto hit = canvas->Raycast(point);
    if (!hit || hit->graphic == nullptr) continue;
    // The topmost canvas with a hit decides alone: another object's graphic over the centre makes
    // the button untouchable, and lower canvases are not asked.
    return hit->interactable && IsWithin(hit->graphic->GetGameObject(), button.GetGameObject());
  }
  return false;
}

engine::ui::Button* ScreenButtons::Find(const engine::GameObject& root,
                                        std::initializer_list<std::string_view> names) {
  std::vector<engine::ui::Button*> buttons;
  root.GetComponentsInChildren(buttons);
  for (engine::ui::Button* button : buttons) {
    const std::string& name = button->GetGameObject().Name();
    for (std::string_view wanted : names) {
      // The buttons' order wins over the order of names: with names A, B and B's button gathered
      // first, B is returned.
      if (name == wanted && IsTouchable(*button)) return button;
    }
  }
  return nullptr;
}

}  // namespace Vantor
