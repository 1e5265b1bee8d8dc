/*
 * Keeps the list of enabled renderers and supplies the defaults that concrete renderers build on.
 * The list belongs to the scene manager that a renderer's object lives under; enabling adds to it,
 * disabling and destruction take away.
 */
#include "engine/render/ARenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

// The enabled renderers of one scene manager's world, in enabling order.
struct RendererRegistry {
  std::vector<ARenderer*> renderers;
};

std::vector<ARenderer*>& Registry(const Component& component) {
  return component.GetGameObject().GetScene().Manager().Registry<RendererRegistry>().renderers;
}

}  // namespace

ARenderer::ARenderer() = default;

// Reaches the list through the game object and its scene, so both must still exist here.
ARenderer::~ARenderer() { std::erase(Registry(*this), this); }

const std::vector<ARenderer*>& ARenderer::All() {
  // An empty list that outlives the call, since the result is a reference.
  static const std::vector<ARenderer*> none;
  SceneManager* scenes = SceneManager::TryGet();
  return scenes != nullptr ? scenes->Registry<RendererRegistry>().renderers : none;
}

void ARenderer::OnEnable() {
  auto& renderers = Registry(*this);
  // One entry per renderer, even if enabling runs twice.
  if (std::find(renderers.begin(), renderers.end(), this) == renderers.end()) renderers.push_back(this);
}

void ARenderer::OnDisable() { std::erase(Registry(*this), this); }

float ARenderer::SortDepth(const Camera& camera) const {
  return camera.WorldToViewPoint(GetTransform().Position()).z;
}

bool ARenderer::IsVisibleTo(const Camera& camera) const { return camera.SeesLayer(GetGameObject().Layer()); }

Color ARenderer::MaterialTint(Color tint) const {
  // A material without "_Color" yields white, which leaves `tint` unchanged.
  if (!material) return tint;
  const Color m = material->GetColor(Material::kColor);
  return {tint.r * m.r, tint.g * m.g, tint.b * m.b, tint.a * m.a};
}

}  // namespace engine
