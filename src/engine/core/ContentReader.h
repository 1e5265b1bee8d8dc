#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Reads one object of a content file; every content file of the game and the
// engine goes through it, so they all follow the same rules:
// - an absent member leaves the target at its default; a member written as
//   null is not absent but a wrong value (only IsNull() lets a field accept it);
// - integers are exact: 3.0 and 2.5 are not integers, and every integer must
//   fit its target (and the range a caller gives);
// - paths are relative to the assets folder and never leave it;
// - every failure is a ContentError naming the file and the full field path
//   ("game.rewardRankSteps[2]").
class ContentReader {
 public:
  // How a JSON value fits an integer type.
  enum class IntegerFit { Fits, NotInteger, Negative, OutOfRange };

  // Parses a whole file. An empty (or whitespace-only) file reads as {}.
  static nlohmann::json ParseFile(const std::filesystem::path& file, const std::string& displayName);
  // The same for text already in memory; `displayName` stands for the file in errors.
  static nlohmann::json ParseText(std::string_view text, const std::string& displayName);

  // Why `relativePath` cannot name a file inside the assets folder ("" when it can).
  static std::string PathProblem(std::string_view relativePath);

  // The one rule for whole numbers, for readers that report in their own
  // words (the save file): `out` is set only when the value fits.
  template <typename T>
  static IntegerFit FitInteger(const nlohmann::json& value, T& out);

  ContentReader(const nlohmann::json& node, std::string file, std::string path,
                std::filesystem::path assetsRoot);

  const std::string& File() const { return m_file; }
  const std::string& Path() const { return m_path; }
  const std::filesystem::path& AssetsRoot() const { return m_assetsRoot; }
  const nlohmann::json& Node() const { return m_node; }
  std::string FieldPath(std::string_view name) const;

  // A member written as null counts as present.
  bool Has(std::string_view name) const;
  // For the few fields documented as "or null".
  bool IsNull(std::string_view name) const;
  // Member names in file order (e.g. the keys of a term table).
  std::vector<std::string> Names() const;
  // Fails on any member not in the list: a misspelt field would otherwise be
  // silently replaced by its default.
  void RejectUnknown(std::initializer_list<std::string_view> known) const;
  void RejectUnknown(const std::vector<std::string>& known) const;

  void Read(std::string_view name, bool& out) const;
  void Read(std::string_view name, int& out) const;
  // An integer within [min, max].
  void Read(std::string_view name, int& out, int min, int max) const;
  void Read(std::string_view name, std::uint64_t& out) const;
  void Read(std::string_view name, float& out) const;
  // A number within [min, max].
  void Read(std::string_view name, float& out, float min, float max) const;
  void Read(std::string_view name, std::string& out) const;
  void Read(std::string_view name, engine::Vec2& out) const;
  void Read(std::string_view name, engine::Vec3& out) const;
  void Read(std::string_view name, std::vector<int>& out) const;
  void Read(std::string_view name, std::vector<float>& out) const;
  void Read(std::string_view name, std::vector<std::string>& out) const;

  // A picture is a path relative to the assets folder; it must name a file there.
  void ReadPicture(std::string_view name, std::string& out) const;
  void ReadPictureList(std::string_view name, std::vector<std::string>& out) const;
  // Checks a picture path found elsewhere (e.g. inside a list of objects).
  void CheckPicture(const std::string& field, const std::string& relativePath) const;
  // Any other content file named by a field (a clip, a case): same rule as pictures.
  void ReadFile(std::string_view name, std::string& out) const;

  // Required members.
  ContentReader Object(std::string_view name) const;
  std::vector<ContentReader> ObjectList(std::string_view name) const;
  void Require(std::string_view name) const;

  [[noreturn]] void Fail(std::string_view name, const std::string& message) const;
  [[noreturn]] void FailHere(const std::string& message) const;

 private:
  const nlohmann::json* Find(std::string_view name) const;
  const nlohmann::json& ArrayAt(std::string_view name) const;
  void CheckPath(const std::string& field, const std::string& relativePath, const char* what) const;
  int ReadInt(const std::string& field, const nlohmann::json& value, int min, int max) const;
  float ReadFloat(const std::string& field, const nlohmann::json& value) const;

  const nlohmann::json& m_node;
  std::string m_file;
  std::string m_path;
  std::filesystem::path m_assetsRoot;
};

template <typename T>
ContentReader::IntegerFit ContentReader::FitInteger(const nlohmann::json& value, T& out) {
  static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
  // Only integer tokens: a designer who writes 3.0 or 2.5 meant a fraction
  // somewhere, and a silent cut would hide it.
  if (!value.is_number_integer()) return IntegerFit::NotInteger;
  if (value.is_number_unsigned()) {
    const auto wide = value.get<std::uint64_t>();
    if (wide > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return IntegerFit::OutOfRange;
    out = static_cast<T>(wide);
    return IntegerFit::Fits;
  }
  const auto wide = value.get<std::int64_t>();
  if constexpr (std::is_unsigned_v<T>) {
    if (wide < 0) return IntegerFit::Negative;
    if (static_cast<std::uint64_t>(wide) > std::numeric_limits<T>::max()) return IntegerFit::OutOfRange;
  } else {
    if (wide < std::numeric_limits<T>::min() || wide > std::numeric_limits<T>::max())
      return IntegerFit::OutOfRange;
  }
  out = static_cast<T>(wide);
  return IntegerFit::Fits;
}

}  // namespace engine
