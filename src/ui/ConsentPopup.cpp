/*
 * Builds the consent card in code and connects its four buttons to whoever asks the question.
 * Create makes a canvas object in the persistent scene and adds the popup to it last; Awake then
 * lays out the veil, the card, its texts and its buttons, and stores the buttons in slots numbered
 * by the Button enum. GetButton and SetClickHandler work through those slots, so they find nothing
 * until Awake has filled them. No press has an effect of its own here: what follows is up to the
 * handler set for that button.
 */
#include "ui/ConsentPopup.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/GamePalette.h"
#include "ui/PushButton.h"
#include "ui/UIStyle.h"
#include "ui/ViewBuilder.h"

namespace Vantor::UI {

using engine::ui::RectTransform;

namespace {

constexpr engine::Vec2 kCentre{0.5f, 0.5f};
// The card's contents are placed from its centre, with y growing upwards, so its edges lie at 580
// and -580. The title at 450 with height 140 reaches up to 520, and the link at -460 with height
// 128 reaches down to -524; a shorter card needs new offsets.
constexpr engine::Vec2 kCardSize{920.0f, 1160.0f};
constexpr engine::Vec2 kCrossSize{128.0f, 128.0f};
constexpr engine::Vec2 kLinkSize{640.0f, 128.0f};

// The enum value is the array index, so it must stay within 0 to 3: both arrays hold four entries
// and are read without a range check.
std::size_t Slot(ConsentPopup::Button button) { return static_cast<std::size_t>(button); }

void Place(PushButton& button, engine::Vec2 position) {
  static_cast<RectTransform&>(button.GetTransform()).SetAnchoredPosition(position);
}

// A button drawn as a line of text: the privacy link reads as a link, not as a third choice.
PushButton& AddLink(engine::Transform& parent, const std::string& label) {
  RectTransform& rect = ViewBuilder::AddRect(parent, "PrivacyButton", kCentre, {0, 0}, kLinkSize);
  // Alpha 0 makes the image invisible, yet it still takes taps, so the whole 640 by 128 area can
  // be pressed and not just the letters.
  ViewBuilder::AddImage(rect, GamePalette::kPaper.WithAlpha(0.0f), true);
  auto& button = rect.GetGameObject().AddComponent<PushButton>();
  RectTransform& textRect = ViewBuilder::AddStretched(rect.GetTransform(), "Label");
  auto& text = ViewBuilder::AddText(textRect, label, UIStyle::kBodySize, GamePalette::kSteel, true);
  // The link stays on one line; a long translation shrinks towards the caption size instead of
  // wrapping.
  text.SetWrap(false);
  text.SetBestFit(true, UIStyle::kCaptionSize, UIStyle::kBodySize);
  button.SetLabel(&text);
  return button;
}

}  // namespace

ConsentPopup* ConsentPopup::Create(engine::AssetManager* assets) {
  engine::SceneManager* scenes = engine::SceneManager::TryGet();
  if (scenes == nullptr) return nullptr;
  engine::GameObject& root = scenes->PersistentScene().CreateObject(kCanvasName);
  // The rect transform and the canvas go on before the popup, because its Awake builds the card
  // beneath them.
  root.AddComponent<RectTransform>();
  root.AddComponent<engine::ui::Canvas>().SetSortOrder(kSortOrder);
  return &root.AddComponent<ConsentPopup>(assets);
}

void ConsentPopup::Awake() {
  engine::Transform& root = GetTransform();
  // The veil takes every tap: the question is answered before anything else.
  ViewBuilder::AddImage(ViewBuilder::AddStretched(root, "Dim"), GamePalette::kInk.WithAlpha(0.8f), true);
  RectTransform& card = ViewBuilder::AddRect(root, "Card", kCentre, {0, 0}, kCardSize);
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(card, GamePalette::kPaper, true), m_assets,
                             GamePalette::kPaper);
  engine::Transform& page = card.GetTransform();

  RectTransform& title = ViewBuilder::AddRect(page, "Title", kCentre, {0, 450.0f}, {720.0f, 140.0f});
  auto& titleText = ViewBuilder::AddText(title, ViewBuilder::Term("consent_title", "Your privacy"),
                                         UIStyle::kHeadlineSize, GamePalette::kSteel, true);
  UIStyle::StyleHeadline(titleText, GamePalette::kSteel);

  RectTransform& body = ViewBuilder::AddRect(page, "Body", kCentre, {0, 190.0f}, {800.0f, 400.0f});
  auto& bodyText = ViewBuilder::AddText(
      body,
      ViewBuilder::Term("consent_body",
                        "We and our ad partners would like to show you ads that suit you. Do you "
                        "accept personalised ads?"),
      UIStyle::kBodySize, GamePalette::kInk);
  UIStyle::StyleBody(bodyText, GamePalette::kInk);
  // Set after StyleBody, so these choices hold whatever the style picked. A longer translation
  // wraps inside the 800 by 400 box and shrinks as far as the caption size.
  bodyText.SetAlignment(engine::ui::Alignment::MiddleCenter);
  bodyText.SetWrap(true);
  bodyText.SetBestFit(true, UIStyle::kCaptionSize, UIStyle::kBodySize);

  // Both answers the same size: refusing is as easy as accepting.
  PushButton& accept =
      UIStyle::CreateButton(page, "AcceptButton", ViewBuilder::Term("consent_accept", "Accept"),
                            UIStyle::ButtonKind::Primary, m_assets);
  Place(accept, {0, -90.0f});
  PushButton& refuse =
      UIStyle::CreateButton(page, "RejectButton", ViewBuilder::Term("consent_refuse", "Refuse"),
                            UIStyle::ButtonKind::Secondary, m_assets);
  Place(refuse, {0, -282.0f});
  PushButton& privacy = AddLink(page, ViewBuilder::Term("consent_privacy", "Privacy policy"));
  Place(privacy, {0, -460.0f});

  PushButton& cross =
      UIStyle::CreateButton(page, "CloseButton", "X", UIStyle::ButtonKind::Secondary, m_assets, kCrossSize);
  auto& crossRect = static_cast<RectTransform&>(cross.GetTransform());
  // Anchored to the card's top right corner. The offset is the margin plus half the button, 64, so
  // the margin is left between the cross's edge and the card's; a margin of 16 would give -80 on
  // both axes.
  crossRect.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
  crossRect.SetAnchoredPosition({-UIStyle::kSpaceS - kCrossSize.x / 2, -UIStyle::kSpaceS - kCrossSize.y / 2});
  // The cross keeps its full 128 touch target but a quieter glyph.
  if (engine::ui::Text* label = cross.Label()) {
    static_cast<RectTransform&>(label->GetTransform()).Stretch();
  }

  m_buttons[Slot(Button::Accept)] = &accept;
  m_buttons[Slot(Button::Reject)] = &refuse;
  m_buttons[Slot(Button::Close)] = &cross;
  m_buttons[Slot(Button::Privacy)] = &privacy;
}

PushButton* ConsentPopup::GetButton(Button button) const { return m_buttons[Slot(button)].Get(); }

// A button has one handler at a time: earlier ones are cleared before the new one is added, so
// setting it twice does not make one press report twice. If the button is gone or not yet built,
// the handler is dropped silently.
void ConsentPopup::SetClickHandler(Button button, std::function<void()> handler) {
  PushButton* target = GetButton(button);
  if (target == nullptr) return;
  target->ResetOnClick();
  m_clicks[Slot(button)] = target->AddOnClick(std::move(handler));
}

}  // namespace Vantor::UI
