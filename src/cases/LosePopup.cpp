/*
 * Shows the result of a lost case, with the culprit's portrait under a stamp, and leads out of it
 * through a black screen. Awake builds the fixed layout once, and Init puts in the portrait for a
 * given case. Close starts the hide animation and the fade, and OnBlack finishes the job when
 * nothing is visible, which is when the base class's OnClose runs. m_closing covers the whole
 * stretch from the tap to the end of OnBlack.
 */
#include "cases/LosePopup.h"

#include "cases/FXAnimationEvents.h"
#include "cases/FXManager.h"
#include "cases/PopupLook.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "root/ApplicationManager.h"
#include "ui/GamePalette.h"
#include "ui/PushButton.h"
#include "ui/ScenePicture.h"
#include "ui/UIStyle.h"
#include "ui/ViewBuilder.h"

namespace Vantor::Scene::MainScene::UI {

using engine::ui::RectTransform;
using Vantor::UI::PushButton;
using Vantor::UI::UIStyle;
using Vantor::UI::ViewBuilder;

namespace {

constexpr engine::Vec2 kPortraitSize{400, 500};

}  // namespace

LosePopup& LosePopup::Create(engine::Transform& parent, engine::AssetManager* assets) {
  RectTransform& rect = ViewBuilder::AddStretched(parent, "LosePopup");
  return rect.GetGameObject().AddComponent<LosePopup>(assets);
}

// Positions are offsets from the centre of the card, which is 1240 high. The portrait ends 100
// below the centre plus its border, the body text starts at 160 below, and the close button sits
// at 460, inside the card's lower edge at 620.
void LosePopup::Awake() {
  engine::Transform& root = GetTransform();
  root.GetGameObject().AddComponent<engine::ui::CanvasGroup>();
  RectTransform& card =
      PopupLook::BuildCard(root, m_assets, {920, 1240}, ViewBuilder::Term("lose_title", "Case lost"));

  // Larger than the portrait by kSpaceS on each side, which leaves an even steel border around it.
  RectTransform& frame =
      ViewBuilder::AddRect(card.GetTransform(), "Portrait", {0.5f, 0.5f}, {0, 150},
                           kPortraitSize + engine::Vec2{2 * UIStyle::kSpaceS, 2 * UIStyle::kSpaceS});
  UIStyle::StyleRoundedPanel(frame.GetGameObject().AddComponent<engine::ui::Image>(), m_assets,
                             GamePalette::kSteel);
  RectTransform& picture =
      ViewBuilder::AddRect(frame.GetTransform(), "Character", {0.5f, 0.5f}, {0, 0}, kPortraitSize);
  m_character = &picture.GetGameObject().AddComponent<engine::ui::Image>();
  m_character->SetRaycastTarget(false);
  m_character->SetPreserveAspect(true);
  // Slate fills the frame until Init has a picture to show.
  m_character->SetColor(GamePalette::kSlate);

  // A stamp across the portrait: the culprit walked free.
  RectTransform& stamp =
      ViewBuilder::AddRect(frame.GetTransform(), "Stamp", {0.5f, 0.5f}, {0, -150}, {520, 110});
  // The stamp is 520 wide over a portrait of 400, so it sticks out on both sides, and the tilt
  // sets it off from the straight frame.
  stamp.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 8.0f});
  ViewBuilder::AddImage(stamp, GamePalette::kButtonDanger, false);
  UIStyle::StyleHeadline(ViewBuilder::AddText(ViewBuilder::AddStretched(stamp.GetTransform(), "Label"),
                                              ViewBuilder::Term("lose_stamp", "ESCAPED"),
                                              UIStyle::kHeadlineSize, GamePalette::kPaper, true),
                         GamePalette::kPaper);

  RectTransform& body =
      ViewBuilder::AddRect(card.GetTransform(), "Body", {0.5f, 0.5f}, {0, -230}, {780, 140});
  UIStyle::StyleBody(
      ViewBuilder::AddText(body, ViewBuilder::Term("lose_body", "The culprit got away this time."),
                           UIStyle::kBodySize, GamePalette::kInk),
      GamePalette::kSlate);
  PushButton& close = UIStyle::CreateButton(card.GetTransform(), "CloseButton",
                                            ViewBuilder::Term("lose_close", "Back to the office"),
                                            UIStyle::ButtonKind::Primary, m_assets);
  static_cast<RectTransform&>(close.GetTransform()).SetAnchoredPosition({0, -460});
  SetCloseButton(&close);

  auto& events = root.GetGameObject().AddComponent<FXAnimationEvents>();
  // The hide animation's end needs no action, because OnBlack hides the popup when the fade is
  // done.
  events.RegisterAnimationEvent(PopupLook::kHideFinishedEvent, [](const engine::AnimationEvent&) {});
  auto& animator = root.GetGameObject().AddComponent<engine::Animator>();
  animator.SetController(PopupLook::Controller("lose"));
  m_animator = animator;
}

// Sets up the popup for one case. Each early return leaves the popup usable, with its text and
// close button in place; only the portrait is not updated.
void LosePopup::Init(int levelIndex, CaseType caseType) {
  m_closing = false;
  if (!ApplicationManager::isInitialized() || !CaseTypeFromValue(static_cast<std::int32_t>(caseType))) return;
  const auto& cases = CaseList(ApplicationManager::assets(), ApplicationManager::config().game, caseType);
  if (levelIndex < 0 || static_cast<std::size_t>(levelIndex) >= cases.size()) {
    engine::Log::Warning("LosePopup - no case " + std::to_string(levelIndex) + " to show the culprit of");
    return;
  }
  const std::string& sprite = cases[static_cast<std::size_t>(levelIndex)].characterSprite;
  auto picture = ScenePicture::TryLoad(m_assets, sprite);
  if (!picture) return;
  m_character->SetSprite(std::move(*picture));
  // The image's colour tints its sprite, so the slate has to give way to white for the picture to
  // show in its own colours.
  m_character->SetColor(engine::Color::White());
}

void LosePopup::Close() {
  // One close at a time: a second tap during the fade must not run onClosed twice.
  if (m_closing) return;
  m_closing = true;
  if (engine::Animator* animator = m_animator.Get()) animator->SetTrigger(kHideTrigger);
  FXManager* fx = FXManager::Instance();
  // With no fade to wait for, finish at once; otherwise the popup would never close.
  if (fx == nullptr) {
    OnBlack();
    return;
  }
  // The popup could be destroyed during the fade, so the callback checks the handle before using
  // it.
  engine::Handle<LosePopup> self = *this;
  fx->onFadeInFinished.push_back([self] {
    if (LosePopup* popup = self.Get()) popup->OnBlack();
  });
  fx->FadeIn(0.0f);
}

// m_closing is lowered last, so a Close call made from within OnClose or Hide is still ignored,
// and the popup can be closed again the next time it opens.
void LosePopup::OnBlack() {
  if (FXManager* fx = FXManager::Instance()) fx->FadeOut();
  OnClose();
  Hide();
  m_closing = false;
}

}  // namespace Vantor::Scene::MainScene::UI
