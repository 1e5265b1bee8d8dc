#pragma once

#include <signal.h>

namespace Vantor::Desktop {

// Closing the terminal a game was started from sends SIGHUP, whose default
// ends the process on the spot, without the save on quit. While one of these
// lives, SIGHUP is passed on as SIGTERM, which the platform layer turns into
// an ordinary quit (as it does SIGINT): the scenes hear it and the root saves.
// Create it once the application (and so the platform's own SIGTERM handling)
// exists; destroying it puts back what was there before.
class HangUpSignal {
 public:
  HangUpSignal();
  ~HangUpSignal();
  HangUpSignal(const HangUpSignal&) = delete;
  HangUpSignal& operator=(const HangUpSignal&) = delete;

 private:
  struct sigaction m_previous {};
  bool m_installed = false;
};

}  // namespace Vantor::Desktop
