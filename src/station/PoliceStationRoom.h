#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace Vantor {

class SpriteCircleProgressBar;

// One room of the station: its parts, in the order they are built, and its bubble.
class PoliceStationRoom : public engine::Component {
 public:
  std::vector<engine::GameObject*>& upgradeParts() { return m_upgradeParts; }
  const std::vector<engine::GameObject*>& upgradeParts() const { return m_upgradeParts; }
  SpriteCircleProgressBar* progressBar() const { return m_spriteCircleProgressBar; }
  void SetProgressBar(SpriteCircleProgressBar* bar) { m_spriteCircleProgressBar = bar; }

  // The room adds this many gems to each hour.
  void GemGains(int gems);

 private:
  std::vector<engine::GameObject*> m_upgradeParts;
  SpriteCircleProgressBar* m_spriteCircleProgressBar = nullptr;
};

}  // namespace Vantor
