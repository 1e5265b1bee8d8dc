#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

#include "engine/core/IInputJournal.h"
#include "engine/input/InputJournalFormat.h"

namespace engine {

// --replay-input: replaces each frame's input by the events a journal
// recorded for that frame, and nothing else, so live input cannot disturb a
// replay. With the same --seed and --fixed-dt the run repeats frame for frame.
class InputReplayer : public IInputJournal {
 public:
  // Reads the whole journal; throws std::runtime_error with the file and
  // line number of the first line that is not an event, or of a frame that
  // goes backwards.
  explicit InputReplayer(const std::filesystem::path& file);

  void OnFrameEvents(std::uint64_t frame, std::vector<InputEvent>& events) override;

  // True once every recorded event has been handed out.
  bool Finished() const { return m_next >= m_entries.size(); }
  std::size_t EventCount() const { return m_entries.size(); }

 private:
  std::filesystem::path m_path;
  std::vector<InputJournalFormat::Entry> m_entries;
  std::size_t m_next = 0;
  bool m_reportedEnd = false;
};

}  // namespace engine
