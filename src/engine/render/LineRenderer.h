#pragma once

#include <vector>

#include "engine/render/ARenderer.h"
#include "engine/tween/IColorTarget.h"

namespace engine {

// How the material's texture lies along a line: u runs along it, v across it
// from one edge (0) to the other (1).
enum class LineTextureMode {
  // Once over the whole line: u from 0 at the first point to 1 at the last.
  Stretch,
  // Repeated every `tileLength` world units, so a grain (chalk, dashes) keeps
  // its size however long the line grows.
  Tile,
};

// A strip through its points, its width and colour blending from start to end.
// Widths are in world units; joints are mitred (capped so sharp turns do not spike).
// With a material whose "_MainTex" is set the strip is drawn with that texture,
// tinted by the line's colour.
class LineRenderer : public ARenderer, public IColorTarget {
 public:
  // As one colour (tweens, clips): setting it makes the line plain, end to end.
  Color GetColor() const override { return startColor; }
  void SetColor(Color value) override { startColor = endColor = value; }

  std::vector<Vec3> points;
  // Points are world positions; otherwise they move with this object.
  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color::White();
  Color endColor = Color::White();
  LineTextureMode textureMode = LineTextureMode::Stretch;
  // World units one repeat of the texture covers, with Tile.
  float tileLength = 1.0f;

  void SetPositions(std::vector<Vec3> positions) { points = std::move(positions); }
  // Adds a point at the end, keeping the ones drawn so far.
  void AddPosition(const Vec3& position) { points.push_back(position); }
  void Render(const RenderContext& context) override;

 private:
  // One drawn point: where it is on screen, the half-width offset of its
  // joint, its colour and how far along the line (world units) it lies.
  struct Joint {
    Vec2 screen;
    Vec2 offset;
    Color colour;
    float along = 0.0f;
  };

  void BuildJoints(const RenderContext& context);
  void BuildStrip(float length);
  void BuildTiles();
  void AddQuad(const Joint& from, const Joint& to, float fromShare, float toShare, float u0, float u1);

  // Kept between frames so a steady line draws without allocating.
  std::vector<Joint> m_joints;
  std::vector<float> m_halfWidths;
  std::vector<Vertex2D> m_vertices;
  std::vector<int> m_indices;
  float m_uInset = 0.0f;
};

}  // namespace engine
