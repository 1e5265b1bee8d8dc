/*
 * Builds a tool whose frame picture and round mask share one centre, and loads the sprites for it
 * and for the pictures it uncovers. Build makes the mask that AddPicture later hands to hidden
 * pictures, so it has to run first. Both get their sprites from Load, which keeps results in
 * m_cache.
 */
#include "minigames/common/ScanLens.h"

#include <algorithm>
#include <exception>

#include "cases/FXManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

namespace Vantor {

namespace {

// Pixels per world unit on the main camera. Without a usable camera it is worked out from the
// screen's height and the default view, whose size counts as half the height.
float ScreenPixelsPerUnit() {
  if (const engine::Camera* camera = engine::Camera::Main()) {
    const float ppu = camera->PixelsPerUnit();
    if (ppu > 0.0f) return ppu;
  }
  return static_cast<float>(engine::Camera::ScreenSize().y) / (2.0f * FXManager::kDefaultViewSize);
}

}  // namespace

engine::GameObject& ScanLens::Build(engine::Transform& parent, const char* name, const Look& look,
                                    float windowUnits, int order) {
  engine::GameObject& tool = engine::GameObject::Create(name, &parent);
  // World units per picture unit. With a radius of 130 and a window 1.3 across, 1.3 / 260 = 0.005,
  // so a picture 320 wide is drawn 1.6 wide; a window centre of 160, 160 in 320 x 420 gives the
  // pivot 0.5, 0.619.
  const float scale = windowUnits / (2.0f * look.windowRadius);
  // The frame's pivot is the window's centre: the picture's top-left is y down.
  const engine::Vec2 pivot{look.windowCentre.x / look.declared.x,
                           1.0f - look.windowCentre.y / look.declared.y};
  engine::GameObject& frame = engine::GameObject::Create("Frame", &tool.GetTransform());
  m_frame = &frame.AddComponent<engine::SpriteRenderer>();
  m_frame->sortingOrder = order;
  m_frame->sprite = Load(look.picture, look.declared.x, look.declared.x * scale, pivot);

  engine::GameObject& window = engine::GameObject::Create("Window", &tool.GetTransform());
  m_window = &window.AddComponent<engine::SpriteMask>();
  m_window->shape = engine::MaskShape::Ellipse;
  // A mask is its sprite's rectangle; an empty 1-pixel picture sized by pixels per unit is enough.
  m_window->sprite.rect = {0.0f, 0.0f, 1.0f, 1.0f};
  // One pixel divided by this is the window's width: for 2 units, 1 / 0.5 = 2.
  m_window->sprite.pixelsPerUnit = 1.0f / windowUnits;
  return tool;
}

engine::SpriteRenderer& ScanLens::AddPicture(engine::GameObject& object, const std::string& picture,
                                             float declaredWidth, float unitsWide, int order, bool hidden) {
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.sortingOrder = order;
  renderer.sprite = Load(picture, declaredWidth, unitsWide);
  if (hidden && m_window != nullptr) {
    renderer.maskInteraction = engine::MaskInteraction::VisibleInsideMask;
    renderer.mask = m_window;
  }
  return renderer;
}

engine::Sprite ScanLens::Load(const std::string& picture, float declaredWidth, float unitsWide,
                              engine::Vec2 pivot) {
  // The declared width is not in the key, so a picture has to come with the same one each time.
  const std::string key = picture + "@" + std::to_string(unitsWide) + "@" + std::to_string(pivot.x) + "," +
                          std::to_string(pivot.y);
  if (const auto found = m_cache.find(key); found != m_cache.end()) return found->second;
  engine::Sprite sprite;
  sprite.name = picture;
  if (m_assets != nullptr && !picture.empty()) {
    try {
      engine::SpriteSettings settings;
      // Rasterised at the size it is shown, so it stays sharp on any screen.
      settings.width = std::max(4, static_cast<int>(unitsWide * ScreenPixelsPerUnit() + 0.5f));
      // Counted in declared units, not raster pixels: 320 over 1.6 units is 200.
      settings.pixelsPerUnit = declaredWidth / unitsWide;
      settings.pivot = pivot;
      sprite = m_assets->LoadSprite(picture, settings);
      sprite.name = picture;
    } catch (const std::exception& error) {
      engine::Log::Warning("ScanLens - " + picture + " is not shown: " + error.what());
    }
  }
  // A failed load is stored too, so it is neither tried nor logged again.
  m_cache.emplace(key, sprite);
  return sprite;
}

}  // namespace Vantor
