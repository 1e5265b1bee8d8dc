/*
 * Turns each call into a timestamped JSON line and appends it to a file opened once in the
 * constructor. Failures go to stderr and are not passed to the caller.
 */
#include "desktop/analytics/JsonLineLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <system_error>

namespace Vantor::Desktop {

JsonLineLog::JsonLineLog(const std::filesystem::path& file, const platform::IClock& clock)
    : m_clock(clock), m_file(file) {
  std::error_code error;
  // The error_code overload does not throw on failure; a missing folder then shows up as a failed
  // open.
  std::filesystem::create_directories(file.parent_path(), error);
  m_fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (m_fd < 0) std::cerr << "JsonLineLog - Cannot open " << file << ": " << std::strerror(errno) << '\n';
}

JsonLineLog::~JsonLineLog() {
  if (m_fd >= 0) ::close(m_fd);
}

void JsonLineLog::Append(const std::string& call, const nlohmann::ordered_json& arguments) {
  nlohmann::ordered_json line = nlohmann::ordered_json::object();
  line["t"] = m_clock.UtcNowMs();
  line["call"] = call;
  // An argument named "t" or "call" would replace the value set above.
  for (const auto& [name, value] : arguments.items()) line[name] = value;
  // Invalid UTF-8 is replaced instead of making dump throw.
  const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";

  std::lock_guard lock(m_mutex);
  if (m_fd < 0) return;
  // One write per line; retried whole when a signal interrupts it before any byte went out.
  ssize_t written;
  do {
    written = ::write(m_fd, text.data(), text.size());
  } while (written < 0 && errno == EINTR);
  // After a partial write the remaining bytes are not sent again.
  if (written != static_cast<ssize_t>(text.size())) {
    std::cerr << "JsonLineLog - Short write to " << m_file << '\n';
  }
}

}  // namespace Vantor::Desktop
