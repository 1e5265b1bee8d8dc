/*
 * Assembles screen elements in code. The rect helpers create a child object in the parent's own
 * scene, the image and text helpers put a graphic on an existing rect, and each returns a
 * reference for further set-up. AddButton chains them into a face with a label child.
 */
#include "ui/ViewBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Vantor::UI {

using engine::ui::RectTransform;

RectTransform& ViewBuilder::AddRect(engine::Transform& parent, const std::string& name, engine::Vec2 anchor,
                                    engine::Vec2 position, engine::Vec2 size) {
  engine::GameObject& object = parent.GetGameObject().GetScene().CreateObject(name, &parent);
  auto& rect = object.AddComponent<RectTransform>();
  // With both anchors on one point, the size delta is the rect's own size, whatever the parent
  // measures.
  rect.SetAnchors(anchor, anchor);
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  return rect;
}

RectTransform& ViewBuilder::AddStretched(engine::Transform& parent, const std::string& name) {
  engine::GameObject& object = parent.GetGameObject().GetScene().CreateObject(name, &parent);
  auto& rect = object.AddComponent<RectTransform>();
  rect.Stretch();
  return rect;
}

engine::ui::Image& ViewBuilder::AddImage(RectTransform& rect, engine::Color color, bool catchesPointer) {
  auto& image = rect.GetGameObject().AddComponent<engine::ui::Image>();
  image.SetColor(color);
  image.SetRaycastTarget(catchesPointer);
  return image;
}

engine::ui::Text& ViewBuilder::AddText(RectTransform& rect, const std::string& text, float fontSize,
                                       engine::Color color, bool bold) {
  auto& label = rect.GetGameObject().AddComponent<engine::ui::Text>();
  label.SetText(text);
  label.SetFontSize(fontSize);
  label.SetColor(color);
  label.SetBold(bold);
  label.SetWrap(true);
  label.SetAlignment(engine::ui::Alignment::MiddleCenter);
  // The label lets the pointer through, so a text lying on a button doesn't take its taps.
  label.SetRaycastTarget(false);
  return label;
}

ViewButton& ViewBuilder::AddButton(engine::Transform& parent, const std::string& name,
                                   const std::string& label, engine::Vec2 position, engine::Vec2 size,
                                   engine::Color fill, engine::Color labelColor) {
  // Anchored at the parent's middle, so position is an offset from there.
  RectTransform& rect = AddRect(parent, name, {0.5f, 0.5f}, position, size);
  // The face has to catch the pointer, since the label above it doesn't.
  AddImage(rect, fill, true);
  auto& button = rect.GetGameObject().AddComponent<ViewButton>();
  RectTransform& text = AddStretched(rect.GetTransform(), name + "Label");
  // The label scales with the button's height: one 100 high gets a font size of 42.
  AddText(text, label, size.y * 0.42f, labelColor, true);
  return button;
}

std::string ViewBuilder::Term(const char* key, const char* fallback) {
  const engine::Localization* texts = engine::Localization::Instance();
  // A key missing from loaded tables gives the fallback too, not only absent tables.
  if (texts != nullptr && texts->Contains(key)) return texts->Get(key);
  return fallback;
}

}  // namespace Vantor::UI
