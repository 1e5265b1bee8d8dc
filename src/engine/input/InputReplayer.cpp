/*
 * Loads a whole journal up front, then hands its events out frame by frame. The constructor leaves
 * m_entries ordered by frame, and OnFrameEvents relies on that to walk it once with m_next, so
 * frames must be asked for in rising order.
 */
#include "engine/input/InputReplayer.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace engine {

InputReplayer::InputReplayer(const std::filesystem::path& file) : m_path(file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file.string() + ": cannot read the input journal");
  std::string line;
  std::size_t number = 0;
  while (std::getline(in, line)) {
    // Counts blank and comment lines too, so the number in an error matches the file.
    ++number;
    std::optional<InputJournalFormat::Entry> entry;
    try {
      entry = InputJournalFormat::ParseLine(line);
    } catch (const std::invalid_argument& error) {
      throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": " + error.what());
    }
    if (!entry) continue;
    // Equal frames pass, since one frame can hold several events.
    if (!m_entries.empty() && entry->frame < m_entries.back().frame) {
      throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": frame " +
                               std::to_string(entry->frame) + " comes after frame " +
                               std::to_string(m_entries.back().frame));
    }
    m_entries.push_back(*entry);
  }
  Log::Info("InputReplayer - replaying " + std::to_string(m_entries.size()) + " events from " +
            file.string());
}

void InputReplayer::OnFrameEvents(std::uint64_t frame, std::vector<InputEvent>& events) {
  // Live input is discarded even on frames without recorded events.
  events.clear();
  // Frames the run skipped (none in a faithful replay) drop their events
  // rather than delivering them late.
  while (m_next < m_entries.size() && m_entries[m_next].frame < frame) {
    Log::Warning("InputReplayer - frame " + std::to_string(m_entries[m_next].frame) +
                 " never ran; dropping its event");
    ++m_next;
  }
  // With entries at frames 5, 5 and 9, frame 5 delivers two events in file order and leaves m_next
  // on the third.
  while (m_next < m_entries.size() && m_entries[m_next].frame == frame)
    events.push_back(m_entries[m_next++].event);
  if (Finished() && !m_reportedEnd) {
    m_reportedEnd = true;
    Log::Info("InputReplayer - end of " + m_path.string());
  }
}

}  // namespace engine
