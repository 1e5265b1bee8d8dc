/*
 * Assembles the shared parts of a step's screen from ViewBuilder rectangles, images and texts,
 * then dresses them with UIStyle and GamePalette colours. The methods hold no state: they work on
 * the transforms passed in and return references, which callers use to adjust, fill or animate the
 * pieces. A screen is normally put together from the root down, with cards added under the root
 * and an entrance added to a card last, once its size is settled.
 */
#include "minigames/common/MinigamePanelBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/GamePalette.h"
#include "ui/UIStyle.h"
#include "ui/ViewBuilder.h"
#include "ui/motion/SizeLerp.h"

namespace Vantor::Scene::MainScene::UI {

using engine::ui::RectTransform;
using Vantor::UI::UIStyle;
using Vantor::UI::ViewBuilder;

RectTransform& MinigamePanelBuilder::AddScreenRoot(engine::Transform& parent, const std::string& name) {
  // The popups count only as a direct child of `parent`, because a sibling index has meaning only
  // among children of one parent. Without such a child the root stays where it was added.
  RectTransform& rect = ViewBuilder::AddStretched(parent, name);
  // Screens go below the popups.
  if (engine::Transform* popups = parent.Find("Popups"); popups != nullptr && popups->Parent() == &parent)
    rect.SetSiblingIndex(popups->GetSiblingIndex());
  return rect;
}

MinigamePanelBuilder::Card MinigamePanelBuilder::AddTitleCard(
    engine::Transform& root, const std::string& boxName, const std::string& labelName, engine::Vec2 position,
    engine::Vec2 size, engine::AssetManager* assets, const std::string& text) {
  RectTransform& box = ViewBuilder::AddRect(root, boxName, {0.5f, 1.0f}, position, size);
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(box, GamePalette::kPaper, false), assets,
                             GamePalette::kPaper);
  RectTransform& label = ViewBuilder::AddStretched(box.GetTransform(), labelName);
  // The label keeps the button margins of the look inside its box.
  label.SetSizeDelta({-2.0f * UIStyle::kSpaceM, -2.0f * UIStyle::kSpaceS});
  engine::ui::Text& title =
      ViewBuilder::AddText(label, text, UIStyle::kHeadlineSize, GamePalette::kInk, true);
  UIStyle::StyleHeadline(title, GamePalette::kInk);
  title.SetAlignment(engine::ui::Alignment::MiddleCenter);
  title.SetWrap(false);
  // With wrapping off, a long title has to shrink to fit: from the headline size down to the body
  // size at the least.
  title.SetBestFit(true, UIStyle::kBodySize, UIStyle::kHeadlineSize);
  // The text takes no taps, so it can't catch one meant for something else.
  title.SetRaycastTarget(false);
  return {box, title};
}

MinigamePanelBuilder::Card MinigamePanelBuilder::AddHintCard(engine::Transform& root, const std::string& name,
                                                             engine::Vec2 anchor, engine::Vec2 position,
                                                             engine::Vec2 size, const std::string& text,
                                                             engine::AssetManager* assets) {
  RectTransform& hint = ViewBuilder::AddRect(root, name, anchor, position, size);
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(hint, GamePalette::kInk, false), assets,
                             GamePalette::kInk.WithAlpha(0.85f));
  RectTransform& label = ViewBuilder::AddStretched(hint.GetTransform(), "Label");
  engine::ui::Text& hintText = ViewBuilder::AddText(label, text, UIStyle::kBodySize, GamePalette::kPaper);
  UIStyle::StyleBody(hintText, GamePalette::kPaper);
  hintText.SetAlignment(engine::ui::Alignment::MiddleCenter);
  hintText.SetRaycastTarget(false);
  return {hint, hintText};
}

engine::Transform& MinigamePanelBuilder::EffectLayer(const engine::Transform& panel) {
  // The cast is unchecked, so `panel` has to be a RectTransform.
  const auto& rect = static_cast<const RectTransform&>(panel);
  if (engine::ui::Canvas* canvas = rect.GetCanvas())
    return const_cast<engine::ui::Canvas&>(canvas->RootCanvas()).GetTransform();
  return const_cast<engine::Transform&>(panel);
}

Vantor::UI::SizeLerp& MinigamePanelBuilder::AddEntrance(RectTransform& rect, std::optional<float> damp) {
  auto& lerp = rect.GetGameObject().AddComponent<Vantor::UI::SizeLerp>();
  lerp.SetRect(&rect);
  // The end size is read here, once: set the rect's size before this call, as a later change
  // doesn't reach the animation.
  lerp.SetSizes({engine::Vec2{0.0f, 0.0f}, rect.SizeDelta()});
  if (damp) lerp.SetDamp(*damp);
  return lerp;
}

}  // namespace Vantor::Scene::MainScene::UI
