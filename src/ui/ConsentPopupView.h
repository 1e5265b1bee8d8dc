#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "platform/IConsentView.h"
#include "ui/ConsentPopup.h"

namespace Vantor::UI {

// The consent popup on screen as the ads service sees it. The card has no
// closing animation: a choice removes it at once.
class ConsentPopupView : public platform::IConsentView {
 public:
  ConsentPopupView(ConsentPopup& popup, std::string privacyUrl);
  ~ConsentPopupView() override;

  bool HasButton(Button button) const override;
  void SetClickHandler(Button button, std::function<void()> handler) override;
  std::string PrivacyUrl() const override { return m_privacyUrl; }
  bool HasAnimator() const override { return false; }
  void FireTrigger(const std::string& trigger) override { (void)trigger; }
  void Destroy() override;

  bool IsShown() const { return m_popup.IsAlive(); }

 private:
  engine::Handle<ConsentPopup> m_popup;
  std::string m_privacyUrl;
};

}  // namespace Vantor::UI
