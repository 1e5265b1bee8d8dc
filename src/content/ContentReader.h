#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Vantor {

// Reads one object of a content file. Every Read* leaves the target at its
// default when the field is absent and throws a ContentError naming the file
// and the full field path ("game.rewardRankSteps[2]") when it has the wrong
// type or an out-of-range value.
class ContentReader {
 public:
  // Parses a whole file. An empty (or whitespace-only) file reads as {}.
  static nlohmann::json ParseFile(const std::filesystem::path& file, const std::string& displayName);

  ContentReader(const nlohmann::json& node, std::string file, std::string path,
                std::filesystem::path assetsRoot);

  const std::string& File() const { return m_file; }
  const std::string& Path() const { return m_path; }
  const std::filesystem::path& AssetsRoot() const { return m_assetsRoot; }
  const nlohmann::json& Node() const { return m_node; }
  std::string FieldPath(std::string_view name) const;

  bool Has(std::string_view name) const;
  // Fails on any member not in the list: a misspelt field would otherwise be
  // silently replaced by its default.
  void RejectUnknown(std::initializer_list<std::string_view> known) const;
  void RejectUnknown(const std::vector<std::string>& known) const;

  void Read(std::string_view name, bool& out) const;
  void Read(std::string_view name, int& out) const;
  void Read(std::string_view name, std::uint64_t& out) const;
  void Read(std::string_view name, float& out) const;
  void Read(std::string_view name, std::string& out) const;
  void Read(std::string_view name, engine::Vec2& out) const;
  void Read(std::string_view name, engine::Vec3& out) const;
  void Read(std::string_view name, std::vector<int>& out) const;
  void Read(std::string_view name, std::vector<std::string>& out) const;

  // A picture is a path relative to the assets folder; it must name a file there.
  void ReadPicture(std::string_view name, std::string& out) const;
  void ReadPictureList(std::string_view name, std::vector<std::string>& out) const;
  // Checks a picture path found elsewhere (e.g. inside a list of objects).
  void CheckPicture(const std::string& field, const std::string& relativePath) const;

  // Required members.
  ContentReader Object(std::string_view name) const;
  std::vector<ContentReader> ObjectList(std::string_view name) const;
  void Require(std::string_view name) const;

  [[noreturn]] void Fail(std::string_view name, const std::string& message) const;
  [[noreturn]] void FailHere(const std::string& message) const;

 private:
  const nlohmann::json* Find(std::string_view name) const;
  const nlohmann::json& ArrayAt(std::string_view name) const;

  const nlohmann::json& m_node;
  std::string m_file;
  std::string m_path;
  std::filesystem::path m_assetsRoot;
};

}  // namespace Vantor
