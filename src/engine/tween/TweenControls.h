#pragma once

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// The settings and controls that tweens and sequences share, written once for
// both handles (CRTP keeps the chain's type: a SequenceHandle stays one).
// Every call on a handle whose tween has ended does nothing.
template <typename Self>
class TweenControls {
 public:
  Self& SetEase(Ease ease) {
    return Edit([&](TweenState& s) { s.ease = ease; });
  }
  // An elastic curve swinging `overshoot` times as far (Easing::Evaluate).
  Self& SetEase(Ease ease, float overshoot) {
    return Edit([&](TweenState& s) {
      s.ease = ease;
      s.overshoot = overshoot;
    });
  }
  // Seconds before the first loop; only once, not before each loop.
  Self& SetDelay(float seconds) {
    return Edit([&](TweenState& s) { s.delay = std::max(0.0f, seconds); });
  }
  // `loops` -1 plays forever; 0 is taken as 1.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    return Edit([&](TweenState& s) {
      s.loops = loops < 0 ? -1 : std::max(1, loops);
      s.loopType = type;
    });
  }
  // Real time instead of game time: plays on while the time scale is 0.
  Self& SetUnscaledTime(bool unscaled = true) {
    return Edit([&](TweenState& s) { s.unscaledTime = unscaled; });
  }
  // Binds the tween to `target`: it ends, without callbacks, when the target is destroyed.
  Self& SetTarget(Object& target) {
    return Edit([&](TweenState& s) {
      s.target = Handle<Object>(target);
      s.bound = true;
    });
  }
  // A component target also ends the tween as soon as its object is being destroyed.
  Self& SetTarget(Component& target) {
    return Edit([&](TweenState& s) {
      s.target = Handle<Object>(static_cast<Object&>(target));
      s.owner = Handle<GameObject>(target.GetGameObject());
      s.bound = true;
    });
  }
  Self& OnStart(std::function<void()> callback) {
    return SetCallback(&TweenState::onStart, std::move(callback));
  }
  Self& OnUpdate(std::function<void()> callback) {
    return SetCallback(&TweenState::onUpdate, std::move(callback));
  }
  // After each loop, the last one included.
  Self& OnStepComplete(std::function<void()> callback) {
    return SetCallback(&TweenState::onStepComplete, std::move(callback));
  }
  Self& OnComplete(std::function<void()> callback) {
    return SetCallback(&TweenState::onComplete, std::move(callback));
  }

  Self& Pause() {
    return Edit([](TweenState& s) { s.paused = true; });
  }
  Self& Play() {
    return Edit([](TweenState& s) { s.paused = false; });
  }
  void Kill(bool complete = false) {
    if (m_manager != nullptr) m_manager->Kill(m_id, complete);
  }
  void Complete() { Kill(true); }

  bool IsActive() const { return State() != nullptr; }
  bool IsPlaying() const {
    const TweenState* s = State();
    return s != nullptr && !s->paused;
  }
  // Time played, delay included; 0 once the tween has ended.
  float Elapsed() const {
    const TweenState* s = State();
    return s != nullptr ? std::max(0.0f, s->position) : 0.0f;
  }
  // One loop's length (a sequence's is the end of its last child or callback).
  float Duration() const {
    const TweenState* s = State();
    return s != nullptr ? s->duration : 0.0f;
  }

  TweenId Id() const { return m_id; }
  TweenManager* Manager() const { return m_manager; }

 protected:
  TweenControls() = default;
  TweenControls(TweenManager* manager, TweenId id) : m_manager(manager), m_id(id) {}

  TweenState* State() const { return m_manager != nullptr ? m_manager->Find(m_id) : nullptr; }

  template <typename Change>
  Self& Edit(Change&& change) {
    if (TweenState* s = State()) change(*s);
    return static_cast<Self&>(*this);
  }

 private:
  Self& SetCallback(std::function<void()> TweenState::*slot, std::function<void()> callback) {
    return Edit([&](TweenState& s) { s.*slot = std::move(callback); });
  }

  TweenManager* m_manager = nullptr;
  TweenId m_id;
};

}  // namespace engine
