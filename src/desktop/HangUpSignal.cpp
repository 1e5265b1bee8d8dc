/*
 * Installs a SIGHUP handler that raises SIGTERM, keeps the previous action, and restores it on
 * destruction.
 */
#include "desktop/HangUpSignal.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace Vantor::Desktop {

namespace {

// Only async-signal-safe calls in here: raise() is one.
extern "C" void ForwardHangUpAsTerminate(int) {
  // The interrupted code may be about to read errno, which raise() can change.
  const int savedErrno = errno;
  raise(SIGTERM);
  errno = savedErrno;
}

}  // namespace

HangUpSignal::HangUpSignal() {
  struct sigaction action {};
  action.sa_handler = &ForwardHangUpAsTerminate;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  if (sigaction(SIGHUP, &action, &m_previous) != 0) {
    engine::Log::Warning(
        std::string("HangUpSignal - closing the terminal will end the game without saving: ") +
        std::strerror(errno));
    // m_installed stays false, so the destructor won't install an m_previous that sigaction did
    // not fill.
    return;
  }
  m_installed = true;
}

HangUpSignal::~HangUpSignal() {
  if (m_installed) sigaction(SIGHUP, &m_previous, nullptr);
}

}  // namespace Vantor::Desktop
