/*
 * Shows a short-lived ring at a canvas point as feedback for a tap. Spawn builds the object and
 * draws its first frame through Apply; Update then advances the clock and either applies the next
 * progress value or destroys the object, so callers need not keep the returned reference.
 */
#include "minigames/lie_detector/LieDetectorTapEffect.h"

#include <algorithm>
#include <optional>

#include "engine/assets/AssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/GamePalette.h"
#include "ui/ScenePicture.h"

namespace Vantor::Scene::MainScene::UI {

LieDetectorTapEffect& LieDetectorTapEffect::Spawn(engine::Transform& canvasRoot, engine::Vec2 canvasPoint,
                                                  engine::AssetManager* assets) {
  engine::GameObject& object =
      canvasRoot.GetGameObject().GetScene().CreateObject("LieDetectorFX", &canvasRoot);
  auto& rect = object.AddComponent<engine::ui::RectTransform>();
  // Anchored on the canvas's lower-left corner: the canvas point is the position.
  rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  rect.SetAnchoredPosition(canvasPoint);
  rect.SetSizeDelta({kRingSize, kRingSize});
  auto& image = object.AddComponent<engine::ui::Image>();
  // Feedback only: the next tap must reach the buttons beneath it.
  image.SetRaycastTarget(false);
  image.SetColor(GamePalette::kGold);
  // The picture is rasterised for the ring's full size: a raster scale of 0.5 gives 150 pixels.
  // The request never drops below 8.
  const int pixels = assets != nullptr ? static_cast<int>(kRingSize * assets->RasterScale()) : 0;
  if (std::optional<engine::Sprite> ring = ScenePicture::TryLoad(assets, kRingPicture, std::max(pixels, 8)))
    image.SetSprite(*ring);
  else
    image.SetAlpha(0.0f);
  auto& effect = object.AddComponent<LieDetectorTapEffect>();
  effect.m_ring = &image;
  // Sets the starting scale at once; m_ring must be assigned first, or Apply returns without doing
  // anything.
  effect.Apply(0.0f);
  return effect;
}

void LieDetectorTapEffect::Update() {
  m_elapsed += engine::Time::DeltaTime();
  if (m_elapsed >= kSeconds) {
    GetGameObject().Destroy();
    return;
  }
  Apply(m_elapsed / kSeconds);
}

void LieDetectorTapEffect::Apply(float t) {
  engine::ui::Image* ring = m_ring.Get();
  if (ring == nullptr) return;
  // Cubic ease-out: halfway, grow is 1 - 0.125 = 0.875, so the scale is 0.925 while alpha is still
  // 0.75.
  const float grow = 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
  const float scale = 0.4f + 0.6f * grow;
  ring->GetTransform().SetLocalScale({scale, scale, 1.0f});
  // Without a texture alpha stays at 0, so no plain square shows.
  if (ring->GetSprite().texture) ring->SetAlpha(1.0f - t * t);
}

}  // namespace Vantor::Scene::MainScene::UI
