#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "harness/TempFolder.h"

namespace harness {

// Sends the engine log to a file of its own for the lifetime of the object,
// then back to stderr alone.
class LogCapture {
 public:
  LogCapture() { engine::Log::Configure(engine::Log::Level::Info, m_file); }
  ~LogCapture() { engine::Log::Configure(engine::Log::Level::Info); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::filesystem::path& File() const { return m_file; }

  std::string Text() const {
    engine::Log::Flush();
    std::ifstream in(m_file);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  int Count(const std::string& needle) const {
    const std::string text = Text();
    int count = 0;
    for (auto pos = text.find(needle); pos != std::string::npos; pos = text.find(needle, pos + 1)) ++count;
    return count;
  }

 private:
  TempFolder m_folder{"casefile-log"};
  std::filesystem::path m_file = m_folder.Path() / "casefile.log";
};

}  // namespace harness
