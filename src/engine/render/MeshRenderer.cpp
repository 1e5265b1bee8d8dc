/*
 * Turns the mesh into lit 2D triangles on the CPU and hands them to the 2D renderer in one
 * untextured draw. Each vertex is taken to world space, where the lighting is worked out, and to
 * camera space, where near distance, facing and depth are tested. Nothing here keeps a depth
 * buffer, so the far-to-near order of the faces alone decides which one covers another.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

void MeshRenderer::Render(const RenderContext& context) {
  if (context.camera == nullptr || mesh.triangles.empty()) return;
  const Camera& camera = *context.camera;
  const Rect pixels = camera.PixelRect();
  const Mat4 matrix = GetTransform().LocalToWorldMatrix();
  // Turned round to point at the light, so a face that looks towards it gets a positive dot
  // product below. lightDirection needs a length above zero to be normalised.
  const Vec3 toLight = -glm::normalize(lightDirection);
  const Color tint = MaterialTint(color);

  m_world.resize(mesh.vertices.size());
  m_view.resize(mesh.vertices.size());
  std::vector<Vec3>& world = m_world;
  std::vector<Vec3>& view = m_view;
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    world[i] = Vec3(matrix * Vec4(mesh.vertices[i], 1.0f));
    view[i] = camera.WorldToViewPoint(world[i]);
  }
  m_faces.clear();
  for (std::size_t t = 0; t < mesh.triangles.size(); ++t) {
    const auto& [a, b, c] = mesh.triangles[t];
    if (std::min({view[a].z, view[b].z, view[c].z}) < camera.nearClip) continue;  // no clipping: drop it
    const Vec3 normal = glm::cross(world[b] - world[a], world[c] - world[a]);
    // A triangle without area has no normal, and normalising it would divide by zero.
    if (glm::length(normal) <= 0.0f) continue;
    const Vec3 unitNormal = glm::normalize(normal);
    const Vec3 centre = (view[a] + view[b] + view[c]) / 3.0f;
    // Back faces: the normal points away from the eye (orthographic eyes look along +z).
    const Vec3 eyeToFace = camera.orthographic ? Vec3(0, 0, 1) : centre;
    const Vec3 viewNormal = glm::cross(view[b] - view[a], view[c] - view[a]);
    // The camera space origin is the eye, so centre doubles as the line of sight. Zero means
    // edge-on, which is dropped too.
    if (glm::dot(viewNormal, eyeToFace) >= 0.0f) continue;
    // Runs from ambient to 1: with ambient 0.35 and a dot product of 0.5 it is 0.35 + 0.65 * 0.5 =
    // 0.675.
    const float light = ambient + (1.0f - ambient) * std::max(0.0f, glm::dot(unitNormal, toLight));
    const Color base = t < mesh.colors.size() ? mesh.colors[t] : Color::White();
    const Color shaded{base.r * tint.r * light, base.g * tint.g * light, base.b * tint.b * light,
                       base.a * tint.a};
    Face face{centre.z, t, {}};
    const int ids[3] = {a, b, c};
    for (int k = 0; k < 3; ++k) {
      const Vec3 screen = camera.ViewToScreen(view[ids[k]], pixels);
      face.corners[k] = {{screen.x, screen.y}, shaded, {}};
    }
    m_faces.push_back(face);
  }
  // Far to near, ties in mesh order. Not stable_sort: that asks for a scratch buffer every frame.
  std::sort(m_faces.begin(), m_faces.end(), [](const Face& x, const Face& y) {
    return x.depth != y.depth ? x.depth > y.depth : x.index < y.index;
  });
  m_vertices.clear();
  for (const Face& face : m_faces) m_vertices.insert(m_vertices.end(), face.corners, face.corners + 3);
  context.renderer.DrawGeometry(nullptr, m_vertices);
}

}  // namespace engine
