/*
 * Checks a page address, then starts xdg-open on it without waiting and remembers the child's
 * process id. Finished children are collected at the next opened page and on destruction.
 */
#include "desktop/DesktopBrowser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

extern char** environ;

namespace Vantor::Desktop {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
    // The casts matter: tolower is undefined for a negative char.
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

}  // namespace

DesktopBrowser::~DesktopBrowser() { ReapFinished(); }

bool DesktopBrowser::IsOpenableUrl(std::string_view url) {
  std::string_view rest;
  if (StartsWithNoCase(url, "https://")) {
    rest = url.substr(8);
  } else if (StartsWithNoCase(url, "http://")) {
    rest = url.substr(7);
  } else {
    return false;
  }
  const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Covers the space, the control characters and DEL. As unsigned values, UTF-8 bytes above 0x7F
    // pass.
    return byte <= 0x20 || byte == 0x7F;
  });
  const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
  return clean && !host.empty() && host.front() != '@' && host.front() != ':';
}

void DesktopBrowser::OpenUrl(const std::string& url) {
  if (!IsOpenableUrl(url)) {
    engine::Log::Warning("DesktopBrowser - refused to open a page that is not an http or https address");
    return;
  }
  if (m_headless) {
    engine::Log::Info("DesktopBrowser - would open " + url);
    return;
  }
  ReapFinished();
  Spawn(url);
}

void DesktopBrowser::Spawn(const std::string& url) {
  // posix_spawnp wants non-const argument pointers, hence the mutable copies.
  std::string program = "xdg-open";
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  // Returns the error number itself instead of setting errno.
  const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) {
    engine::Log::Warning(std::string("DesktopBrowser - could not start xdg-open: ") + std::strerror(error));
    return;
  }
  m_children.push_back(child);
  engine::Log::Info("DesktopBrowser - opening " + url);
}

void DesktopBrowser::ReapFinished() {
  std::erase_if(m_children, [](pid_t child) {
    int status = 0;
    const pid_t result = waitpid(child, &status, WNOHANG);
    // A running child gives 0 and stays listed. ECHILD means there is nothing left to wait for, so
    // that id is dropped too.
    return result == child || (result < 0 && errno == ECHILD);
  });
}

}  // namespace Vantor::Desktop
