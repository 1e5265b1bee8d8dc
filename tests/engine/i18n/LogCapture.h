/*
 * Swaps spdlog's default logger for one that writes into a string stream, so that a test can
 * search what was logged while the object lives, and puts the earlier logger back afterwards.
 */
#pragma once

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <sstream>
#include <string>

// Routes the default logger into a string for the lifetime of the object.
class LogCapture {
 public:
  LogCapture() : m_previous(spdlog::default_logger()) {
    auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(m_stream);
    // Level and message only: without a time stamp the text is the same on every run.
    sink->set_pattern("%l %v");
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("capture", sink));
  }
  // The body runs before m_stream is destroyed, so the default logger has stopped writing to it by
  // then.
  ~LogCapture() { spdlog::set_default_logger(m_previous); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::string Text() const { return m_stream.str(); }
  int Count(const std::string& needle) const {
    const std::string text = Text();
    int count = 0;
    for (auto pos = text.find(needle); pos != std::string::npos; pos = text.find(needle, pos + 1)) ++count;
    return count;
  }

 private:
  std::ostringstream m_stream;
  std::shared_ptr<spdlog::logger> m_previous;
};
