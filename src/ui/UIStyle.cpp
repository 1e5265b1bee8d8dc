/*
 * Applies the shared text and panel looks and assembles whole buttons from them. The text styles
 * go through one helper that sets font, size, weight and colour together. CreateButton builds the
 * face, veil, shine, optional icon and label in that order, and hands the parts to PushButton,
 * which controls them from then on. Pictures are optional throughout: without a loader or a file
 * the colours and layout still apply.
 */
#include "ui/UIStyle.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/GameFonts.h"
#include "ui/GamePalette.h"
#include "ui/PushButton.h"
#include "ui/ScenePicture.h"

namespace Vantor::UI {

namespace {

void Style(engine::ui::Text& text, const std::shared_ptr<engine::ui::Font>& font, float size, bool bold,
           engine::Color color) {
  text.SetFont(font);
  text.SetFontSize(size);
  text.SetBold(bold);
  text.SetColor(color);
}

engine::ui::RectTransform& AddChild(engine::Transform& parent, const char* name) {
  engine::GameObject& object = parent.GetGameObject().GetScene().CreateObject(name, &parent);
  return object.AddComponent<engine::ui::RectTransform>();
}

}  // namespace

void UIStyle::StyleTitle(engine::ui::Text& text, engine::Color color) {
  Style(text, GameFonts::Display(), kTitleSize, true, color);
}

void UIStyle::StyleHeadline(engine::ui::Text& text, engine::Color color) {
  Style(text, GameFonts::Display(), kHeadlineSize, true, color);
}

void UIStyle::StyleBody(engine::ui::Text& text, engine::Color color) {
  Style(text, GameFonts::Body(), kBodySize, false, color);
}

void UIStyle::StyleCaption(engine::ui::Text& text, engine::Color color) {
  Style(text, GameFonts::Body(), kCaptionSize, false, color);
}

void UIStyle::StyleButtonLabel(engine::ui::Text& text, engine::Color color) {
  Style(text, GameFonts::Display(), kButtonLabelSize, true, color);
  text.SetAlignment(engine::ui::Alignment::MiddleCenter);
  text.SetWrap(false);
  // Long translations shrink rather than spill out of the button.
  text.SetBestFit(true, kCaptionSize, kButtonLabelSize);
}

void UIStyle::StyleRoundedPanel(engine::ui::Image& image, engine::AssetManager* assets, engine::Color color) {
  image.SetColor(color);
  std::optional<engine::Sprite> sprite =
      assets != nullptr ? ScenePicture::TryLoad(assets, kRoundedPanel) : std::nullopt;
  // The colour is already set, so without the picture the panel stays a plain tinted image.
  if (!sprite) return;
  // The border is in the picture's own pixels, which follow the screen's raster scale.
  const float pixels = kPanelSlice * static_cast<float>(sprite->texture->Width()) / kPanelPictureSize;
  image.SetSprite(*sprite);
  image.SetType(engine::ui::Image::Type::Sliced);
  image.SetSliceBorder({pixels, pixels, pixels, pixels});
}

engine::Color UIStyle::FaceColor(ButtonKind kind) {
  switch (kind) {
    case ButtonKind::Primary:
      return GamePalette::kButtonPrimary;
    case ButtonKind::Secondary:
      return GamePalette::kButtonSecondary;
    case ButtonKind::Video:
      return GamePalette::kButtonVideo;
    case ButtonKind::Danger:
      return GamePalette::kButtonDanger;
  }
  // Reached only by a value outside the four kinds. Leaving out a default label lets compilers
  // that check enum switches point at a newly added kind.
  return GamePalette::kButtonPrimary;
}

engine::Color UIStyle::LabelColor(ButtonKind kind) {
  return kind == ButtonKind::Primary ? GamePalette::kInk : GamePalette::kPaper;
}

PushButton& UIStyle::CreateButton(engine::Transform& parent, const std::string& name,
                                  const std::string& label, ButtonKind kind, engine::AssetManager* assets,
                                  engine::Vec2 size) {
  engine::GameObject& object = parent.GetGameObject().GetScene().CreateObject(name, &parent);
  auto& rect = object.AddComponent<engine::ui::RectTransform>();
  rect.SetSizeDelta(size);
  // The face shares the button's object, which is where PushButton's FadeGraphics looks for the
  // button's own graphic.
  auto& face = object.AddComponent<engine::ui::Image>();
  StyleRoundedPanel(face, assets, FaceColor(kind));
  auto& button = object.AddComponent<PushButton>();

  // The grey of a disabled button covers the face only: the label and icon stay on top,
  // greyed by the button itself, so they can still be read.
  auto& veilRect = AddChild(rect, "Disable");
  veilRect.Stretch();
  auto& veil = veilRect.GetGameObject().AddComponent<engine::ui::Image>();
  StyleRoundedPanel(veil, assets, GamePalette::kDisabledVeil);
  // Also hides the veil at once while the button is interactable, so a new button doesn't start
  // out covered.
  button.SetDisableImage(&veil);

  // The sweep of light, clipped to the face.
  auto& clip = AddChild(rect, "ShineClip");
  clip.Stretch({kSpaceXS, kSpaceXS}, {-kSpaceXS, -kSpaceXS});
  clip.GetGameObject().AddComponent<engine::ui::RectMask>();
  auto& band = AddChild(clip, "Shine");
  band.SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
  // The anchors span the full height, so a height of 0 here means no difference from the parent,
  // not an invisible band. The width is half the button's height: 60 for a button 120 high.
  band.SetSizeDelta({size.y * 0.5f, 0.0f});
  auto& shine = band.GetGameObject().AddComponent<engine::ui::Image>();
  // The band sweeps across the face and must not take the touches meant for the button.
  shine.SetRaycastTarget(false);
  shine.SetColor(GamePalette::kShine);
  if (auto sprite = assets != nullptr ? ScenePicture::TryLoad(assets, kShine) : std::nullopt)
    shine.SetSprite(*sprite);
  button.SetShineImage(&shine);

  float labelLeft = kSpaceM;
  if (kind == ButtonKind::Video) {
    // The icon's size follows the button's height: 120 gives 72, and the label's left edge then
    // moves from kSpaceM to kSpaceM + 72 + kSpaceS, clear of the icon.
    const float iconSize = size.y * 0.6f;
    auto& iconRect = AddChild(rect, "Icon");
    iconRect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    iconRect.SetPivot({0.0f, 0.5f});
    iconRect.SetAnchoredPosition({kSpaceM, 0.0f});
    iconRect.SetSizeDelta({iconSize, iconSize});
    auto& icon = iconRect.GetGameObject().AddComponent<engine::ui::Image>();
    icon.SetRaycastTarget(false);
    icon.SetPreserveAspect(true);
    if (auto sprite = assets != nullptr ? ScenePicture::TryLoad(assets, kVideoIcon) : std::nullopt) {
      icon.SetSprite(*sprite);
    }
    button.SetIconImage(&icon);
    labelLeft += iconSize + kSpaceS;
  }

  auto& labelRect = AddChild(rect, "Label");
  // The second pair is negative because it is measured inwards from the top right corner.
  labelRect.Stretch({labelLeft, kSpaceS}, {-kSpaceM, -kSpaceS});
  auto& text = labelRect.GetGameObject().AddComponent<engine::ui::Text>();
  text.SetRaycastTarget(false);
  text.SetText(label);
  // The label gets its colour before it is attached, so that PushButton has the right one to save
  // if it greys the label.
  StyleButtonLabel(text, LabelColor(kind));
  button.SetLabel(&text);

  // Can disable the button on the spot when no video is ready. By now the veil, icon and label are
  // attached, so they take on the disabled look together.
  if (kind == ButtonKind::Video) button.SetAdButton(true);
  return button;
}

}  // namespace Vantor::UI
