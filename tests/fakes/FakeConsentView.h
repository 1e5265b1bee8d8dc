#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/IConsentView.h"
#include "platform/IConsentViewFactory.h"

namespace fakes {

// A consent popup the test clicks on. Its state lives in a shared record so
// the test can still read it after the popup's owner has destroyed the view.
class FakeConsentView : public platform::IConsentView {
 public:
  struct State {
    std::set<Button> buttons{Button::Accept, Button::Reject, Button::Close, Button::Privacy};
    std::map<Button, std::function<void()>> handlers;
    std::string privacyUrl;
    bool hasAnimator = false;
    std::vector<std::string> triggers;
    bool destroyed = false;
    // False once the view object itself is gone.
    bool exists = true;
  };

  explicit FakeConsentView(std::shared_ptr<State> state) : m_state(std::move(state)) {}
  ~FakeConsentView() override { m_state->exists = false; }

  // Plays a click: runs the button's handler, if it has one.
  static void Click(State& state, Button button);

  bool HasButton(Button button) const override { return m_state->buttons.contains(button); }
  void SetClickHandler(Button button, std::function<void()> handler) override;
  std::string PrivacyUrl() const override { return m_state->privacyUrl; }
  bool HasAnimator() const override { return m_state->hasAnimator; }
  void FireTrigger(const std::string& trigger) override { m_state->triggers.push_back(trigger); }
  void Destroy() override { m_state->destroyed = true; }

 private:
  std::shared_ptr<State> m_state;
};

// Makes FakeConsentViews from a template state; each view gets its own copy.
class FakeConsentViewFactory : public platform::IConsentViewFactory {
 public:
  FakeConsentView::State templateState;
  std::vector<std::shared_ptr<FakeConsentView::State>> created;

  std::unique_ptr<platform::IConsentView> Create() override;
  FakeConsentView::State& Last() { return *created.back(); }
};

}  // namespace fakes
