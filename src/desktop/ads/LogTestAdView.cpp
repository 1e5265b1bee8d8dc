/*
 * Writes the steps of a test ad to the log and ends the ad by itself, with Show storing the
 * actions and ShowCloseButton calling pressClose in place of a player.
 */
#include "desktop/ads/LogTestAdView.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace Vantor::Desktop {

namespace {
const char* KindName(ITestAdView::Kind kind) {
  return kind == ITestAdView::Kind::Interstitial ? "interstitial" : "rewarded video";
}
}  // namespace

void LogTestAdView::Show(Kind kind, int seconds, Actions actions) {
  m_actions = std::move(actions);
  m_visible = true;
  engine::Log::Info(std::string("LogTestAdView - test ") + KindName(kind) + " on screen, close button in " +
                    std::to_string(seconds) + " s");
}

void LogTestAdView::UpdateCountdown(int secondsLeft) {
  if (!m_visible) return;
  engine::Log::Info("LogTestAdView - " + std::to_string(secondsLeft) + " s left");
}

void LogTestAdView::ShowCloseButton() {
  if (!m_visible) return;
  engine::Log::Info("LogTestAdView - countdown over, closing the test ad");
  // Copy: pressing close hides the view, which clears m_actions.
  auto close = m_actions.pressClose;
  if (close) close();
}

void LogTestAdView::Hide() {
  // Makes a repeated Hide, or one before Show, do nothing, so the closing line is logged once for
  // each ad shown.
  if (!m_visible) return;
  m_visible = false;
  m_actions = {};
  engine::Log::Info("LogTestAdView - test ad closed");
}

}  // namespace Vantor::Desktop
