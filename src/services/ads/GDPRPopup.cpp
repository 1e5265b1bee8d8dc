/*
 * Turns clicks on a consent view into a settled promise and a consent value for the sink. The
 * handlers act only while a promise is pending, so GetCallBack() has to be called before a click
 * counts. The first accept, reject or close settles that promise and starts closing the view;
 * further clicks are ignored unless GetCallBack() has made a new promise.
 */
#include "services/ads/GDPRPopup.h"

#include <utility>

#include "services/core/Log.h"
#include "services/core/Sequence.h"

namespace Orlumi::Services::ExternalServices::Ads {

using platform::IConsentView;
using Tools::Log;
using Tools::Promise;
using Tools::PromiseError;

namespace {

constexpr float kCloseAnimationSeconds = 1.0f;

bool HasWebScheme(const std::string& url) {
  return url.starts_with("http://") || url.starts_with("https://");
}

std::string NormalisePrivacyUrl(const std::string& authored, const std::string& fallback) {
  if (authored.empty()) return fallback;
  if (HasWebScheme(authored)) return authored;
  return "http://" + authored;
}

}  // namespace

GDPRPopup::GDPRPopup(std::unique_ptr<IConsentView> view, platform::IBrowser* browser, ConsentSink setConsent,
                     const std::string& defaultPrivacyUrl)
    : m_view(std::move(view)),
      m_browser(browser),
      m_setConsent(std::move(setConsent)),
      m_self(std::make_shared<GDPRPopup*>(this)) {
  m_privacyURL = NormalisePrivacyUrl(m_view ? m_view->PrivacyUrl() : std::string(), defaultPrivacyUrl);
  SetupButtons();
}

GDPRPopup::~GDPRPopup() { *m_self = nullptr; }

Promise<bool> GDPRPopup::GetCallBack() {
  if (!IsPending()) m_closePromise = Promise<bool>();
  return *m_closePromise;
}

void GDPRPopup::SetupButtons() {
  if (!m_view) return;
  std::weak_ptr<GDPRPopup*> self = m_self;
  auto bind = [&](IConsentView::Button button, void (GDPRPopup::*handler)()) {
    // A view may lack some of the buttons; those are skipped and simply have no handler.
    if (!m_view->HasButton(button)) return;
    m_view->SetClickHandler(button, [self, handler] {
      auto alive = self.lock();
      if (alive && *alive) ((*alive)->*handler)();
    });
  };
  bind(IConsentView::Button::Accept, &GDPRPopup::OnAccept);
  bind(IConsentView::Button::Reject, &GDPRPopup::OnReject);
  bind(IConsentView::Button::Close, &GDPRPopup::OnClose);
  bind(IConsentView::Button::Privacy, &GDPRPopup::OnPrivacy);
}

void GDPRPopup::OnAccept() {
  if (!IsPending()) return;
  // Settled before the sink runs, so a click that arrives during the sink call finds nothing
  // pending and cannot report a second choice.
  m_closePromise->Resolve(true);
  if (m_setConsent) m_setConsent(IAdsProvider::CONSENT_TYPE::ACCEPTED);
  Close();
}

void GDPRPopup::OnReject() {
  if (!IsPending()) return;
  m_closePromise->Resolve(false);
  if (m_setConsent) m_setConsent(IAdsProvider::CONSENT_TYPE::DENIED);
  Close();
}

void GDPRPopup::OnClose() {
  if (!IsPending()) return;
  m_closePromise->Reject(PromiseError("No status defined."));
  if (m_setConsent) m_setConsent(IAdsProvider::CONSENT_TYPE::UNKNOWN);
  Close();
}

void GDPRPopup::OnPrivacy() {
  if (!IsPending()) return;
  if (!m_browser) {
    Log::Warning("GDPRPopup - No browser to open " + m_privacyURL);
    return;
  }
  m_browser->OpenUrl(m_privacyURL);
}

void GDPRPopup::Close() {
  if (m_closed || !m_view) return;
  // Set before the view is touched, so a second Close() neither fires the trigger again nor
  // destroys the view twice.
  m_closed = true;
  if (!m_view->HasAnimator()) {
    m_view->Destroy();
    return;
  }
  m_view->FireTrigger(m_view->CloseTrigger());
  // The view outlives this popup if need be: the wait owns it until it is gone.
  auto view = m_view;
  auto wait = Services::DevTools::Sequence::Create();
  // Counted in real time, so the view still goes away after one second if game time is paused.
  wait->AddRealTimeDelay(kCloseAnimationSeconds).AddAction([view] { view->Destroy(); });
  wait->Run();
}

}  // namespace Orlumi::Services::ExternalServices::Ads
