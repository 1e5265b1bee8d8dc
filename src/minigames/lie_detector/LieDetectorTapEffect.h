#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class AssetManager;
class Transform;
namespace ui {
class Image;
}
}  // namespace engine

namespace Vantor::Scene::MainScene::UI {

// The answer to a tap on a suspect: a gold ring swells out of the tag and
// fades, about half a second on the game clock; then the object removes itself.
class LieDetectorTapEffect : public engine::Component {
 public:
  static constexpr float kSeconds = 0.45f;
  static constexpr float kRingSize = 300.0f;  // canvas units at full swell
  static constexpr const char* kRingPicture = "sprites/fx/tap_ring.svg";

  // A new effect under `canvasRoot` centred on `canvasPoint`, in that canvas's units.
  static LieDetectorTapEffect& Spawn(engine::Transform& canvasRoot, engine::Vec2 canvasPoint,
                                     engine::AssetManager* assets);

 protected:
  void Update() override;

 private:
  void Apply(float t);

  float m_elapsed = 0.0f;
  engine::Handle<engine::ui::Image> m_ring;
};

}  // namespace Vantor::Scene::MainScene::UI
