#pragma once

#include "engine/core/Component.h"
#include "platform/IHaptics.h"

namespace Vantor {

// Hands the effects director's pulses to the root's haptics, so the player's
// vibration switch mutes them with every other pulse. Lives on the
// director's object, for as long as the director.
class RootHapticsRelay : public engine::Component, public platform::IHaptics {
 public:
  void Play(platform::HapticImpact impact) override;
};

}  // namespace Vantor
