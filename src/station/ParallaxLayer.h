#pragma once

namespace engine {
class GameObject;
}

namespace Vantor {

// A background layer that slides with the station's camera. A negative speed
// follows the camera (a far layer: the sky), zero stays with the building.
struct ParallaxLayer {
  engine::GameObject* layer = nullptr;
  float parallaxSpeed = 0.05f;
};

}  // namespace Vantor
