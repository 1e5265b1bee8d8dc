#pragma once

#include <functional>
#include <string>

namespace platform {

// The on-screen part of the game's own consent popup, built from the game's
// template. The popup's logic (accept / refuse / close / privacy page) lives in
// the services library and only talks to this view.
class IConsentView {
 public:
  enum class Button { Accept, Reject, Close, Privacy };

  virtual ~IConsentView() = default;

  // Templates may leave any button out.
  virtual bool HasButton(Button button) const = 0;
  // Replaces every click handler of the button with this one.
  virtual void SetClickHandler(Button button, std::function<void()> handler) = 0;

  // The privacy-policy address authored on the template; may be empty or lack a scheme.
  virtual std::string PrivacyUrl() const = 0;

  // A template with a closing animation plays it when this trigger fires.
  virtual bool HasAnimator() const = 0;
  virtual std::string CloseTrigger() const { return "Close"; }
  virtual void FireTrigger(const std::string& trigger) = 0;

  // Removes the popup from the screen; the view is not used afterwards.
  virtual void Destroy() = 0;
};

}  // namespace platform
