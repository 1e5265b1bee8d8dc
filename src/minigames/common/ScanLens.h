#pragma once

#include <map>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {
class AssetManager;
class GameObject;
class SpriteMask;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Vantor {

// What the scan and the suspect-scan steps both build: the tool with a round
// window (the scanner, the looking glass) and the hidden pictures that show
// only through that window. The tool's picture is drawn with its window's
// centre on the tool's object, so the object's position is where it looks.
class ScanLens {
 public:
  // A tool picture: its declared size (SVG units), the window's centre from
  // its top-left corner and the window's radius, in the same units.
  struct Look {
    const char* picture = "";
    engine::Vec2 declared{320.0f, 420.0f};
    engine::Vec2 windowCentre{160.0f, 160.0f};
    float windowRadius = 130.0f;
  };

  // Loads world pictures at the screen's resolution, once each. `assets`
  // may be null (no pictures: the sprites stay empty, the logic runs).
  explicit ScanLens(engine::AssetManager* assets) : m_assets(assets) {}

  // The tool under `parent` with its window `windowUnits` across in world
  // units; the frame is drawn at `order`.
  engine::GameObject& Build(engine::Transform& parent, const char* name, const Look& look, float windowUnits,
                            int order);
  engine::SpriteMask& Window() const { return *m_window; }
  engine::SpriteRenderer& Frame() const { return *m_frame; }

  // A picture `unitsWide` wide on `object`, shown only through the window
  // when `hidden`. `declaredWidth`: the picture's own width (SVG units).
  engine::SpriteRenderer& AddPicture(engine::GameObject& object, const std::string& picture,
                                     float declaredWidth, float unitsWide, int order, bool hidden);
  engine::Sprite Load(const std::string& picture, float declaredWidth, float unitsWide,
                      engine::Vec2 pivot = {0.5f, 0.5f});

  engine::AssetManager* Assets() const { return m_assets; }

 private:
  engine::AssetManager* m_assets;
  engine::SpriteMask* m_window = nullptr;
  engine::SpriteRenderer* m_frame = nullptr;
  std::map<std::string, engine::Sprite> m_cache;
};

}  // namespace Vantor
