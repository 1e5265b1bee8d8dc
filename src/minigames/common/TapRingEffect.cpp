/*
 * Plays a short burst of a ring and sparks at a canvas point, then removes its own object. Spawn
 * builds the parts and sets their opening look; after that Update advances the clock and hands
 * Apply the fraction played, from which alone it works out scale, place and alpha.
 */
#include "minigames/common/TapRingEffect.h"

#include <algorithm>
#include <cmath>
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

namespace {

constexpr float kSparkSize = 56.0f;
constexpr float kSparkReach = 190.0f;
constexpr float kTwoPi = 6.2831853f;

engine::ui::Image& AddPart(engine::Transform& parent, const char* name, float size,
                           const std::optional<engine::Sprite>& sprite) {
  engine::GameObject& object = parent.GetGameObject().GetScene().CreateObject(name, &parent);
  auto& rect = object.AddComponent<engine::ui::RectTransform>();
  rect.SetSizeDelta({size, size});
  auto& image = object.AddComponent<engine::ui::Image>();
  // Feedback only: the next tap must reach the buttons beneath it.
  image.SetRaycastTarget(false);
  image.SetColor(GamePalette::kGold);
  // A picture that did not load leaves the part in place without a sprite.
  if (sprite) image.SetSprite(*sprite);
  return image;
}

std::optional<engine::Sprite> Load(engine::AssetManager* assets, const char* picture, float size) {
  // Canvas units become pixels: at a raster scale of 2 a spark of 56 asks for 112. Without assets
  // the 0 is raised to 8 below.
  const int pixels = assets != nullptr ? static_cast<int>(size * assets->RasterScale()) : 0;
  return ScenePicture::TryLoad(assets, picture, std::max(pixels, 8));
}

// Fast at first, then slowing: t = 0.5 already gives 0.875.
float EaseOutCubic(float t) { return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t); }

}  // namespace

TapRingEffect& TapRingEffect::Spawn(engine::Transform& canvasRoot, engine::Vec2 canvasPoint,
                                    engine::AssetManager* assets, const char* objectName) {
  engine::GameObject& object = canvasRoot.GetGameObject().GetScene().CreateObject(objectName, &canvasRoot);
  auto& rect = object.AddComponent<engine::ui::RectTransform>();
  // Anchored on the canvas's lower-left corner: the canvas point is the position.
  rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  rect.SetAnchoredPosition(canvasPoint);
  rect.SetSizeDelta({kRingSize, kRingSize});
  auto& effect = object.AddComponent<TapRingEffect>();
  effect.m_ring = &AddPart(rect, "Ring", kRingSize, Load(assets, kRingPicture, kRingSize));
  // Loaded once and shared by all the sparks.
  const std::optional<engine::Sprite> spark = Load(assets, kSparkPicture, kSparkSize);
  for (int i = 0; i < kSparkCount; ++i)
    effect.m_sparks.emplace_back(&AddPart(rect, "Spark", kSparkSize, spark));
  // Sets the small opening scale now, so the parts don't wait for the first Update at full size.
  effect.Apply(0.0f);
  return effect;
}

void TapRingEffect::Update() {
  m_elapsed += engine::Time::DeltaTime();
  // Ending before Apply keeps t below 1; beyond it the alpha would turn negative.
  if (m_elapsed >= kSeconds) {
    GetGameObject().Destroy();
    return;
  }
  Apply(m_elapsed / kSeconds);
}

void TapRingEffect::Apply(float t) {
  const float grow = EaseOutCubic(t);
  // Fades late while the growth comes early: at t = 0.5 the alpha is still 0.75 and the ring's
  // scale about 0.92.
  const float fade = 1.0f - t * t;
  if (engine::ui::Image* ring = m_ring.Get()) {
    const float scale = 0.35f + 0.65f * grow;
    ring->GetTransform().SetLocalScale({scale, scale, 1.0f});
    ring->SetAlpha(fade);
  }
  for (std::size_t i = 0; i < m_sparks.size(); ++i) {
    engine::ui::Image* spark = m_sparks[i].Get();
    if (spark == nullptr) continue;
    // Spreads the sparks evenly around the circle, the first pointing right. At t = 0.5 each is
    // about 166 units out and at 0.7 of its size.
    const float angle = kTwoPi * static_cast<float>(i) / static_cast<float>(m_sparks.size());
    auto& rect = static_cast<engine::ui::RectTransform&>(spark->GetTransform());
    rect.SetAnchoredPosition({std::cos(angle) * kSparkReach * grow, std::sin(angle) * kSparkReach * grow});
    const float scale = 1.0f - 0.6f * t;
    rect.SetLocalScale({scale, scale, 1.0f});
    spark->SetAlpha(fade);
  }
}

}  // namespace Vantor::Scene::MainScene::UI
