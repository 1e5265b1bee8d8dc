/*
 * Routes the two buttons to their callback lists: accepting leaves onConfirm filled for the next
 * press, declining empties onDecline.
 */
#include "ui/AConfirmPopup.h"

namespace Vantor::UI {

void AConfirmPopup::SetAcceptButton(ViewButton* button) {
  m_acceptClicked.Reset();
  m_acceptButton = button;
  if (button != nullptr) m_acceptClicked = ClickOf(*button).Subscribe([this] { OnAcceptButtonPressed(); });
}

void AConfirmPopup::SetDeclineButton(ViewButton* button) {
  m_declineClicked.Reset();
  m_declineButton = button;
  if (button != nullptr) m_declineClicked = ClickOf(*button).Subscribe([this] { OnDeclineButtonPressed(); });
}

// Does not close the popup itself; callbacks added during the run wait for the next press.
void AConfirmPopup::OnAcceptButtonPressed() {
  // A copy: a callback may add to the list while it runs.
  const std::vector<std::function<void()>> callbacks = onConfirm;
  for (const auto& callback : callbacks) {
    if (callback) callback();
  }
}

void AConfirmPopup::OnDeclineButtonPressed() { RunOnce(onDecline); }

// Declining comes before onClosed. After a press of decline the list is already empty, so closing
// does not repeat those callbacks.
void AConfirmPopup::OnClose() {
  OnDeclineButtonPressed();
  RunClosed();
}

}  // namespace Vantor::UI
