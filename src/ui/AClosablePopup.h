#pragma once

#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "ui/AUIPopup.h"
#include "ui/ViewButton.h"

namespace Vantor::UI {

// A popup the player may dismiss: by its close button, or by backing out.
// onClosed holds one-shot work: each registration runs at the next close only.
class AClosablePopup : public AUIPopup {
 public:
  std::vector<std::function<void()>> onClosed;

  bool IsClosable() override { return true; }

  // Null removes it.
  void SetCloseButton(ViewButton* button);
  ViewButton* CloseButton() const { return m_closeButton.Get(); }

  virtual void OnCloseButtonPressed() { Close(); }

 protected:
  void OnClose() override { RunClosed(); }
  void RunClosed();

  // Runs every callback of `list` and empties it; callbacks added meanwhile
  // wait for the next run.
  static void RunOnce(std::vector<std::function<void()>>& list);

 private:
  engine::Handle<ViewButton> m_closeButton;
  Utils::Event<>::Subscription m_closeClicked;
};

}  // namespace Vantor::UI
