#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/InputEvent.h"

namespace engine {

// Sees each frame's input before anyone else: a recorder writes it down, a
// replayer replaces it with the recorded frame.
class IInputJournal {
 public:
  virtual ~IInputJournal() = default;
  // `events` holds the frame's platform and injected events, in order; the
  // journal may read them or replace them.
  virtual void OnFrameEvents(std::uint64_t frame, std::vector<InputEvent>& events) = 0;
};

}  // namespace engine
