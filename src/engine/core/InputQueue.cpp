/*
 * Gathers input between frames in two buffers and joins them at BeginFrame into one list, which
 * stays readable until the next BeginFrame or Clear.
 */
#include "engine/core/InputQueue.h"

namespace engine {

InputQueue::InputQueue() {
  // Enough for a busy frame of multi-touch, so steady frames never allocate.
  m_platform.reserve(64);
  m_injected.reserve(64);
  m_frame.reserve(128);
}

void InputQueue::Inject(const InputEvent& event) { m_injected.push_back(event); }

void InputQueue::PushPlatform(const InputEvent& event) { m_platform.push_back(event); }

void InputQueue::BeginFrame(std::uint64_t frame) {
  m_frame.clear();
  m_frame.insert(m_frame.end(), m_platform.begin(), m_platform.end());
  m_frame.insert(m_frame.end(), m_injected.begin(), m_injected.end());
  m_platform.clear();
  m_injected.clear();
  // Runs last, on the joined list, so whatever the journal leaves there is what FrameEvents()
  // returns.
  if (m_journal != nullptr) m_journal->OnFrameEvents(frame, m_frame);
}

void InputQueue::Clear() {
  m_platform.clear();
  m_injected.clear();
  m_frame.clear();
}

}  // namespace engine
