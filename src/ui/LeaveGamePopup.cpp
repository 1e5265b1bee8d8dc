/*
 * Builds a yes/no card over a dimmed screen and, on yes, asks the scene manager to quit. Create
 * puts the component on a full-size rect, Awake lays out the card and hands its two buttons to the
 * confirm popup base, and OnAcceptButtonPressed adds the quit to what that base does.
 */
#include "ui/LeaveGamePopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/AUIManager.h"
#include "ui/GamePalette.h"
#include "ui/ViewBuilder.h"

namespace Vantor::Scene::MainScene::UI {

using engine::ui::RectTransform;
using Vantor::UI::ViewBuilder;

namespace {

constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr engine::Vec2 kButtonSize{330, 150};

}  // namespace

LeaveGamePopup& LeaveGamePopup::Create(engine::Transform& parent) {
  RectTransform& rect = ViewBuilder::AddStretched(parent, "LeaveGamePopup");
  return rect.GetGameObject().AddComponent<LeaveGamePopup>();
}

void LeaveGamePopup::Awake() {
  engine::Transform& root = GetTransform();
  ViewBuilder::AddImage(ViewBuilder::AddStretched(root, "Dim"), GamePalette::kInk.WithAlpha(0.7f), true);
  RectTransform& card = ViewBuilder::AddRect(root, "Card", kCentre, {0, 0}, {860, 560});
  ViewBuilder::AddImage(card, GamePalette::kPaper, true);
  // Hung from the card's top edge: the -12 offset is half its height of 24, so it lies flush
  // inside the card.
  RectTransform& band = ViewBuilder::AddRect(card.GetTransform(), "Band", {0.5f, 1.0f}, {0, -12}, {860, 24});
  ViewBuilder::AddImage(band, GamePalette::kGold, false);
  RectTransform& title = ViewBuilder::AddRect(card.GetTransform(), "Title", kCentre, {0, 110}, {760, 200});
  ViewBuilder::AddText(title, ViewBuilder::Term(kTitleTerm, "Leave the game?"), 76.0f, GamePalette::kInk,
                       true);
  // No on the left, where the thumb rests: quitting takes the deliberate reach.
  Vantor::UI::ViewButton& no =
      ViewBuilder::AddButton(card.GetTransform(), "NoButton", ViewBuilder::Term("no", "No"), {-200, -140},
                             kButtonSize, GamePalette::kSteel, GamePalette::kPaper);
  // Centred 200 units either side of the middle and 330 wide, the buttons span 35 to 365 on each
  // side, leaving a gap of 70 between them.
  Vantor::UI::ViewButton& yes =
      ViewBuilder::AddButton(card.GetTransform(), "YesButton", ViewBuilder::Term("yes", "Yes"), {200, -140},
                             kButtonSize, GamePalette::kInk, GamePalette::kGold);
  SetAcceptButton(&yes);
  // No closes: closing counts as declining, so onDecline runs once either way.
  SetCloseButton(&no);
}

// The base handles the press first, before the quit is asked for. With no manager, or one without
// a scene manager, only that base handling happens.
void LeaveGamePopup::OnAcceptButtonPressed() {
  AConfirmPopup::OnAcceptButtonPressed();
  Vantor::UI::AUIManager* manager = UIManager();
  if (manager != nullptr && manager->SceneManager() != nullptr) manager->SceneManager()->OnQuit();
}

}  // namespace Vantor::Scene::MainScene::UI
