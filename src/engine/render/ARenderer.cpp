#include "engine/render/ARenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
std::vector<ARenderer*>& Registry() {
  static std::vector<ARenderer*> renderers;
  return renderers;
}
}  // namespace

ARenderer::ARenderer() = default;

ARenderer::~ARenderer() { std::erase(Registry(), this); }

const std::vector<ARenderer*>& ARenderer::All() { return Registry(); }

void ARenderer::OnEnable() {
  auto& renderers = Registry();
  if (std::find(renderers.begin(), renderers.end(), this) == renderers.end()) renderers.push_back(this);
}

void ARenderer::OnDisable() { std::erase(Registry(), this); }

float ARenderer::SortDepth(const Camera& camera) const {
  return camera.WorldToViewPoint(GetTransform().Position()).z;
}

bool ARenderer::IsVisibleTo(const Camera& camera) const { return camera.SeesLayer(GetGameObject().Layer()); }

Color ARenderer::MaterialTint(Color tint) const {
  if (!material) return tint;
  const Color m = material->GetColor(Material::kColor);
  return {tint.r * m.r, tint.g * m.g, tint.b * m.b, tint.a * m.a};
}

}  // namespace engine
