/*
 * Builds a Mesh from a JSON model of vertices and faces. Parse and Load differ only in where the
 * text comes from; both hand the parsed root to Read. Read takes the vertices first, because each
 * face's corners are checked against their count, then splits every face into triangles. Problems
 * are reported through the reader's Fail, and the code after each check counts on Fail not
 * returning.
 */
#include "engine/render/MeshLoader.h"

#include <cstdlib>
#include <vector>

namespace engine {

namespace {

// The whole text is checked because strtoul simply stops at the first character it cannot use, and
// would turn a mistyped colour into a wrong one.
bool HexDigits(const std::string& text) {
  if (text.size() != 7 || text[0] != '#') return false;
  for (std::size_t i = 1; i < text.size(); ++i) {
    const char c = text[i];
    const bool digit = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (!digit) return false;
  }
  return true;
}

Color ReadColor(const ContentReader& face) {
  if (!face.Has("color")) return Color::White();
  // A colour is either text or a list of channels. "#ff8000" gives 255, 128, 0.
  if (face.Node().at("color").is_string()) {
    std::string text;
    face.Read("color", text);
    if (!HexDigits(text)) face.Fail("color", "expected \"#rrggbb\", found \"" + text + "\"");
    const unsigned long rgb = std::strtoul(text.c_str() + 1, nullptr, 16);
    return Color::FromRgba8((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff);
  }
  std::vector<float> channels;
  face.Read("color", channels);
  if (channels.size() != 3 && channels.size() != 4)
    face.Fail("color", "expected 3 or 4 channels, found " + std::to_string(channels.size()));
  for (const float channel : channels) {
    if (channel < 0.0f || channel > 1.0f) face.Fail("color", "channels lie within 0..1");
  }
  // Three channels mean an opaque colour.
  return {channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1.0f};
}

std::vector<Vec3> ReadVertices(const ContentReader& model) {
  model.Require("vertices");
  // Goes through the raw JSON list so that an error can name the vertex at fault.
  const nlohmann::json& list = model.Node().at("vertices");
  if (!list.is_array()) model.Fail("vertices", "expected a list of [x, y, z]");
  std::vector<Vec3> vertices;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const nlohmann::json& corner = list[i];
    const bool point = corner.is_array() && corner.size() == 3 && corner[0].is_number() &&
                       corner[1].is_number() && corner[2].is_number();
    if (!point) model.Fail("vertices", "vertex " + std::to_string(i) + " is not [x, y, z]");
    vertices.push_back({corner[0].get<float>(), corner[1].get<float>(), corner[2].get<float>()});
  }
  return vertices;
}

}  // namespace

Mesh MeshLoader::Read(const ContentReader& model) {
  model.RejectUnknown({"vertices", "faces"});
  Mesh mesh;
  mesh.vertices = ReadVertices(model);
  model.Require("faces");
  const std::vector<ContentReader> faces = model.ObjectList("faces");
  if (faces.empty()) model.Fail("faces", "a model needs at least one face");
  const int count = static_cast<int>(mesh.vertices.size());
  for (const ContentReader& face : faces) {
    face.RejectUnknown({"corners", "color"});
    face.Require("corners");
    std::vector<int> corners;
    face.Read("corners", corners);
    if (corners.size() < 3)
      face.Fail("corners", "a face has at least 3 corners, found " + std::to_string(corners.size()));
    // Also catches a model with an empty vertex list: no corner can then be in range.
    for (const int corner : corners) {
      if (corner < 0 || corner >= count)
        face.Fail("corners", "corner " + std::to_string(corner) + " is not one of the " +
                                 std::to_string(count) + " vertices");
    }
    const Color color = ReadColor(face);
    // Splits the face into a fan from its first corner: corners 0, 1, 2, 3 give (0, 1, 2) and (0,
    // 2, 3). This keeps the face's winding and suits convex faces; a dented one could be covered
    // wrongly.
    for (std::size_t k = 1; k + 1 < corners.size(); ++k) {
      mesh.triangles.push_back({corners[0], corners[k], corners[k + 1]});
      // One colour per triangle, not per face, to keep both lists in step.
      mesh.colors.push_back(color);
    }
  }
  return mesh;
}

Mesh MeshLoader::Parse(std::string_view text, const std::string& sourceName) {
  // The root is held in a local so that it outlives the reader made from it.
  const nlohmann::json root = ContentReader::ParseText(text, sourceName);
  return Read(ContentReader(root, sourceName, "", {}));
}

Mesh MeshLoader::Load(const std::filesystem::path& path) {
  const nlohmann::json root = ContentReader::ParseFile(path, path.string());
  // Unlike Parse, passes on the folder the file lies in.
  return Read(ContentReader(root, path.string(), "", path.parent_path()));
}

}  // namespace engine
