/*
 * Combines JSON trees and converts pictures to and from JSON. Merge picks a helper by the kind of
 * both nodes, and MergeObjects and MergeArrays then call each other down the tree, changing the
 * base in place. ConvertToImage accepts a picture only after its stated size, its Base64 text and
 * the size inside the PNG header all agree.
 */
#include "services/data/JSONExtensions.h"

#include <array>
#include <cstdint>
#include <limits>

#include "services/data/Base64.h"

namespace Orlumi::Tools::Extensions {

using Libs::JSON::JSON;

namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Signature, then the IHDR chunk's length and type, then its width and height.
constexpr std::size_t kPngHeaderSize = 24;

std::uint32_t BigEndian32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  // Each byte is widened to unsigned before shifting, since a promoted int could overflow at 24
  // bits. Bytes 0, 0, 1, 44 give 256 + 44 = 300.
  return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 |
         std::uint32_t(bytes[at + 2]) << 8 | std::uint32_t(bytes[at + 3]);
}

bool IsPngOfSize(const std::vector<std::uint8_t>& bytes, int width, int height) {
  // Must come first: the checks below index without bounds checks, up to byte 23 for the height.
  if (bytes.size() < kPngHeaderSize) return false;
  for (std::size_t i = 0; i < kPngSignature.size(); ++i) {
    if (bytes[i] != kPngSignature[i]) return false;
  }
  // IHDR must be the first chunk and its data is 13 bytes long; the length sits at bytes 8 to 11
  // and the type at 12 to 15.
  if (BigEndian32(bytes, 8) != 13 || bytes[12] != 'I' || bytes[13] != 'H' || bytes[14] != 'D' ||
      bytes[15] != 'R') {
    return false;
  }
  return BigEndian32(bytes, 16) == std::uint32_t(width) && BigEndian32(bytes, 20) == std::uint32_t(height);
}

// Accepts 1 up to the largest int; 256.0 is a float node and is refused. Unsigned nodes are read
// as uint64 so that a huge value is not turned negative before the range check.
std::optional<int> PositiveInt(const JSONNode& node) {
  if (!node.is_number_integer()) return std::nullopt;
  if (node.is_number_unsigned()) {
    const auto value = node.get<std::uint64_t>();
    if (value == 0 || value > std::uint64_t(std::numeric_limits<int>::max())) return std::nullopt;
    return int(value);
  }
  const auto value = node.get<std::int64_t>();
  if (value <= 0 || value > std::numeric_limits<int>::max()) return std::nullopt;
  return int(value);
}

JSONNode& MergeArrays(JSONNode& base, const JSONNode& addition, bool replace);

JSONNode& MergeObjects(JSONNode& base, const JSONNode& addition, bool replace) {
  for (const auto& [name, value] : addition.items()) {
    auto it = base.find(name);
    if (it == base.end()) {
      base[name] = value;
    } else if (it->is_object() && value.is_object()) {
      MergeObjects(*it, value, replace);
    } else if (it->is_array() && value.is_array() && !replace) {
      // Reached only without replace; with it, {"a":[1,2]} and {"a":[9]} give {"a":[9]}, the whole
      // array being swapped.
      MergeArrays(*it, value, false);
    } else if (replace) {
      *it = value;
    }
  }
  return base;
}

// For base [1,2] and addition [9], replace gives [9,2] and no replace gives [1,2,9].
JSONNode& MergeArrays(JSONNode& base, const JSONNode& addition, bool replace) {
  for (std::size_t i = 0; i < addition.size(); ++i) {
    const JSONNode& value = addition[i];
    const bool inBase = i < base.size();
    if (inBase && base[i].is_object() && value.is_object()) {
      MergeObjects(base[i], value, replace);
    } else if (replace && inBase) {
      base[i] = value;
    } else {
      base.push_back(value);
    }
  }
  return base;
}

}  // namespace

JSONNode JSONExtensions::Fuse(const std::vector<JSONNode>& objects) {
  JSONNode fused = JSONNode::object();
  for (const auto& object : objects) {
    if (!object.is_object()) continue;
    // A replaced member keeps its first position: {"a":1,"b":2} then {"a":3} gives {"a":3,"b":2}.
    for (const auto& [name, value] : object.items()) fused[name] = value;
  }
  return fused;
}

JSONNode& JSONExtensions::Merge(JSONNode& base, const JSONNode& addition, bool replace) {
  if (&base == &addition) {
    // Merging a node into itself would append to the array it walks.
    const JSONNode copy = addition;
    return Merge(base, copy, replace);
  }
  if (base.is_object() && addition.is_object()) return MergeObjects(base, addition, replace);
  if (base.is_array() && addition.is_array()) return MergeArrays(base, addition, replace);
  return base;
}

JSONNode JSONExtensions::ConvertToJSON(const ImageData& image) {
  JSONNode object = JSONNode::object();
  object["width"] = image.Width;
  object["height"] = image.Height;
  object["texture"] = Base64::Encode(image.Png);
  return object;
}

std::optional<ImageData> JSONExtensions::ConvertToImage(const JSONNode& object) {
  const auto width = PositiveInt(JSON::Member(object, "width"));
  const auto height = PositiveInt(JSON::Member(object, "height"));
  const JSONNode& texture = JSON::Member(object, "texture");
  if (!width || !height || !texture.is_string()) return std::nullopt;
  // get_ref throws on a node that is not a string, so the is_string check above has to stay ahead
  // of it.
  auto png = Base64::Decode(texture.get_ref<const std::string&>());
  if (!png || !IsPngOfSize(*png, *width, *height)) return std::nullopt;
  return ImageData{*width, *height, std::move(*png)};
}

}  // namespace Orlumi::Tools::Extensions
