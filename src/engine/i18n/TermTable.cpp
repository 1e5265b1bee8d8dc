#include "engine/i18n/TermTable.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace engine {

TermTable TermTable::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot open term table");
  std::ostringstream content;
  content << in.rdbuf();
  return Parse(content.str(), file.string());
}

TermTable TermTable::Parse(std::string_view json, const std::string& sourceName) {
  nlohmann::json root;
  try {
    root = nlohmann::json::parse(json);
  } catch (const nlohmann::json::parse_error& error) {
    throw std::runtime_error(sourceName + ": bad JSON: " + error.what());
  }
  if (!root.is_object()) throw std::runtime_error(sourceName + ": a term table must be a JSON object");
  TermTable table;
  for (const auto& [key, value] : root.items()) {
    if (key.empty()) throw std::runtime_error(sourceName + ": empty term key");
    if (!value.is_string()) {
      throw std::runtime_error(sourceName + ": term \"" + key + "\" must be a string, not " +
                               std::string(value.type_name()));
    }
    table.m_terms.emplace(key, value.get<std::string>());
  }
  return table;
}

const std::string* TermTable::Find(std::string_view key) const {
  const auto it = m_terms.find(key);
  return it == m_terms.end() ? nullptr : &it->second;
}

}  // namespace engine
