#pragma once

#include <functional>
#include <vector>

#include "ui/AClosablePopup.h"

namespace Vantor::UI {

// A yes / no question. onConfirm stays for every press of accept; onDecline
// runs once, and closing the popup counts as declining.
class AConfirmPopup : public AClosablePopup {
 public:
  std::vector<std::function<void()>> onConfirm;
  std::vector<std::function<void()>> onDecline;

  // Either may be null.
  void SetAcceptButton(ViewButton* button);
  void SetDeclineButton(ViewButton* button);
  ViewButton* AcceptButton() const { return m_acceptButton.Get(); }
  ViewButton* DeclineButton() const { return m_declineButton.Get(); }

  virtual void OnAcceptButtonPressed();
  virtual void OnDeclineButtonPressed();

 protected:
  void OnClose() override;

 private:
  engine::Handle<ViewButton> m_acceptButton;
  engine::Handle<ViewButton> m_declineButton;
  Utils::Event<>::Subscription m_acceptClicked;
  Utils::Event<>::Subscription m_declineClicked;
};

}  // namespace Vantor::UI
