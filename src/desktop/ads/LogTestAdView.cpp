#include "desktop/ads/LogTestAdView.h"

#include <spdlog/spdlog.h>

#include <utility>

namespace Vantor::Desktop {

namespace {
const char* KindName(ITestAdView::Kind kind) {
  return kind == ITestAdView::Kind::Interstitial ? "interstitial" : "rewarded video";
}
}  // namespace

void LogTestAdView::Show(Kind kind, int seconds, Actions actions) {
  m_actions = std::move(actions);
  m_visible = true;
  spdlog::info("LogTestAdView - test {} on screen, close button in {} s", KindName(kind), seconds);
}

void LogTestAdView::UpdateCountdown(int secondsLeft) {
  if (!m_visible) return;
  spdlog::info("LogTestAdView - {} s left", secondsLeft);
}

void LogTestAdView::ShowCloseButton() {
  if (!m_visible) return;
  spdlog::info("LogTestAdView - countdown over, closing the test ad");
  // Copy: pressing close hides the view, which clears m_actions.
  auto close = m_actions.pressClose;
  if (close) close();
}

void LogTestAdView::Hide() {
  if (!m_visible) return;
  m_visible = false;
  m_actions = {};
  spdlog::info("LogTestAdView - test ad closed");
}

}  // namespace Vantor::Desktop
