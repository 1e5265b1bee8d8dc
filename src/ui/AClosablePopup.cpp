/*
 * Links the close button to OnCloseButtonPressed and runs one-shot callback lists.
 */
#include "ui/AClosablePopup.h"

#include <utility>

namespace Vantor::UI {

void AClosablePopup::SetCloseButton(ViewButton* button) {
  // Dropped first, so a replaced button no longer closes this popup.
  m_closeClicked.Reset();
  m_closeButton = button;
  if (button == nullptr) return;
  m_closeClicked = ClickOf(*button).Subscribe([this] { OnCloseButtonPressed(); });
}

void AClosablePopup::RunClosed() { RunOnce(onClosed); }

void AClosablePopup::RunOnce(std::vector<std::function<void()>>& list) {
  // Emptied before running, so a callback that adds to the list does not disturb the loop.
  std::vector<std::function<void()>> running = std::exchange(list, {});
  for (auto& callback : running) {
    if (callback) callback();
  }
}

}  // namespace Vantor::UI
