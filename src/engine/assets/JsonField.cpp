/*
 * Walks a parsed JSON document and converts its nodes to typed values, with errors that name the
 * file and the field. Each step down, by key or index, makes a new JsonField that shares the
 * document and extends the path, so a later failure can say where it happened. The As readers
 * check the node's kind before converting it, while the Get readers go through Find and use the
 * fallback when it returns nothing.
 */
#include "engine/assets/JsonField.h"

#include <cmath>
#include <limits>

#include "engine/core/ContentError.h"

namespace engine {

namespace {

const char* KindName(const nlohmann::json& node) {
  switch (node.type()) {
    case nlohmann::json::value_t::null:
      return "null";
    case nlohmann::json::value_t::object:
      return "object";
    case nlohmann::json::value_t::array:
      return "array";
    case nlohmann::json::value_t::string:
      return "string";
    case nlohmann::json::value_t::boolean:
      return "boolean";
    case nlohmann::json::value_t::number_float:
      // Floats are told apart from integers so that a failed AsInt on 2.5 reads "expected integer,
      // found number".
      return "number";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
      return "integer";
    default:
      return "value";
  }
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Takes "#rrggbb" or "#rrggbbaa" in either letter case. "#ff8000" runs the loop three times and
// gives 255, 128, 0, with alpha left at its preset 255.
std::optional<Color> ParseHexColor(const std::string& text) {
  if (text.size() != 7 && text.size() != 9) return std::nullopt;
  if (text[0] != '#') return std::nullopt;
  unsigned channels[4] = {0, 0, 0, 255};
  // The two lengths let through above are odd, so every pair read here is complete.
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    const int high = HexDigit(text[1 + i * 2]);
    const int low = HexDigit(text[2 + i * 2]);
    if (high < 0 || low < 0) return std::nullopt;
    channels[i] = static_cast<unsigned>(high * 16 + low);
  }
  return Color::FromRgba8(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace

// `node` must point into `document`: sharing ownership of the document is what keeps the raw
// pointer valid.
JsonField::JsonField(std::shared_ptr<const nlohmann::json> document, const nlohmann::json* node,
                     std::string file, std::string path)
    : m_document(std::move(document)), m_node(node), m_file(std::move(file)), m_path(std::move(path)) {}

void JsonField::Fail(const std::string& problem) const { throw ContentError(m_file, m_path, problem); }

void JsonField::Expect(bool ok, const char* expected) const {
  // The message is built only on failure, from the kind the node really has.
  if (!ok) Fail(std::string("expected ") + expected + ", found " + KindName(*m_node));
}

JsonField JsonField::Child(const nlohmann::json* node, std::string path) const {
  return JsonField(m_document, node, m_file, std::move(path));
}

JsonField JsonField::operator[](std::string_view key) const {
  Expect(IsObject(), "object");
  // Members of the root get no leading dot: "cases" at the root, then "cases[2].name" further
  // down.
  const std::string path = m_path.empty() ? std::string(key) : m_path + "." + std::string(key);
  const auto found = m_node->find(key);
  // Throws directly rather than through Fail, so that the error carries the missing member's path
  // and not its parent's.
  if (found == m_node->end()) throw ContentError(m_file, path, "missing");
  return Child(&*found, path);
}

// Unlike Find, this does not throw on a node that is not an object, and it counts a member holding
// null as present.
bool JsonField::Has(std::string_view key) const { return IsObject() && m_node->contains(key); }

std::optional<JsonField> JsonField::Find(std::string_view key) const {
  Expect(IsObject(), "object");
  const auto found = m_node->find(key);
  // Null counts as absent here, whereas operator[] returns the null node and leaves the typed read
  // to fail.
  if (found == m_node->end() || found->is_null()) return std::nullopt;
  // Goes back through operator[] so the result gets its full path.
  return (*this)[key];
}

JsonField JsonField::At(std::size_t index) const {
  Expect(IsArray(), "array");
  const std::string path = m_path + "[" + std::to_string(index) + "]";
  // Checked first because indexing a const JSON array out of range is undefined.
  if (index >= m_node->size()) throw ContentError(m_file, path, "missing");
  return Child(&(*m_node)[index], path);
}

std::size_t JsonField::Size() const {
  Expect(IsArray() || IsObject(), "array");
  return m_node->size();
}

std::vector<JsonField> JsonField::Items() const {
  Expect(IsArray(), "array");
  std::vector<JsonField> items;
  items.reserve(m_node->size());
  for (std::size_t i = 0; i < m_node->size(); ++i) items.push_back(At(i));
  return items;
}

std::vector<std::pair<std::string, JsonField>> JsonField::Members() const {
  Expect(IsObject(), "object");
  std::vector<std::pair<std::string, JsonField>> members;
  for (const auto& [key, value] : m_node->items()) {
    // `value` refers to the element inside the document, not to a copy, so its address outlives
    // the loop.
    members.emplace_back(key, Child(&value, m_path.empty() ? key : m_path + "." + key));
  }
  return members;
}

std::string JsonField::AsString() const {
  Expect(m_node->is_string(), "string");
  return m_node->get<std::string>();
}

bool JsonField::AsBool() const {
  Expect(m_node->is_boolean(), "boolean");
  return m_node->get<bool>();
}

std::int64_t JsonField::AsInt() const {
  return AsInt(std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
}

std::int64_t JsonField::AsInt(std::int64_t min, std::int64_t max) const {
  std::int64_t value = 0;
  // Must come before the is_number_integer test, which is true for unsigned numbers too.
  if (m_node->is_number_unsigned()) {
    const auto raw = m_node->get<std::uint64_t>();
    // A larger value would turn negative in the cast below.
    if (raw > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      Fail("integer out of range");
    value = static_cast<std::int64_t>(raw);
  } else if (m_node->is_number_integer()) {
    value = m_node->get<std::int64_t>();
  } else if (m_node->is_number_float()) {
    // Whole numbers written as 3.0 are still integers; 2.5 is not.
    const double raw = m_node->get<double>();
    // The limit lies just under 2^63 (about 9.22e18), beyond which the cast to a 64-bit integer
    // would be undefined.
    if (!std::isfinite(raw) || std::trunc(raw) != raw || std::fabs(raw) > 9.0e18) Expect(false, "integer");
    value = static_cast<std::int64_t>(raw);
  } else {
    Expect(false, "integer");
  }
  // Both ends are allowed: with 1..5, 5 passes and 6 fails.
  if (value < min || value > max) {
    Fail("expected integer in " + std::to_string(min) + ".." + std::to_string(max) + ", found " +
         std::to_string(value));
  }
  return value;
}

double JsonField::AsDouble() const {
  Expect(m_node->is_number(), "number");
  return m_node->get<double>();
}

float JsonField::AsFloat() const {
  const double value = AsDouble();
  // A double beyond float's range has no float value: the conversion would be undefined.
  if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max())
    Fail("number out of range");
  return static_cast<float>(value);
}

Vec2 JsonField::AsVec2() const {
  if (IsArray()) {
    if (Size() != 2) Fail("expected [x, y]");
    // Each element is read through At, so a bad one is reported with its index, such as "pos[1]".
    return {At(0).AsFloat(), At(1).AsFloat()};
  }
  Expect(IsObject(), "[x, y]");
  return {(*this)["x"].AsFloat(), (*this)["y"].AsFloat()};
}

Color JsonField::AsColor() const {
  if (m_node->is_string()) {
    const auto parsed = ParseHexColor(m_node->get<std::string>());
    if (!parsed) Fail("expected colour \"#rrggbb\" or \"#rrggbbaa\"");
    return *parsed;
  }
  if (IsArray()) {
    if (Size() != 3 && Size() != 4) Fail("expected [r, g, b] or [r, g, b, a]");
    // Three elements leave alpha at 1, fully opaque. Braces evaluate in order, so the first bad
    // component is the one reported.
    return {At(0).AsFloat(), At(1).AsFloat(), At(2).AsFloat(), Size() == 4 ? At(3).AsFloat() : 1.0f};
  }
  Expect(IsObject(), "colour");
  // Only alpha is optional; a missing r, g or b throws.
  return {(*this)["r"].AsFloat(), (*this)["g"].AsFloat(), (*this)["b"].AsFloat(), GetFloat("a", 1.0f)};
}

std::string JsonField::GetString(std::string_view key, std::string fallback) const {
  const auto field = Find(key);
  // A present member of another kind throws in AsString instead of yielding the fallback.
  return field ? field->AsString() : std::move(fallback);
}

bool JsonField::GetBool(std::string_view key, bool fallback) const {
  const auto field = Find(key);
  return field ? field->AsBool() : fallback;
}

std::int64_t JsonField::GetInt(std::string_view key, std::int64_t fallback) const {
  const auto field = Find(key);
  return field ? field->AsInt() : fallback;
}

double JsonField::GetDouble(std::string_view key, double fallback) const {
  const auto field = Find(key);
  return field ? field->AsDouble() : fallback;
}

float JsonField::GetFloat(std::string_view key, float fallback) const {
  const auto field = Find(key);
  return field ? field->AsFloat() : fallback;
}

}  // namespace engine
