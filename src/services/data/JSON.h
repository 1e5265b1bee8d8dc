#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Orlumi::Libs::JSON {

// A JSON tree. Object members keep their insertion order; setting an existing
// member replaces its value.
using JSONNode = nlohmann::ordered_json;

// Safe entry points for text that comes from storage: nothing here throws.
class JSON {
 public:
  // Nesting deeper than this is refused: stored text is ours and never that deep.
  static constexpr int kMaxDepth = 64;

  // None for text that is not one complete JSON value (or nests too deep).
  static std::optional<JSONNode> Parse(std::string_view text);
  // Compact text; invalid UTF-8 in strings is replaced rather than thrown on.
  static std::string ToText(const JSONNode& node);
  // The member, or null when it is missing or `object` is not an object.
  static const JSONNode& Member(const JSONNode& object, std::string_view name);
};

}  // namespace Orlumi::Libs::JSON
