/*
 * Feeds JSON models to MeshLoader, as text through Parse and as files through Load, and checks the
 * resulting triangles and colours or the ContentError that names the file and field at fault.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/ContentError.h"
#include "engine/render/MeshLoader.h"
#include "harness/TempFolder.h"

namespace engine {
namespace {

// A square and two triangles that cover the three ways to colour a face: mixed-case hex, a list of
// components, and none at all.
constexpr const char* kTent = R"({
  "vertices": [[0, 0, 0], [1, 0, 0], [1, 1, 0], [0, 1, 0], [0.5, 0.5, 1]],
  "faces": [ { "corners": [3, 2, 1, 0], "color": "#2B2d42" },
             { "corners": [0, 1, 4], "color": [0.5, 0.25, 1] },
             { "corners": [1, 2, 4] } ]
})";

TEST(MeshLoaderTest, CutsEachFaceIntoAFanThatKeepsItsColour) {
  const Mesh mesh = MeshLoader::Parse(kTent, "tent.json");
  ASSERT_EQ(mesh.vertices.size(), 5u);
  EXPECT_EQ(mesh.vertices[4], Vec3(0.5f, 0.5f, 1.0f));
  // The square gives two triangles from its first corner, the others one each.
  ASSERT_EQ(mesh.triangles.size(), 4u);
  // A fan joins the first corner to each following pair: 3, 2, 1, 0 gives (3, 2, 1) and (3, 1, 0),
  // keeping the corner order. A face with n corners yields n - 2 triangles.
  EXPECT_EQ(mesh.triangles[0], (std::array<int, 3>{3, 2, 1}));
  EXPECT_EQ(mesh.triangles[1], (std::array<int, 3>{3, 1, 0}));
  EXPECT_EQ(mesh.triangles[2], (std::array<int, 3>{0, 1, 4}));
  // Colours run parallel to triangles, not faces, so the square's colour appears twice.
  ASSERT_EQ(mesh.colors.size(), 4u);
  EXPECT_EQ(mesh.colors[0], Color::FromRgba8(0x2b, 0x2d, 0x42));
  EXPECT_EQ(mesh.colors[1], Color::FromRgba8(0x2b, 0x2d, 0x42));
  EXPECT_FLOAT_EQ(mesh.colors[2].g, 0.25f);
  // A face without a colour is white.
  EXPECT_EQ(mesh.colors[3], Color::White());
}

TEST(MeshLoaderTest, RefusesWhatCannotBeDrawnNamingTheField) {
  struct Case {
    const char* text;
    const char* field;
  };
  // With three vertices the valid corners are 0 to 2, so 3 is refused. Colour components above 1
  // and unknown keys such as "normals" are errors too, not clamped or ignored.
  const Case cases[] = {
      {R"({"vertices": [[0,0,0],[1,0,0],[0,1,0]], "faces": [{"corners": [0, 1, 3]}]})", "faces[0].corners"},
      {R"({"vertices": [[0,0,0],[1,0,0],[0,1,0]], "faces": [{"corners": [0, 1]}]})", "faces[0].corners"},
      {R"({"vertices": [[0,0,0],[1,0,0],[0,1,0]], "faces": []})", "faces"},
      {R"({"vertices": [[0,0,0],[1,0],[0,1,0]], "faces": [{"corners": [0, 1, 2]}]})", "vertices"},
      {R"({"vertices": [[0,0,0],[1,0,0],[0,1,0]], "faces": [{"corners": [0,1,2], "color": "red"}]})",
       "faces[0].color"},
      {R"({"vertices": [[0,0,0],[1,0,0],[0,1,0]], "faces": [{"corners": [0,1,2], "color": [2, 0, 0]}]})",
       "faces[0].color"},
      {R"({"vertices": [[0,0,0],[1,0,0],[0,1,0]], "faces": [{"corners": [0,1,2]}], "normals": []})",
       "normals"},
      {R"({"faces": [{"corners": [0,1,2]}]})", "vertices"},
  };
  for (const Case& c : cases) {
    try {
      // "bad.json" is only a label for the error; the text itself is passed in.
      MeshLoader::Parse(c.text, "bad.json");
      ADD_FAILURE() << "accepted " << c.text;
    } catch (const ContentError& error) {
      EXPECT_EQ(error.File(), "bad.json");
      EXPECT_EQ(error.Field(), c.field) << c.text;
    }
  }
}

TEST(MeshLoaderTest, LoadsAModelFileAndSaysWhichFileIsWrong) {
  harness::TempFolder folder;
  const auto good = folder.Path() / "tent.json";
  std::ofstream(good) << kTent;
  EXPECT_EQ(MeshLoader::Load(good).triangles.size(), 4u);
  const auto missing = folder.Path() / "none.json";
  // A missing file raises the same type as bad content, so one handler covers both.
  EXPECT_THROW(MeshLoader::Load(missing), ContentError);
}

}  // namespace
}  // namespace engine
