#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine::ui {
class RawImage;
}

namespace Vantor::UI {

// Scrolls a tiled picture (a patterned backdrop) on the real clock, so it
// keeps moving while an ad has stopped game time.
class RawImgScroll : public engine::Component {
 public:
  // Own raw image when none is set.
  void SetImage(engine::ui::RawImage* image) { m_img = image; }
  void SetSpeed(float x, float y) {
    m_scroolSpeedX = x;
    m_scroolSpeedY = y;
  }

 protected:
  void Update() override;

 private:
  engine::Handle<engine::ui::RawImage> m_img;
  float m_scroolSpeedX = 2.0f;
  float m_scroolSpeedY = 2.0f;
};

}  // namespace Vantor::UI
