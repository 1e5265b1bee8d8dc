#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/IBrowser.h"

namespace Vantor::Desktop {

// Opens web pages (the privacy policy, the store page) in the desktop's
// browser through xdg-open. The address goes to xdg-open as one argument,
// never through a shell, and only http and https addresses are opened: a
// page address must not become a command or a local file. Headless runs have
// no one to show a browser to, so they only log the address.
class DesktopBrowser : public platform::IBrowser {
 public:
  explicit DesktopBrowser(bool headless) : m_headless(headless) {}
  ~DesktopBrowser() override;
  DesktopBrowser(const DesktopBrowser&) = delete;
  DesktopBrowser& operator=(const DesktopBrowser&) = delete;

  void OpenUrl(const std::string& url) override;

  // An http or https address with a host and no spaces or control characters.
  static bool IsOpenableUrl(std::string_view url);

 private:
  void Spawn(const std::string& url);
  // xdg-open hands the page to the browser and exits; collect it so it does
  // not linger as a zombie.
  void ReapFinished();

  bool m_headless;
  std::vector<pid_t> m_children;
};

}  // namespace Vantor::Desktop
