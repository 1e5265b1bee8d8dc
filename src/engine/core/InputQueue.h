#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/IInputJournal.h"
#include "engine/core/InputEvent.h"

namespace engine {

// The frame's input events. The platform's events and the injected ones
// gather between frames; at the start of a frame they become the frame's
// events (platform first, then injected, each in arrival order), the journal
// sees them, and the systems receive them.
class InputQueue {
 public:
  InputQueue();

  // For tests and replays: delivered with the next frame.
  void Inject(const InputEvent& event);
  // From the platform event pump.
  void PushPlatform(const InputEvent& event);

  void SetJournal(IInputJournal* journal) { m_journal = journal; }
  IInputJournal* Journal() const { return m_journal; }

  // The current frame's events.
  std::span<const InputEvent> FrameEvents() const { return m_frame; }

  // Forgets the platform events not yet delivered (the pump does this while
  // the game is away); injected ones stay.
  void DropPlatform() { m_platform.clear(); }

  // Driven by the Application at the start of frame `frame`.
  void BeginFrame(std::uint64_t frame);
  void Clear();

 private:
  std::vector<InputEvent> m_platform;
  std::vector<InputEvent> m_injected;
  std::vector<InputEvent> m_frame;
  IInputJournal* m_journal = nullptr;
};

}  // namespace engine
