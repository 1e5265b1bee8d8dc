#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// One language's translations: a flat JSON object of term key -> text.
class TermTable {
 public:
  TermTable() = default;

  // Throws std::runtime_error naming the file (and the key, when one is at
  // fault) for a missing file, bad JSON or a value that is not a string.
  static TermTable Load(const std::filesystem::path& file);
  static TermTable Parse(std::string_view json, const std::string& sourceName);

  const std::string* Find(std::string_view key) const;
  std::size_t Size() const { return m_terms.size(); }

 private:
  std::map<std::string, std::string, std::less<>> m_terms;
};

}  // namespace engine
