#pragma once

#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/IClock.h"

namespace Vantor::Desktop {

// An append-only log of one JSON object per line:
// {"t": <UTC ms>, "call": "<operation>", ...arguments}. Each line goes out in a
// single write(2) on an O_APPEND descriptor, so a line is never half written
// and several writers never interleave inside one.
class JsonLineLog {
 public:
  // Creates the folder when missing. A log that cannot be opened reports it
  // once and drops its lines.
  JsonLineLog(const std::filesystem::path& file, const platform::IClock& clock);
  ~JsonLineLog();
  JsonLineLog(const JsonLineLog&) = delete;
  JsonLineLog& operator=(const JsonLineLog&) = delete;

  void Append(const std::string& call,
              const nlohmann::ordered_json& arguments = nlohmann::ordered_json::object());
  bool IsOpen() const { return m_fd >= 0; }

 private:
  const platform::IClock& m_clock;
  std::filesystem::path m_file;
  std::mutex m_mutex;
  int m_fd = -1;
};

}  // namespace Vantor::Desktop
