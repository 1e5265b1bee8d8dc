#pragma once

#include <vector>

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

// The stamp that answers a tap on a card (a choice, a weapon, a suspect): a gold ring that swells and fades
// while a few sparks fly out, about half a second on the game clock, then the
// object removes itself.
class TapRingEffect : public engine::Component {
 public:
  static constexpr float kSeconds = 0.45f;
  static constexpr float kRingSize = 260.0f;  // canvas units at full swell
  static constexpr int kSparkCount = 8;
  static constexpr const char* kRingPicture = "sprites/fx/tap_ring.svg";
  static constexpr const char* kSparkPicture = "sprites/fx/spark.svg";

  // A new effect under `canvasRoot` (a root canvas, so it outlives the panel
  // that asked for it) centred on `canvasPoint`, in that canvas's units, on an
  // object named `objectName`.
  static TapRingEffect& Spawn(engine::Transform& canvasRoot, engine::Vec2 canvasPoint,
                              engine::AssetManager* assets, const char* objectName);

  float Elapsed() const { return m_elapsed; }

 protected:
  void Update() override;

 private:
  void Apply(float t);

  float m_elapsed = 0.0f;
  engine::Handle<engine::ui::Image> m_ring;
  std::vector<engine::Handle<engine::ui::Image>> m_sparks;
};

}  // namespace Vantor::Scene::MainScene::UI
