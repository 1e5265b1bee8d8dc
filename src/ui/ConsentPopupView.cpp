/*
 * Passes the ads service's calls on to the popup through a handle, so the view may outlive the
 * card: once the card is gone, HasButton answers false and new handlers are ignored.
 */
#include "ui/ConsentPopupView.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "ui/PushButton.h"

namespace Vantor::UI {

ConsentPopupView::ConsentPopupView(ConsentPopup& popup, std::string privacyUrl)
    : m_popup(&popup), m_privacyUrl(std::move(privacyUrl)) {}

// A view dropped without an answer (the service shutting down) takes its card along.
ConsentPopupView::~ConsentPopupView() { Destroy(); }

bool ConsentPopupView::HasButton(Button button) const {
  const ConsentPopup* popup = m_popup.Get();
  return popup != nullptr && popup->GetButton(button) != nullptr;
}

void ConsentPopupView::SetClickHandler(Button button, std::function<void()> handler) {
  if (ConsentPopup* popup = m_popup.Get()) popup->SetClickHandler(button, std::move(handler));
}

// The handle is cleared before the object is destroyed, so a second call, such as the destructor's
// after a choice, finds null and does nothing.
void ConsentPopupView::Destroy() {
  ConsentPopup* popup = m_popup.Get();
  m_popup.Reset();
  if (popup != nullptr) engine::Object::Destroy(popup->GetGameObject());
}

}  // namespace Vantor::UI
