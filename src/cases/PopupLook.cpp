/*
 * Supplies the common body and animation of the result popups. BuildCard creates the objects and
 * Controller creates clips that address one of them by name, so both must be applied to the same
 * root. The hide clip ends with an event through which the popup learns that it may close.
 */
#include "cases/PopupLook.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/GamePalette.h"
#include "ui/UIStyle.h"
#include "ui/ViewBuilder.h"

namespace Vantor {

using engine::AnimationClip;
using engine::AnimationProperty;
using engine::ui::RectTransform;
using Vantor::UI::UIStyle;
using Vantor::UI::ViewBuilder;

namespace {

// Key values are four-component vectors: a single number such as alpha travels in x, and a scale
// keeps z at 1.
engine::Vec4 Value(float x) { return {x, 0, 0, 0}; }
engine::Vec4 Scale(float s) { return {s, s, 1, 0}; }

}  // namespace

RectTransform& PopupLook::BuildCard(engine::Transform& root, engine::AssetManager* assets, engine::Vec2 size,
                                    const std::string& title) {
  ViewBuilder::AddImage(ViewBuilder::AddStretched(root, "Dim"), GamePalette::kInk.WithAlpha(0.75f), true);
  // Added after the dim so that it lies over it. The name "Card" is also the track path used in
  // Controller; rename both together.
  RectTransform& card = ViewBuilder::AddRect(root, "Card", {0.5f, 0.5f}, {0, 0}, size);
  auto& face = card.GetGameObject().AddComponent<engine::ui::Image>();
  UIStyle::StyleRoundedPanel(face, assets, GamePalette::kPanel);
  // The width follows the card: a 920 wide card gets a band of 920 - 160 = 760.
  RectTransform& band = ViewBuilder::AddRect(card.GetTransform(), "Band", {0.5f, 1.0f},
                                             {0, -UIStyle::kSpaceM}, {size.x - 160, 16});
  ViewBuilder::AddImage(band, GamePalette::kGold, false);
  RectTransform& titleRect =
      ViewBuilder::AddRect(card.GetTransform(), "Title", {0.5f, 1.0f}, {0, -UIStyle::kSpaceL - 100},
                           {size.x - 2 * UIStyle::kSpaceL, 140});
  UIStyle::StyleHeadline(
      ViewBuilder::AddText(titleRect, title, UIStyle::kHeadlineSize, GamePalette::kInk, true),
      GamePalette::kInk);
  return card;
}

std::shared_ptr<engine::AnimatorController> PopupLook::Controller(const std::string& name) {
  auto show = std::make_shared<AnimationClip>(name + "_show");
  show->AddTrack("", AnimationProperty::Alpha).AddKey(0, Value(0)).AddKey(kShowSeconds, Value(1));
  // OutBack runs slightly past full size before settling, which gives the pop.
  show->AddTrack("Card", AnimationProperty::Scale)
      .AddKey(0, Scale(0.85f))
      .AddKey(kShowSeconds, Scale(1.0f), engine::Ease::OutBack);
  auto hide = std::make_shared<AnimationClip>(name + "_hide");
  hide->AddTrack("", AnimationProperty::Alpha).AddKey(0, Value(1)).AddKey(kHideSeconds, Value(0));
  hide->AddTrack("Card", AnimationProperty::Scale)
      .AddKey(0, Scale(1.0f))
      .AddKey(kHideSeconds, Scale(0.85f), engine::Ease::InQuad);
  // Placed on the last key, when alpha has reached 0, so closing on it cuts nothing visible.
  hide->AddEvent(kHideSeconds, kHideFinishedEvent);

  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddParameter(kHideTrigger, engine::AnimatorParameterType::Trigger)
      .AddState("Show", show)
      .AddState("Hide", hide)
      .AddTransition("Show", "Hide", {{kHideTrigger}});
  return controller;
}

}  // namespace Vantor
