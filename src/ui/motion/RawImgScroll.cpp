#include "ui/motion/RawImgScroll.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RawImage.h"

namespace Vantor::UI {

void RawImgScroll::Update() {
  engine::ui::RawImage* image = m_img.Get() != nullptr ? m_img.Get() : GetComponent<engine::ui::RawImage>();
  if (image == nullptr) return;
  const double now = engine::Time::RealtimeSinceStartup();
  engine::Rect uv = image->UvRect();
  // Only the fraction matters to a repeating texture; it keeps floats precise over a long session.
  uv.x = static_cast<float>(std::fmod(now * m_scroolSpeedX, 1.0));
  uv.y = static_cast<float>(std::fmod(now * m_scroolSpeedY, 1.0));
  image->SetUvRect(uv);
}

}  // namespace Vantor::UI
