/*
 * Turns JSON content files into typed values and reports a bad one as a ContentError naming the
 * file and the field's full path. ParseFile or ParseText gives the root object; a reader wraps one
 * object, and Object and ObjectList make readers for nested ones that carry the path on. The Read
 * methods share one contract: an absent field leaves the caller's value as it is, a wrong one
 * throws before that value is touched. Paths to other files are checked for form first, then for
 * existence under the assets root.
 */
#include "engine/core/ContentReader.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "engine/core/ContentError.h"

namespace engine {

using nlohmann::json;

namespace {

// What a designer sees of a wrong value: its kind, or the number itself when
// a fraction stands where a whole number belongs.
std::string Describe(const json& value) {
  switch (value.type()) {
    case json::value_t::null:
      return "null";
    case json::value_t::boolean:
      return "a boolean";
    case json::value_t::string:
      return "a string";
    case json::value_t::array:
      return "a list";
    case json::value_t::object:
      return "an object";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
      return "an integer";
    case json::value_t::number_float:
      return value.dump();
    default:
      return "a value";
  }
}

// Names a list element the way messages show it: "cases" and 2 give "cases[2]".
std::string IndexPath(const std::string& base, std::size_t index) {
  return base + "[" + std::to_string(index) + "]";
}

std::string RangeText(const std::string& what, const std::string& min, const std::string& max) {
  return "expected " + what + " from " + min + " to " + max;
}

// A stream prints 0.5 as "0.5", where std::to_string would put "0.500000" in the message.
std::string NumberText(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// True for empty text too. The unsigned char matters: isspace is undefined for most negative
// values, which bytes above 127 can be as plain char.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

json ContentReader::ParseFile(const std::filesystem::path& file, const std::string& displayName) {
  // A folder opens as an empty stream on Linux: it must not pass for an empty
  // file, which would quietly give every default.
  std::error_code error;
  // With an error code the check does not throw; a missing file is simply no folder and fails at
  // the open below.
  if (std::filesystem::is_directory(file, error))
    throw ContentError(displayName, "", "is a folder, not a file");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError(displayName, "", "cannot open the file");
  std::stringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) throw ContentError(displayName, "", "cannot read the file");
  return ParseText(buffer.str(), displayName);
}

json ContentReader::ParseText(std::string_view text, const std::string& displayName) {
  // Blank text counts as an object without fields, so a reader over it leaves the defaults in
  // place.
  if (IsBlank(std::string(text))) return json::object();
  json parsed;
  try {
    parsed = json::parse(text);
  } catch (const json::exception& e) {  // parse errors, and numbers beyond a double's range
    throw ContentError(displayName, "", std::string("not valid JSON: ") + e.what());
  }
  // Valid JSON with another root, such as [1, 2], is refused here because readers look fields up
  // by name.
  if (!parsed.is_object()) throw ContentError(displayName, "", "the file must hold one JSON object");
  return parsed;
}

// Returns the problem, or an empty string for an acceptable path. It looks only at the text, not
// at the disk.
std::string ContentReader::PathProblem(std::string_view relativePath) {
  if (relativePath.empty()) return "empty path";
  const std::filesystem::path relative(relativePath);
  // Content only ever points inside its own folder; this keeps a crafted
  // content pack from reading files elsewhere on the device.
  if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory())
    return "path must be relative to the assets folder";
  // Whole parts are compared, so "a..b.png" passes, while "pics/../a.png" is refused even though
  // it would end up inside.
  for (const auto& part : relative) {
    if (part == "..") return "path leaves the assets folder";
  }
  return {};
}

ContentReader::ContentReader(const json& node, std::string file, std::string path,
                             std::filesystem::path assetsRoot)
    : m_node(node), m_file(std::move(file)), m_path(std::move(path)), m_assetsRoot(std::move(assetsRoot)) {
  // Field lookup needs an object, so the other methods can count on one after this.
  if (!m_node.is_object()) FailHere("expected an object, found " + Describe(m_node));
}

// Inside "cases[2]" the field "name" becomes "cases[2].name"; in the root object it stays "name".
std::string ContentReader::FieldPath(std::string_view name) const {
  if (m_path.empty()) return std::string(name);
  return m_path + "." + std::string(name);
}

// A field written as null counts as present, so reading it as a string, say, fails instead of
// keeping the default.
bool ContentReader::Has(std::string_view name) const { return Find(name) != nullptr; }

bool ContentReader::IsNull(std::string_view name) const {
  const json* value = Find(name);
  return value != nullptr && value->is_null();
}

// nlohmann's json keeps object keys sorted, so the names come in key order, not file order.
std::vector<std::string> ContentReader::Names() const {
  std::vector<std::string> names;
  names.reserve(m_node.size());
  for (const auto& [key, value] : m_node.items()) names.push_back(key);
  return names;
}

// Null when absent. The pointer leads into m_node, so it must not outlive it.
const json* ContentReader::Find(std::string_view name) const {
  auto it = m_node.find(name);
  if (it == m_node.end()) return nullptr;
  return &*it;
}

// Catches a misspelt optional field, which would otherwise quietly leave the default; the first
// unknown key throws.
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

// The name is relative to this object, as FieldPath puts m_path in front; a full path passed here
// would carry the prefix twice.
void ContentReader::Fail(std::string_view name, const std::string& message) const {
  throw ContentError(m_file, FieldPath(name), message);
}

void ContentReader::FailHere(const std::string& message) const {
  throw ContentError(m_file, m_path, message);
}

void ContentReader::Require(std::string_view name) const {
  if (!Has(name)) Fail(name, "missing required field");
}

int ContentReader::ReadInt(const std::string& field, const json& value, int min, int max) const {
  int result = 0;
  const IntegerFit fit = FitInteger(value, result);
  if (fit == IntegerFit::NotInteger) Fail(field, "expected an integer, found " + Describe(value));
  // The result is compared only once it fits. With a range of 1 to 10, the value 12 gives
  // "expected an integer from 1 to 10, found 12".
  if (fit != IntegerFit::Fits || result < min || result > max) {
    Fail(field,
         RangeText("an integer", std::to_string(min), std::to_string(max)) + ", found " + value.dump());
  }
  return result;
}

float ContentReader::ReadFloat(const std::string& field, const json& value) const {
  if (!value.is_number()) Fail(field, "expected a number, found " + Describe(value));
  // A double beyond float's range has no float value (the conversion is undefined).
  const double number = value.get<double>();
  // 1e39 is a valid double but above float's limit of about 3.4e38, so it is refused before the
  // cast.
  if (number < -std::numeric_limits<float>::max() || number > std::numeric_limits<float>::max())
    Fail(field, "number out of range");
  return static_cast<float>(number);
}

void ContentReader::Read(std::string_view name, bool& out) const {
  const json* value = Find(name);
  if (value == nullptr) return;
  // No conversion: 0, 1 and "true" in quotes are errors, not booleans.
  if (!value->is_boolean()) Fail(name, "expected a boolean, found " + Describe(*value));
  out = value->get<bool>();
}

void ContentReader::Read(std::string_view name, int& out) const {
  Read(name, out, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

void ContentReader::Read(std::string_view name, int& out, int min, int max) const {
  const json* value = Find(name);
  if (value == nullptr) return;
  out = ReadInt(std::string(name), *value, min, max);
}

void ContentReader::Read(std::string_view name, std::uint64_t& out) const {
  const json* value = Find(name);
  if (value == nullptr) return;
  std::uint64_t result = 0;
  if (FitInteger(*value, result) != IntegerFit::Fits)
    Fail(name, "expected a non-negative integer, found " + Describe(*value));
  out = result;
}

void ContentReader::Read(std::string_view name, float& out) const {
  const json* value = Find(name);
  if (value == nullptr) return;
  out = ReadFloat(std::string(name), *value);
}

void ContentReader::Read(std::string_view name, float& out, float min, float max) const {
  const json* value = Find(name);
  if (value == nullptr) return;
  const float result = ReadFloat(std::string(name), *value);
  // Both bounds are allowed values, and the check is made on the float that will be stored.
  if (result < min || result > max) {
    Fail(name, RangeText("a number", NumberText(min), NumberText(max)) + ", found " + NumberText(result));
  }
  out = result;
}

void ContentReader::Read(std::string_view name, std::string& out) const {
  const json* value = Find(name);
  if (value == nullptr) return;
  if (!value->is_string()) Fail(name, "expected a string, found " + Describe(*value));
  out = value->get<std::string>();
}

void ContentReader::Read(std::string_view name, engine::Vec2& out) const {
  if (!Has(name)) return;
  const json& value = *Find(name);
  if (!value.is_array() || value.size() != 2) Fail(name, "expected [x, y]");
  // Both numbers are read before out changes, so [1, "x"] throws and names element 1 without
  // altering anything.
  const engine::Vec2 result{ReadFloat(IndexPath(std::string(name), 0), value[0]),
                            ReadFloat(IndexPath(std::string(name), 1), value[1])};
  out = result;
}

void ContentReader::Read(std::string_view name, engine::Vec3& out) const {
  if (!Has(name)) return;
  const json& value = *Find(name);
  if (!value.is_array() || value.size() != 3) Fail(name, "expected [x, y, z]");
  engine::Vec3 result;
  for (std::size_t i = 0; i < 3; ++i)
    result[static_cast<int>(i)] = ReadFloat(IndexPath(std::string(name), i), value[i]);
  out = result;
}

// Callers check Has first: the pointer from Find is used without a null test.
const json& ContentReader::ArrayAt(std::string_view name) const {
  const json* value = Find(name);
  if (!value->is_array()) Fail(name, "expected a list, found " + Describe(*value));
  return *value;
}

void ContentReader::Read(std::string_view name, std::vector<int>& out) const {
  if (!Has(name)) return;
  const json& list = ArrayAt(name);
  // Filled aside and moved in at the end: a bad third element leaves out as it was, and a good
  // list replaces the old contents instead of adding to them.
  std::vector<int> result;
  result.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    result.push_back(ReadInt(IndexPath(std::string(name), i), list[i], std::numeric_limits<int>::min(),
                             std::numeric_limits<int>::max()));
  }
  out = std::move(result);
}

void ContentReader::Read(std::string_view name, std::vector<float>& out) const {
  if (!Has(name)) return;
  const json& list = ArrayAt(name);
  std::vector<float> result;
  result.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i)
    result.push_back(ReadFloat(IndexPath(std::string(name), i), list[i]));
  out = std::move(result);
}

void ContentReader::Read(std::string_view name, std::vector<std::string>& out) const {
  if (!Has(name)) return;
  const json& list = ArrayAt(name);
  std::vector<std::string> result;
  result.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!list[i].is_string())
      Fail(IndexPath(std::string(name), i), "expected a string, found " + Describe(list[i]));
    result.push_back(list[i].get<std::string>());
  }
  out = std::move(result);
}

void ContentReader::CheckPath(const std::string& field, const std::string& relativePath,
                              const char* what) const {
  // The form comes first, so a path that leaves the folder is refused without being looked up on
  // disk.
  const std::string problem = PathProblem(relativePath);
  if (!problem.empty()) Fail(field, std::string(what) + " " + problem);
  // With an error code a failed lookup reads as a missing file instead of a filesystem exception.
  std::error_code error;
  if (!std::filesystem::is_regular_file(m_assetsRoot / relativePath, error))
    Fail(field, std::string("missing ") + what + " \"" + relativePath + "\"");
}

void ContentReader::CheckPicture(const std::string& field, const std::string& relativePath) const {
  CheckPath(field, relativePath, "picture");
}

void ContentReader::ReadPicture(std::string_view name, std::string& out) const {
  const json* value = Find(name);
  if (value == nullptr) return;
  if (!value->is_string()) Fail(name, "expected a picture path, found " + Describe(*value));
  CheckPicture(std::string(name), value->get<std::string>());
  out = value->get<std::string>();
}

void ContentReader::ReadPictureList(std::string_view name, std::vector<std::string>& out) const {
  if (!Has(name)) return;
  const json& list = ArrayAt(name);
  std::vector<std::string> result;
  result.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string field = IndexPath(std::string(name), i);
    if (!list[i].is_string()) Fail(field, "expected a picture path, found " + Describe(list[i]));
    // Each picture is checked while the list is read, so a missing one throws with its index and
    // out keeps its old list.
    CheckPicture(field, list[i].get<std::string>());
    result.push_back(list[i].get<std::string>());
  }
  out = std::move(result);
}

// Stores the path as written, not the contents; it only makes sure the file is there.
void ContentReader::ReadFile(std::string_view name, std::string& out) const {
  const json* value = Find(name);
  if (value == nullptr) return;
  if (!value->is_string()) Fail(name, "expected a file path, found " + Describe(*value));
  CheckPath(std::string(name), value->get<std::string>(), "file");
  out = value->get<std::string>();
}

ContentReader ContentReader::Object(std::string_view name) const {
  // Unlike in the Read methods, an absent field is an error here, which also means the Find below
  // is not null.
  Require(name);
  const json* value = Find(name);
  if (!value->is_object()) Fail(name, "expected an object, found " + Describe(*value));
  return ContentReader(*value, m_file, FieldPath(name), m_assetsRoot);
}

std::vector<ContentReader> ContentReader::ObjectList(std::string_view name) const {
  std::vector<ContentReader> result;
  // An absent list and an empty one look the same to the caller.
  if (!Has(name)) return result;
  const json& list = ArrayAt(name);
  result.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string path = IndexPath(FieldPath(name), i);
    // Thrown directly, because path already holds the full name that Fail would prefix again.
    if (!list[i].is_object())
      throw ContentError(m_file, path, "expected an object, found " + Describe(list[i]));
    result.emplace_back(list[i], m_file, path, m_assetsRoot);
  }
  return result;
}

}  // namespace engine
