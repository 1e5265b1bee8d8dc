/*
 * Parses and prints JSON text and looks up members, reporting failure through return values.
 */
#include "services/data/JSON.h"

namespace Orlumi::Libs::JSON {

std::optional<JSONNode> JSON::Parse(std::string_view text) {
  bool tooDeep = false;
  const auto limitDepth = [&tooDeep](int depth, JSONNode::parse_event_t, JSONNode&) {
    // Returning false only discards the value at hand, so the flag is what refuses the whole text.
    if (depth > kMaxDepth) tooDeep = true;
    return !tooDeep;
  };
  JSONNode node = JSONNode::parse(text.begin(), text.end(), limitDepth, /*allow_exceptions=*/false);
  if (tooDeep || node.is_discarded()) return std::nullopt;
  return node;
}

std::string JSON::ToText(const JSONNode& node) {
  return node.dump(-1, ' ', false, JSONNode::error_handler_t::replace);
}

const JSONNode& JSON::Member(const JSONNode& object, std::string_view name) {
  // Static, so the returned reference outlives the call.
  static const JSONNode null;
  if (!object.is_object()) return null;
  const auto it = object.find(name);
  return it == object.end() ? null : *it;
}

}  // namespace Orlumi::Libs::JSON
