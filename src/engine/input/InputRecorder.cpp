/*
 * Writes each frame's events to the journal through InputJournalFormat, leaving the events
 * themselves unchanged.
 */
#include "engine/input/InputRecorder.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/input/InputJournalFormat.h"

namespace engine {

InputRecorder::InputRecorder(const std::filesystem::path& file) : m_path(file) {
  std::error_code error;
  // A failure here is ignored because the open below then fails and reports it.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  m_out.open(file, std::ios::out | std::ios::trunc);
  if (!m_out) throw std::runtime_error(file.string() + ": cannot write the input journal");
  m_out << InputJournalFormat::kHeader << '\n';
  m_out.flush();
  Log::Info("InputRecorder - recording input to " + file.string());
}

void InputRecorder::OnFrameEvents(std::uint64_t frame, std::vector<InputEvent>& events) {
  if (events.empty()) return;
  for (const InputEvent& event : events) m_out << InputJournalFormat::FormatLine(frame, event) << '\n';
  // Flushing before the test brings buffered write errors to light. The stream stays failed
  // afterwards, so each later frame with events logs again.
  m_out.flush();
  if (!m_out) Log::Error("InputRecorder - cannot write to " + m_path.string());
}

}  // namespace engine
