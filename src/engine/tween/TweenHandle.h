#pragma once

#include "engine/tween/TweenControls.h"

namespace engine {

// A tween being built or playing; a small value, cheap to copy and keep. It
// does not own the tween: the tween plays on when the handle goes.
class TweenHandle : public TweenControls<TweenHandle> {
 public:
  TweenHandle() = default;
  TweenHandle(TweenManager* manager, TweenId id) : TweenControls(manager, id) {}

  // The end value is an offset from the value at the start.
  TweenHandle& SetRelative(bool relative = true) {
    return Edit([&](TweenState& s) {
      if (s.driver) s.driver->SetRelative(relative);
    });
  }
};

}  // namespace engine
