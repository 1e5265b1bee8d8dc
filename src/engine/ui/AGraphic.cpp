/*
 * Shared drawing steps for graphics: blend the final colour, empty the context's scratch vertices,
 * then map the filled ones to the screen and draw them.
 */
#include "engine/ui/AGraphic.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform* AGraphic::GetRectTransform() const { return GetTransform().As<RectTransform>(); }

Color AGraphic::FinalColor(const CanvasDrawContext& context) const {
  return {m_color.r * m_stateTint.r, m_color.g * m_stateTint.g, m_color.b * m_stateTint.b,
          m_color.a * m_stateTint.a * context.alpha};
}

std::vector<Vertex2D>& AGraphic::Vertices(const CanvasDrawContext& context) {
  context.vertices.clear();
  return context.vertices;
}

void AGraphic::DrawLocal(const CanvasDrawContext& context, const Texture* texture,
                         std::span<Vertex2D> vertices) {
  if (vertices.empty()) return;
  // Overwrites the caller's positions, so drawing the same span again would transform it twice.
  for (Vertex2D& vertex : vertices) vertex.position = context.localToScreen.Apply(vertex.position);
  context.renderer.DrawGeometry(texture, vertices);
}

}  // namespace engine::ui
