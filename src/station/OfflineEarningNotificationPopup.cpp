/*
 * Asks for permission to announce waiting station earnings and records a yes in the game data.
 * Awake builds the card and hands its two buttons to AConfirmPopup, so no click handlers are added
 * here. Only the accept path is overridden; declining is left to the base class and writes nothing
 * to the setting from here.
 */
#include "station/OfflineEarningNotificationPopup.h"

#include "cases/PopupLook.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "root/ApplicationManager.h"
#include "ui/AUIManager.h"
#include "ui/GamePalette.h"
#include "ui/PushButton.h"
#include "ui/UIStyle.h"
#include "ui/ViewBuilder.h"

namespace Vantor::Scene::MainScene::UI {

using engine::ui::RectTransform;
using Vantor::UI::PushButton;
using Vantor::UI::UIStyle;
using Vantor::UI::ViewBuilder;

// The asset manager goes in through the constructor because Awake already needs it to build the
// card and buttons.
OfflineEarningNotificationPopup& OfflineEarningNotificationPopup::Create(engine::Transform& parent,
                                                                         engine::AssetManager* assets) {
  RectTransform& rect = ViewBuilder::AddStretched(parent, "OfflineEarningNotificationPopup");
  return rect.GetGameObject().AddComponent<OfflineEarningNotificationPopup>(assets);
}

void OfflineEarningNotificationPopup::Awake() {
  RectTransform& card = PopupLook::BuildCard(GetTransform(), m_assets, {860.0f, 760.0f},
                                             ViewBuilder::Term("offline_notify_title", "Earnings ready"));
  engine::Transform& page = card.GetTransform();
  RectTransform& body = ViewBuilder::AddRect(page, "Body", {0.5f, 0.5f}, {0.0f, 110.0f}, {740.0f, 220.0f});
  auto& text = ViewBuilder::AddText(
      body, ViewBuilder::Term("offline_notify_body", "Be told when your station's earnings are waiting?"),
      UIStyle::kBodySize, GamePalette::kSlate);
  UIStyle::StyleBody(text, GamePalette::kSlate);
  PushButton& yes = UIStyle::CreateButton(page, "AcceptButton", ViewBuilder::Term("yes", "Yes"),
                                          UIStyle::ButtonKind::Primary, m_assets);
  static_cast<RectTransform&>(yes.GetTransform()).SetAnchoredPosition({0.0f, -130.0f});
  PushButton& no = UIStyle::CreateButton(page, "DeclineButton", ViewBuilder::Term("no_thanks", "No thanks"),
                                         UIStyle::ButtonKind::Secondary, m_assets, UIStyle::kSmallButtonSize);
  static_cast<RectTransform&>(no.GetTransform()).SetAnchoredPosition({0.0f, -300.0f});
  // The base class must know both buttons, as this class keeps no reference to them.
  SetAcceptButton(&yes);
  SetDeclineButton(&no);
}

// Stores the choice first, then runs the base handling, and closes last. Before the application is
// initialized the choice is not stored, but the popup still closes.
void OfflineEarningNotificationPopup::OnAcceptButtonPressed() {
  if (ApplicationManager::isInitialized()) ApplicationManager::datas().SetEnableOENotifications(true);
  AConfirmPopup::OnAcceptButtonPressed();
  // The manager closes whatever popup is active, so it is asked only when that is this one;
  // otherwise the popup closes itself.
  if (Vantor::UI::AUIManager* manager = UIManager(); manager != nullptr && manager->ActivePopup() == this) {
    manager->CloseActivePopup(true);
    return;
  }
  Close();
}

}  // namespace Vantor::Scene::MainScene::UI
