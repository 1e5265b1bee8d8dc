#pragma once

#include "engine/core/Component.h"

namespace Vantor {

// A removal area: whatever falls into its trigger (a droplet reaching the
// liquid's surface, or one that missed the tube) is destroyed at once.
class LiquidLimit : public engine::Component {
 public:
  int Removed() const { return m_removed; }

 protected:
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  int m_removed = 0;
};

}  // namespace Vantor
