#include "engine/i18n/TermTable.h"

#include "engine/core/ContentReader.h"

namespace engine {

namespace {

TermTable::Terms ReadTerms(const nlohmann::json& root, const std::string& sourceName) {
  // A term table's members are its data: every key is a term, so there is no
  // unknown field to refuse, only values that are not texts.
  const ContentReader reader(root, sourceName, "", {});
  TermTable::Terms terms;
  for (const std::string& key : reader.Names()) {
    if (key.empty()) reader.FailHere("empty term key");
    std::string text;
    reader.Read(key, text);
    terms.emplace(key, std::move(text));
  }
  return terms;
}

}  // namespace

TermTable TermTable::Load(const std::filesystem::path& file) {
  const std::string name = file.string();
  return TermTable(ReadTerms(ContentReader::ParseFile(file, name), name));
}

TermTable TermTable::Parse(std::string_view json, const std::string& sourceName) {
  return TermTable(ReadTerms(ContentReader::ParseText(json, sourceName), sourceName));
}

const std::string* TermTable::Find(std::string_view key) const {
  const auto it = m_terms.find(key);
  return it == m_terms.end() ? nullptr : &it->second;
}

}  // namespace engine
