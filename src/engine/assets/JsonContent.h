#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/assets/JsonField.h"

namespace engine {

// A parsed content file. Loading fails with a ContentError naming the file for
// a missing or unreadable file and for bad JSON (with the parser's position).
class JsonContent {
 public:
  static JsonContent LoadFile(const std::filesystem::path& path);
  // `sourceName` stands for the file in error messages.
  static JsonContent Parse(std::string_view text, std::string sourceName);

  const std::string& File() const { return m_file; }
  JsonField Root() const;

 private:
  JsonContent(std::shared_ptr<const nlohmann::json> document, std::string file);

  std::shared_ptr<const nlohmann::json> m_document;
  std::string m_file;
};

}  // namespace engine
