#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A content file that cannot be used: missing, not parseable, or with a field
// that is absent or of the wrong kind. The message always names the file, and
// the field when there is one: "assets/x.json: field 'cases[2].name': expected string".
class ContentError : public std::runtime_error {
 public:
  ContentError(std::string file, std::string field, const std::string& problem);

  const std::string& File() const { return m_file; }
  // Empty when the problem is the whole file.
  const std::string& Field() const { return m_field; }

 private:
  std::string m_file;
  std::string m_field;
};

}  // namespace engine
