#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/IBrowser.h"
#include "platform/IConsentView.h"
#include "services/ads/IAdsProvider.h"
#include "services/core/Promise.h"

namespace Orlumi::Services::ExternalServices::Ads {

// The game's own consent popup: the player accepts or refuses personalised
// advertising, closes it without a choice, or reads the privacy policy. The
// answer is a promise (true accepted, false refused, rejected "No status
// defined." when closed); the choice itself goes to `setConsent`.
class GDPRPopup {
 public:
  using ConsentSink = std::function<void(IAdsProvider::CONSENT_TYPE)>;

  // `browser` may be null (the privacy button then only logs); it must outlive the popup.
  GDPRPopup(std::unique_ptr<platform::IConsentView> view, platform::IBrowser* browser, ConsentSink setConsent,
            const std::string& defaultPrivacyUrl);
  ~GDPRPopup();
  GDPRPopup(const GDPRPopup&) = delete;
  GDPRPopup& operator=(const GDPRPopup&) = delete;

  // The same pending answer for every caller; a new one once the last has settled.
  Tools::Promise<bool> GetCallBack();
  void SetupButtons();
  void Close();

  const std::string& PrivacyURL() const { return m_privacyURL; }
  bool IsClosed() const { return m_closed; }

 private:
  bool IsPending() const { return m_closePromise && m_closePromise->IsPending(); }
  void OnAccept();
  void OnReject();
  void OnClose();
  void OnPrivacy();

  std::shared_ptr<platform::IConsentView> m_view;
  platform::IBrowser* m_browser;
  ConsentSink m_setConsent;
  std::string m_privacyURL;
  std::optional<Tools::Promise<bool>> m_closePromise;
  bool m_closed = false;
  // Lets button handlers that outlive the popup (inside the view) do nothing.
  std::shared_ptr<GDPRPopup*> m_self;
};

}  // namespace Orlumi::Services::ExternalServices::Ads
