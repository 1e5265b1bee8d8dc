/*
 * Runs the ads consent popup through whole simulated runs and checks what the ads center, the ad
 * network and the browser end up with. StartRun builds a new network, registers a provider over it
 * and starts the root, and QuitRun ends that run before the next one begins. Because the network
 * is replaced at each start, an answer that survives a restart has to come from storage. Popup()
 * is looked up afresh after frames have passed, and null means that no question is on screen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/RootRig.h"
#include "desktop/ads/LogTestAdView.h"
#include "desktop/ads/SimulatedAdNetwork.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "fakes/RecordingBrowser.h"
#include "services/ads/MediationAdsProvider.h"
#include "ui/ConsentPopup.h"
#include "ui/ConsentPopupFactory.h"
#include "ui/PushButton.h"

namespace {

using Ads = Orlumi::Services::ExternalServices::Ads::AdsCenter;
using Button = Vantor::UI::ConsentPopup::Button;
using Consent = Orlumi::Services::ExternalServices::Ads::IAdsProvider::CONSENT_TYPE;
using Vantor::Desktop::SimulatedAdNetwork;
using Vantor::UI::ConsentPopup;

// The game started with ads on and online, over the simulated network and
// the real preference store, with the game's consent popup as the template.
class ConsentPopupTest : public apptest::RootRig {
 protected:
  void SetUp() override {
    RootRig::SetUp();
    tweens = std::make_unique<engine::TweenManager>(&harness.App());
    content.config.application.enableAds = true;
  }
  void TearDown() override {
    // The root is torn down while the tween manager still exists; the reverse order would take the
    // manager away from under a running root.
    RootRig::TearDown();
    tweens.reset();
  }

  // Each run: the start-up code's set-up of the ads center, then the root's start.
  void StartRun(const std::string& templateUrl = {}) {
    // Cleared before the network is replaced: the last run's provider was built on a reference to
    // the old network, which the next assignment destroys.
    Ads::ClearProviders();
    network = std::make_unique<SimulatedAdNetwork>(Vantor::Desktop::SimulatedAdNetworkSettings{},
                                                   std::make_unique<Vantor::Desktop::LogTestAdView>());
    // The lambda captures the fixture, not the network, so it uses whichever network is current
    // when the provider is created.
    Ads::RegisterProvider([this] {
      return std::make_unique<Orlumi::Services::ExternalServices::Ads::MediationAdsProvider>(*network);
    });
    Ads::SetBrowser(&browser);
    Ads::SetDefaultPrivacyUrl("https://privacy.example/casefile");
    services.consentPopup = std::make_shared<Vantor::UI::ConsentPopupFactory>(nullptr, templateUrl);
    StartRoot();
    Frames(30);
  }

  // Null both when the canvas is absent and when it lacks the popup component.
  ConsentPopup* Popup() {
    engine::GameObject* canvas = harness.Scenes().PersistentScene().Find(ConsentPopup::kCanvasName);
    return canvas != nullptr ? canvas->GetComponent<ConsentPopup>() : nullptr;
  }

  // A missing popup fails the test, but the assertion returns only from this helper; the calling
  // test goes on.
  void Press(Button button) {
    ConsentPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    popup->GetButton(button)->InvokeOnClick();
  }

  // The answer, a second press in the same frame (before the card is gone)
  // that must change nothing, then the next start: no question, same answer.
  void AnswerHolds(Button press, Consent stored, bool networkConsent) {
    StartRun();
    ASSERT_NE(Popup(), nullptr) << "a first start asks";
    // Fetched before the first press, because Popup() may find nothing afterwards. When Accept is
    // pressed this is Reject, and the other way round.
    Vantor::UI::PushButton* other =
        Popup()->GetButton(press == Button::Accept ? Button::Reject : Button::Accept);
    Press(press);
    other->InvokeOnClick();
    Frames(5);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(Ads::Instance()->GetGDPRConsent(), stored);
    EXPECT_EQ(network->HasConsent(), networkConsent);
    QuitRun();

    StartRun();
    EXPECT_EQ(Popup(), nullptr) << "the answer holds at the next start";
    EXPECT_EQ(Ads::Instance()->GetGDPRConsent(), stored);
    // This network was created by the second StartRun, so the first run's answer cannot simply
    // have stayed in it.
    EXPECT_EQ(network->HasConsent(), networkConsent);
  }

  std::unique_ptr<engine::TweenManager> tweens;
  // Owned here because the provider only gets a reference; it has to outlive the provider's use of
  // it.
  std::unique_ptr<SimulatedAdNetwork> network;
  fakes::RecordingBrowser browser;
};

TEST_F(ConsentPopupTest, AcceptIsStoredAndAppliedAtTheNextStartWithoutAskingAgain) {
  AnswerHolds(Button::Accept, Consent::ACCEPTED, true);
}

TEST_F(ConsentPopupTest, RefusalIsStoredAndAppliedAtTheNextStartWithoutAskingAgain) {
  AnswerHolds(Button::Reject, Consent::DENIED, false);
}

TEST_F(ConsentPopupTest, ClosingWithoutAChoiceAsksAgainAtTheNextStart) {
  StartRun();
  Press(Button::Close);
  Frames(5);
  EXPECT_EQ(Popup(), nullptr);
  QuitRun();
  StartRun();
  EXPECT_NE(Popup(), nullptr);
}

TEST_F(ConsentPopupTest, PrivacyLinkOpensAWebAddressAndKeepsThePopupOpen) {
  struct Row {
    std::string authored;
    std::string opened;
  };
  for (const Row& row : {Row{"", "https://privacy.example/casefile"},
                         Row{"www.example.org/privacy", "http://www.example.org/privacy"},
                         Row{"https://example.org/p", "https://example.org/p"}}) {
    SCOPED_TRACE(row.authored);
    // The browser belongs to the fixture and outlives each run, so without this the second row
    // would count two openings instead of one.
    browser.opened.clear();
    StartRun(row.authored);
    Press(Button::Privacy);
    Frames(2);
    ASSERT_EQ(browser.opened.size(), 1u);
    EXPECT_EQ(browser.opened[0], row.opened);
    ASSERT_NE(Popup(), nullptr);
    // Kept from before the close, so the late press below reaches the same button without another
    // lookup. No frame passes between the two.
    Vantor::UI::PushButton* privacy = Popup()->GetButton(Button::Privacy);
    // Closed without a choice, so the next row is asked again.
    Press(Button::Close);
    privacy->InvokeOnClick();  // after the answer: nothing
    EXPECT_EQ(browser.opened.size(), 1u);
    Frames(3);
    QuitRun();
  }
}

}  // namespace
