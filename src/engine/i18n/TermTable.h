#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// One language's translations: a flat JSON object of term key -> text.
class TermTable {
 public:
  using Terms = std::map<std::string, std::string, std::less<>>;

  TermTable() = default;

  // Throws ContentError naming the file (and the key, when one is at fault)
  // for a missing file, bad JSON or a value that is not a string.
  static TermTable Load(const std::filesystem::path& file);
  static TermTable Parse(std::string_view json, const std::string& sourceName);

  const std::string* Find(std::string_view key) const;
  std::size_t Size() const { return m_terms.size(); }

 private:
  explicit TermTable(Terms terms) : m_terms(std::move(terms)) {}

  Terms m_terms;
};

}  // namespace engine
