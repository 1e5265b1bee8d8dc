#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// One node of a loaded content file, with the path that leads to it
// ("cases[2].name"). Every typed read checks the node and throws a
// ContentError naming the file and the field; nothing falls back silently.
class JsonField {
 public:
  JsonField(std::shared_ptr<const nlohmann::json> document, const nlohmann::json* node, std::string file,
            std::string path);

  const std::string& File() const { return m_file; }
  // "" for the root.
  const std::string& Path() const { return m_path; }
  const nlohmann::json& Raw() const { return *m_node; }

  bool IsNull() const { return m_node->is_null(); }
  bool IsObject() const { return m_node->is_object(); }
  bool IsArray() const { return m_node->is_array(); }

  // Members of an object; throws when this is not an object or `key` is missing.
  JsonField operator[](std::string_view key) const;
  bool Has(std::string_view key) const;
  // The member when present (and not null), nothing otherwise.
  std::optional<JsonField> Find(std::string_view key) const;
  // Elements of an array; throws when this is not an array or out of range.
  JsonField At(std::size_t index) const;
  std::size_t Size() const;
  std::vector<JsonField> Items() const;
  std::vector<std::pair<std::string, JsonField>> Members() const;

  std::string AsString() const;
  bool AsBool() const;
  std::int64_t AsInt() const;
  // An integer within [min, max].
  std::int64_t AsInt(std::int64_t min, std::int64_t max) const;
  double AsDouble() const;
  // A number within float's range.
  float AsFloat() const;
  // [x, y] or {"x": .., "y": ..}.
  Vec2 AsVec2() const;
  // "#rrggbb", "#rrggbbaa", [r, g, b(, a)] in 0..1, or {"r":..,"g":..,"b":..(,"a":..)}.
  Color AsColor() const;

  // Optional members: the default only when the member is absent or null;
  // a present member of the wrong kind still fails.
  std::string GetString(std::string_view key, std::string fallback) const;
  bool GetBool(std::string_view key, bool fallback) const;
  std::int64_t GetInt(std::string_view key, std::int64_t fallback) const;
  double GetDouble(std::string_view key, double fallback) const;
  float GetFloat(std::string_view key, float fallback) const;

  // For checks the readers above do not cover ("expected a positive count").
  [[noreturn]] void Fail(const std::string& problem) const;

 private:
  JsonField Child(const nlohmann::json* node, std::string path) const;
  void Expect(bool ok, const char* expected) const;

  std::shared_ptr<const nlohmann::json> m_document;
  const nlohmann::json* m_node;
  std::string m_file;
  std::string m_path;
};

}  // namespace engine
