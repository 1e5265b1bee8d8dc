#pragma once

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/IInputJournal.h"

namespace engine {

// --record-input: writes every pointer and key event of every frame to a
// journal file (format in InputJournalFormat.h). Each frame with input is
// flushed, so a crash still leaves the steps that led to it.
class InputRecorder : public IInputJournal {
 public:
  // Creates or truncates the file; throws std::runtime_error naming it when
  // it cannot be written.
  explicit InputRecorder(const std::filesystem::path& file);

  void OnFrameEvents(std::uint64_t frame, std::vector<InputEvent>& events) override;

  const std::filesystem::path& Path() const { return m_path; }

 private:
  std::filesystem::path m_path;
  std::ofstream m_out;
};

}  // namespace engine
