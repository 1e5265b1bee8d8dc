/*
 * Presses the buttons of a consent popup through a fake view and checks what comes out: the
 * promise's answer, the consent callback, the address opened in the browser and the moment the
 * view is destroyed. Open builds each popup on a fresh view state, while the results are kept in
 * the fixture and add up over several popups. The first choice or close settles the popup, and the
 * privacy button leaves it open.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fakes/FakeConsentView.h"
#include "fakes/RecordingBrowser.h"
#include "services/ServicesTest.h"
#include "services/ads/GDPRPopup.h"

namespace Orlumi::Services::ExternalServices::Ads {
namespace {

using Button = platform::IConsentView::Button;
using CONSENT = IAdsProvider::CONSENT_TYPE;
using fakes::FakeConsentView;
using ::testing::ElementsAre;

class GDPRPopupTest : public servicestest::ServicesTest {
 protected:
  std::unique_ptr<GDPRPopup> Open(std::string privacyUrl = "", bool animator = false) {
    state = std::make_shared<FakeConsentView::State>();
    // The state is filled in before the popup is built, so the popup finds the address and the
    // animator in place.
    state->privacyUrl = std::move(privacyUrl);
    state->hasAnimator = animator;
    auto popup = std::make_unique<GDPRPopup>(
        std::make_unique<FakeConsentView>(state), &browser,
        [this](CONSENT type) { consents.push_back(type); }, "https://privacy.example.org");
    popup->GetCallBack().Done([this](bool v) { answer = v; },
                              [this](const Tools::PromiseError& e) { error = e.Message(); });
    return popup;
  }

  std::shared_ptr<FakeConsentView::State> state;
  fakes::RecordingBrowser browser;
  std::vector<CONSENT> consents;
  std::optional<bool> answer;
  std::optional<std::string> error;
};

TEST_F(GDPRPopupTest, PrivacyAddressGetsASchemeOrTheDefault) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "https://privacy.example.org"},
      {"casefile.example/privacy", "http://casefile.example/privacy"},
      {"https://casefile.example/privacy", "https://casefile.example/privacy"},
      {"http://casefile.example/p", "http://casefile.example/p"},
  };
  for (const auto& [authored, expected] : cases) {
    auto popup = Open(authored);
    FakeConsentView::Click(*state, Button::Privacy);
    EXPECT_EQ(browser.opened.back(), expected) << authored;
    EXPECT_FALSE(popup->IsClosed()) << "the popup stays open";
  }
}

TEST_F(GDPRPopupTest, AcceptAnswersOnceAndLaterPressesDoNothing) {
  auto popup = Open("", true);
  FakeConsentView::Click(*state, Button::Accept);
  FakeConsentView::Click(*state, Button::Reject);
  FakeConsentView::Click(*state, Button::Privacy);
  EXPECT_EQ(answer, true);
  EXPECT_THAT(consents, ElementsAre(CONSENT::ACCEPTED));
  EXPECT_TRUE(browser.opened.empty());
  // With an animator, closing starts with the "Close" trigger, and the view is destroyed only
  // about a second later. The answer doesn't wait for that.
  EXPECT_THAT(state->triggers, ElementsAre("Close"));
  EXPECT_FALSE(state->destroyed) << "the closing animation plays first";
  host.RunFor(1.05);
  EXPECT_TRUE(state->destroyed);
}

TEST_F(GDPRPopupTest, RejectAndCloseAnswerAndDisappearAtOnceWithoutAnimator) {
  auto refused = Open();
  FakeConsentView::Click(*state, Button::Reject);
  EXPECT_EQ(answer, false);
  EXPECT_TRUE(state->destroyed);

  // The first popup left false here, which would hide whether the second one answers.
  answer.reset();
  auto closed = Open();
  FakeConsentView::Click(*state, Button::Close);
  EXPECT_FALSE(answer);
  EXPECT_EQ(error, "No status defined.");
  // The list was not emptied, so it holds the results of both popups in order. Closing reports
  // UNKNOWN and fails the promise instead of answering false.
  EXPECT_THAT(consents, ElementsAre(CONSENT::DENIED, CONSENT::UNKNOWN));
}

TEST_F(GDPRPopupTest, MissingButtonsAreLeftAlone) {
  state = std::make_shared<FakeConsentView::State>();
  state->buttons = {Button::Accept};
  // There is no browser and no consent callback here, and Accept still has to settle the promise.
  GDPRPopup popup(std::make_unique<FakeConsentView>(state), nullptr, nullptr, "https://privacy.example.org");
  // Only the button that exists gets a handler.
  EXPECT_EQ(state->handlers.size(), 1u);
  auto first = popup.GetCallBack();
  EXPECT_TRUE(popup.GetCallBack().IsPending());
  FakeConsentView::Click(*state, Button::Accept);
  EXPECT_FALSE(first.IsPending()) << "every caller shares one answer";
}

TEST_F(GDPRPopupTest, ClicksAfterThePopupIsGoneAreIgnored) {
  auto popup = Open();
  popup.reset();
  // The test still holds the view's state, so a press can be sent after the popup is destroyed. It
  // must not reach the dead popup.
  FakeConsentView::Click(*state, Button::Accept);
  EXPECT_FALSE(answer);
  EXPECT_TRUE(consents.empty());
}

}  // namespace
}  // namespace Orlumi::Services::ExternalServices::Ads
