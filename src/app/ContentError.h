#pragma once

#include <stdexcept>
#include <string>

namespace Vantor {

// A content file the game cannot run with. It names the file and the field so
// a designer can fix the data without reading code; the game refuses to start.
class ContentError : public std::runtime_error {
 public:
  ContentError(std::string file, std::string field, const std::string& message);

  const std::string& File() const { return m_file; }
  const std::string& Field() const { return m_field; }

 private:
  std::string m_file;
  std::string m_field;
};

}  // namespace Vantor
