#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class AssetManager;
class Scene;
namespace ui {
class Canvas;
class Image;
}  // namespace ui
}  // namespace engine

namespace Vantor {

namespace UI {
class AUIPanel;
}

// The main scene's room: the office picture filling the screen behind every
// panel, cropped rather than stretched when the window is not the picture's
// shape. Without the picture the camera's police blue shows instead.
class MainBackdrop : public engine::Component {
 public:
  static constexpr const char* kPicture = "sprites/backgrounds/office.svg";
  // Below every panel, popup and top canvas.
  static constexpr int kSortOrder = -1000;

  // `assets` may be null: the room then stays plain.
  explicit MainBackdrop(engine::AssetManager* assets) : m_assets(assets) {}

  // The camera and the backdrop canvas, as new objects in `scene`.
  static MainBackdrop& Create(engine::Scene& scene, engine::AssetManager* assets);

  bool HasPicture() const { return m_hasPicture; }

  // The size that covers `area` with a picture of `aspect` (width over height).
  static engine::Vec2 CoverSize(engine::Vec2 area, float aspect);

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  void Fit();

  engine::AssetManager* m_assets;
  engine::ui::Canvas* m_canvas = nullptr;
  // The in-case screen is up: the case's minigames show the scene instead.
  bool InCase();

  engine::ui::Image* m_picture = nullptr;
  engine::Handle<UI::AUIPanel> m_casePanel;
  float m_aspect = 0.0f;
  bool m_hasPicture = false;
};

}  // namespace Vantor
