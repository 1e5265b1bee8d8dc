#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"

// Sends the engine log to a temporary file for the lifetime of the object,
// then back to stderr alone.
class LogCapture {
 public:
  LogCapture()
      : m_file(std::filesystem::temp_directory_path() /
               ("casefile-log-" + std::to_string(::getpid()) + "-" +
                std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ".txt")) {
    std::filesystem::remove(m_file);
    engine::Log::Configure(engine::Log::Level::Info, m_file);
  }
  ~LogCapture() {
    engine::Log::Configure(engine::Log::Level::Info);
    std::filesystem::remove(m_file);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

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
  std::filesystem::path m_file;
};
