/*
 * Copies the shipped content to a temporary folder and lets a test change it there through Read,
 * Write and Edit, so the shipped files stay as they are.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "harness/TempFolder.h"

namespace Vantor {

// A private copy of the shipped content that a test may break.
class ContentFolder {
 public:
  ContentFolder() {
    std::filesystem::copy(CASEFILE_ASSETS_DIR, m_root, std::filesystem::copy_options::recursive);
  }
  // A copied object would hold a path into the first one's temporary folder, so copying is off.
  ContentFolder(const ContentFolder&) = delete;
  ContentFolder& operator=(const ContentFolder&) = delete;

  const std::filesystem::path& Root() const { return m_root; }

  nlohmann::json Read(const std::string& file) const {
    std::ifstream in(m_root / file);
    return nlohmann::json::parse(in);
  }
  // Callers wrap literals in std::string: a bare literal converts to both a string and a json
  // value, and the call would be ambiguous.
  void Write(const std::string& file, const std::string& text) const {
    std::filesystem::create_directories((m_root / file).parent_path());
    std::ofstream(m_root / file) << text;
  }
  void Write(const std::string& file, const nlohmann::json& value) const { Write(file, value.dump(2)); }

  // Sets the member at a JSON pointer, or removes it when value is nullopt.
  void Edit(const std::string& file, const std::string& pointer,
            const std::optional<nlohmann::json>& value) const {
    nlohmann::json document = Read(file);
    const nlohmann::json::json_pointer where(pointer);
    if (value) {
      // Members missing from an object are created, which is how a test adds a misspelt field.
      document[where] = *value;
    } else if (nlohmann::json& parent = document[where.parent_pointer()]; parent.is_array()) {
      // Array items are erased by number and the later ones move down: removing "/missions/2" from
      // three missions leaves two.
      parent.erase(static_cast<std::size_t>(std::stoul(where.back())));
    } else {
      parent.erase(where.back());
    }
    Write(file, document);
  }

 private:
  // Declared before m_root, whose initial value is built from its path.
  harness::TempFolder m_temp{"casefile-content"};
  std::filesystem::path m_root = m_temp.Path() / "assets";
};

}  // namespace Vantor
