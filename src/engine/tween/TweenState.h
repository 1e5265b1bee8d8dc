#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ITweenDriver.h"
#include "engine/tween/LoopType.h"

namespace engine {

class GameObject;

// One pooled tween or sequence, as the TweenManager keeps it. Game code holds a
// TweenHandle or SequenceHandle instead; this record is reused once the tween
// ends (the generation tells stale handles apart).
struct TweenState {
  using Callback = std::function<void()>;

  struct Child {
    int index;        // in the manager's pool
    float startTime;  // on the sequence's own timeline
  };
  struct TimedCallback {
    float time;
    Callback callback;
    bool fired = false;
  };

  std::uint32_t generation = 0;
  bool inUse = false;
  bool killed = false;
  bool isSequence = false;

  // Bound to a target: the tween ends, silently, when the target is destroyed.
  Handle<Object> target;
  bool bound = false;
  // The scene object the target belongs to: its tweens stop as soon as it is
  // being destroyed, not a frame later when it is gone.
  Handle<GameObject> owner;

  std::unique_ptr<ITweenDriver> driver;
  float duration = 0.0f;
  float delay = 0.0f;
  Ease ease = Ease::OutQuad;
  int loops = 1;  // -1: forever
  // The elastic curves' amplitude (Easing::Evaluate).
  float overshoot = 1.0f;
  LoopType loopType = LoopType::Restart;
  bool unscaledTime = false;
  bool paused = false;

  // Playback: time since the tween was first advanced, the delay included.
  float position = 0.0f;
  bool rendered = false;
  bool started = false;
  bool completed = false;
  int stepsDone = 0;
  int parent = -1;  // the sequence this one plays in

  Callback onStart;
  Callback onUpdate;
  Callback onStepComplete;
  Callback onComplete;

  // Sequences only.
  std::vector<Child> children;
  std::vector<TimedCallback> callbacks;  // sorted by time
  float lastPlacement = 0.0f;            // where Join puts the next child
  float innerTime = 0.0f;                // on the sequence's timeline
  int innerLoop = 0;
};

}  // namespace engine
