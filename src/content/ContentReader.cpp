/*
 * Reads typed values out of one JSON object and throws a ContentError with file and field path
 * when a value does not fit. ParseFile gives the root; Object and ObjectList make child readers
 * whose longer path keeps errors exact at depth. The Read overloads share one contract: an absent
 * field leaves the target untouched, so its default stands, while a present field of the wrong
 * type or range throws. Callers therefore use Require for what must be there and RejectUnknown to
 * catch misspelled names, which would otherwise look like absent fields.
 */
#include "content/ContentReader.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <limits>
#include <sstream>

#include "content/ContentError.h"

namespace Vantor {

using nlohmann::json;

namespace {

// The library names integers and fractions alike "number", so 1.5 in an integer field reads
// "expected an integer, found number".
std::string TypeName(const json& value) { return value.type_name(); }

std::string IndexPath(const std::string& base, std::size_t index) {
  return base + "[" + std::to_string(index) + "]";
}

// A double beyond float's range has no float value (the conversion is undefined).
bool FitsFloat(const json& value) {
  // Compared as a double, before any narrowing: 1e39 is refused, 3e38 fits. The lower bound is
  // -max() because min() is the smallest positive normal float.
  const double number = value.get<double>();
  return number >= -std::numeric_limits<float>::max() && number <= std::numeric_limits<float>::max();
}

}  // namespace

json ContentReader::ParseFile(const std::filesystem::path& file, const std::string& displayName) {
  // A folder opens as an empty stream on Linux: it must not pass for an empty
  // file, which would quietly give every default.
  std::error_code error;
  // With the error code, a missing path gives false instead of throwing, and the failed open below
  // reports it.
  if (std::filesystem::is_directory(file, error))
    throw ContentError(displayName, "", "is a folder, not a file");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError(displayName, "", "cannot open the file");
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  // all_of is true for an empty text too, so an empty or blank file counts as an object without
  // fields. The cast to unsigned char matters: isspace is undefined for negative values, which
  // bytes of UTF-8 text can be as plain char.
  if (std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; })) {
    return json::object();
  }
  try {
    json parsed = json::parse(text);
    if (!parsed.is_object()) throw ContentError(displayName, "", "the file must hold one JSON object");
    return parsed;
  } catch (const json::exception& e) {  // parse errors, and numbers beyond a double's range
    throw ContentError(displayName, "", std::string("not valid JSON: ") + e.what());
  }
}

ContentReader::ContentReader(const json& node, std::string file, std::string path,
                             std::filesystem::path assetsRoot)
    : m_node(node), m_file(std::move(file)), m_path(std::move(path)), m_assetsRoot(std::move(assetsRoot)) {
  // The other methods look fields up by name and rely on the node being an object.
  if (!m_node.is_object()) FailHere("expected an object, found " + TypeName(m_node));
}

// Under "minigames[1]", "kind" becomes "minigames[1].kind"; at the root, where the path is empty,
// it stays "kind".
std::string ContentReader::FieldPath(std::string_view name) const {
  if (m_path.empty()) return std::string(name);
  return m_path + "." + std::string(name);
}

bool ContentReader::Has(std::string_view name) const { return Find(name) != nullptr; }

// Null means absent. A field written as JSON null is present: it satisfies Has and Require, then
// fails the type check of Read.
const json* ContentReader::Find(std::string_view name) const {
  auto it = m_node.find(name);
  if (it == m_node.end()) return nullptr;
  return &*it;
}

void ContentReader::RejectUnknown(std::initializer_list<std::string_view> known) const {
  for (const auto& [key, value] : m_node.items()) {
    if (std::find(known.begin(), known.end(), key) == known.end()) Fail(key, "unknown field");
  }
}

void ContentReader::RejectUnknown(const std::vector<std::string>& known) const {
  for (const auto& [key, value] : m_node.items()) {
    if (std::find(known.begin(), known.end(), key) == known.end()) Fail(key, "unknown field");
  }
}

// Always throws. The callers count on that and use the checked value right after without a return.
void ContentReader::Fail(std::string_view name, const std::string& message) const {
  throw ContentError(m_file, FieldPath(name), message);
}

void ContentReader::FailHere(const std::string& message) const {
  throw ContentError(m_file, m_path, message);
}

void ContentReader::Require(std::string_view name) const {
  if (!Has(name)) Fail(name, "missing required field");
}

void ContentReader::Read(std::string_view name, bool& out) const {
  const json* value = Find(name);
  if (value == nullptr) return;
  if (!value->is_boolean()) Fail(name, "expected a boolean, found " + TypeName(*value));
  out = value->get<bool>();
}

void ContentReader::Read(std::string_view name, int& out) const {
  const json* value = Find(name);
  if (value == nullptr) return;
  // Also true for unsigned values, but not for 3.0, which the parser stores as a floating-point
  // number.
  if (!value->is_number_integer()) Fail(name, "expected an integer, found " + TypeName(*value));
  const auto wide = value->get<std::int64_t>();
  // An unsigned value above the 64-bit signed range wraps when read as signed:
  // 18446744073709551615 turns into -1 and would pass the range check below. So it is compared
  // unsigned first.
  if (value->is_number_unsigned() && value->get<std::uint64_t>() > std::numeric_limits<int>::max()) {
    Fail(name, "integer out of range");
  }
  if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
    Fail(name, "integer out of range");
  }
  out = static_cast<int>(wide);
}

void ContentReader::Read(std::string_view name, std::uint64_t& out) const {
  const json* value = Find(name);
  if (value == nullptr) return;
  // The parser stores integers without a minus sign as unsigned, so this takes 0 up to the 64-bit
  // maximum and refuses -1 and 1.0.
  if (!value->is_number_unsigned()) Fail(name, "expected a non-negative integer, found " + TypeName(*value));
  out = value->get<std::uint64_t>();
}

void ContentReader::Read(std::string_view name, float& out) const {
  const json* value = Find(name);
  if (value == nullptr) return;
  // Whole numbers are welcome here: 2 reads as 2.0f.
  if (!value->is_number()) Fail(name, "expected a number, found " + TypeName(*value));
  if (!FitsFloat(*value)) Fail(name, "number out of range");
  out = value->get<float>();
}

void ContentReader::Read(std::string_view name, std::string& out) const {
  const json* value = Find(name);
  if (value == nullptr) return;
  if (!value->is_string()) Fail(name, "expected a string, found " + TypeName(*value));
  out = value->get<std::string>();
}

void ContentReader::Read(std::string_view name, engine::Vec2& out) const {
  const json* value = Find(name);
  if (value == nullptr) return;
  // The exact size is checked first, so the indexing below stays in bounds. A bad component is
  // then reported by its index, such as "position[1]" for y.
  if (!value->is_array() || value->size() != 2) Fail(name, "expected [x, y]");
  for (std::size_t i = 0; i < 2; ++i) {
    if (!(*value)[i].is_number()) Fail(IndexPath(std::string(name), i), "expected a number");
    if (!FitsFloat((*value)[i])) Fail(IndexPath(std::string(name), i), "number out of range");
    out[static_cast<int>(i)] = (*value)[i].get<float>();
  }
}

void ContentReader::Read(std::string_view name, engine::Vec3& out) const {
  const json* value = Find(name);
  if (value == nullptr) return;
  if (!value->is_array() || value->size() != 3) Fail(name, "expected [x, y, z]");
  for (std::size_t i = 0; i < 3; ++i) {
    if (!(*value)[i].is_number()) Fail(IndexPath(std::string(name), i), "expected a number");
    if (!FitsFloat((*value)[i])) Fail(IndexPath(std::string(name), i), "number out of range");
    out[static_cast<int>(i)] = (*value)[i].get<float>();
  }
}

// The field must be present: the result of Find is used without a null check, so callers test Has
// first.
const json& ContentReader::ArrayAt(std::string_view name) const {
  const json* value = Find(name);
  if (!value->is_array()) Fail(name, "expected a list, found " + TypeName(*value));
  return *value;
}

void ContentReader::Read(std::string_view name, std::vector<int>& out) const {
  if (!Has(name)) return;
  const json& list = ArrayAt(name);
  // Collected aside and moved at the end, so a bad item leaves out as it was. A valid list
  // replaces the previous content instead of adding to it, and [] empties it.
  std::vector<int> result;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const json& item = list[i];
    if (!item.is_number_integer()) Fail(IndexPath(std::string(name), i), "expected an integer");
    const auto wide = item.get<std::int64_t>();
    // The same unsigned check as for a single int, needed before the signed value can be trusted.
    if ((item.is_number_unsigned() && item.get<std::uint64_t>() > std::numeric_limits<int>::max()) ||
        wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
      Fail(IndexPath(std::string(name), i), "integer out of range");
    }
    result.push_back(static_cast<int>(wide));
  }
  out = std::move(result);
}

void ContentReader::Read(std::string_view name, std::vector<std::string>& out) const {
  if (!Has(name)) return;
  const json& list = ArrayAt(name);
  std::vector<std::string> result;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!list[i].is_string()) Fail(IndexPath(std::string(name), i), "expected a string");
    result.push_back(list[i].get<std::string>());
  }
  out = std::move(result);
}

void ContentReader::CheckPicture(const std::string& field, const std::string& relativePath) const {
  const std::filesystem::path relative(relativePath);
  if (relativePath.empty()) Fail(field, "empty picture path");
  // Content only ever points inside its own folder; this keeps a crafted
  // content pack from reading files elsewhere on the device.
  if (relative.is_absolute()) Fail(field, "picture path must be relative to the assets folder");
  // Compares whole path components: "a..b.png" passes, while "ui/../a.png" is refused even though
  // it would resolve inside the folder.
  for (const auto& part : relative) {
    if (part == "..") Fail(field, "picture path must stay inside the assets folder");
  }
  std::error_code error;
  // The error code turns a failed lookup into false, so it is reported as a missing picture of
  // this field instead of a filesystem exception. A folder is refused as well.
  if (!std::filesystem::is_regular_file(m_assetsRoot / relative, error)) {
    Fail(field, "missing picture \"" + relativePath + "\"");
  }
}

void ContentReader::ReadPicture(std::string_view name, std::string& out) const {
  const json* value = Find(name);
  if (value == nullptr) return;
  if (!value->is_string()) Fail(name, "expected a picture path, found " + TypeName(*value));
  CheckPicture(std::string(name), value->get<std::string>());
  // Keeps the path as written, relative to the assets folder; the joined path serves only for the
  // check.
  out = value->get<std::string>();
}

void ContentReader::ReadPictureList(std::string_view name, std::vector<std::string>& out) const {
  if (!Has(name)) return;
  const json& list = ArrayAt(name);
  std::vector<std::string> result;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string field = IndexPath(std::string(name), i);
    if (!list[i].is_string()) Fail(field, "expected a picture path");
    CheckPicture(field, list[i].get<std::string>());
    result.push_back(list[i].get<std::string>());
  }
  out = std::move(result);
}

ContentReader ContentReader::Object(std::string_view name) const {
  // Unlike ObjectList, an absent field throws here, so callers test Has first when the object is
  // optional.
  Require(name);
  const json* value = Find(name);
  if (!value->is_object()) Fail(name, "expected an object, found " + TypeName(*value));
  return ContentReader(*value, m_file, FieldPath(name), m_assetsRoot);
}

std::vector<ContentReader> ContentReader::ObjectList(std::string_view name) const {
  std::vector<ContentReader> result;
  // An absent list and an empty one look the same to the caller; use Require where the difference
  // matters.
  if (!Has(name)) return result;
  const json& list = ArrayAt(name);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string path = IndexPath(FieldPath(name), i);
    if (!list[i].is_object())
      throw ContentError(m_file, path, "expected an object, found " + TypeName(list[i]));
    result.emplace_back(list[i], m_file, path, m_assetsRoot);
  }
  return result;
}

}  // namespace Vantor
