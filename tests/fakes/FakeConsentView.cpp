/*
 * Runs click handlers kept in a view's shared state, and makes views whose state the factory also
 * keeps in `created`.
 */
#include "fakes/FakeConsentView.h"

namespace fakes {

void FakeConsentView::Click(State& state, Button button) {
  auto it = state.handlers.find(button);
  // An empty handler counts as none, since calling an empty std::function throws.
  if (it == state.handlers.end() || !it->second) return;
  auto handler = it->second;  // the handler may replace itself
  handler();
}

void FakeConsentView::SetClickHandler(Button button, std::function<void()> handler) {
  m_state->handlers[button] = std::move(handler);
}

std::unique_ptr<platform::IConsentView> FakeConsentViewFactory::Create() {
  auto state = std::make_shared<FakeConsentView::State>(templateState);
  created.push_back(state);
  return std::make_unique<FakeConsentView>(state);
}

}  // namespace fakes
