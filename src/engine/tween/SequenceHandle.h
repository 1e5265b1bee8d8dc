#pragma once

#include <functional>
#include <utility>

#include "engine/tween/TweenControls.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

// A timeline of tweens, intervals and callbacks that plays as one tween. It is
// built before it first plays (the frame it was made in); a tween placed in
// it stops playing on its own and follows the sequence.
class SequenceHandle : public TweenControls<SequenceHandle> {
 public:
  SequenceHandle() = default;
  SequenceHandle(TweenManager* manager, TweenId id) : TweenControls(manager, id) {}

  // At the current end of the sequence.
  SequenceHandle& Append(const TweenHandle& tween) { return Build(&TweenManager::Append, tween.Id()); }
  SequenceHandle& Append(const SequenceHandle& sequence) {
    return Build(&TweenManager::Append, sequence.Id());
  }
  // At the same time as the tween or interval placed last.
  SequenceHandle& Join(const TweenHandle& tween) { return Build(&TweenManager::Join, tween.Id()); }
  SequenceHandle& Join(const SequenceHandle& sequence) { return Build(&TweenManager::Join, sequence.Id()); }
  // At `time` seconds from the sequence's start.
  SequenceHandle& Insert(float time, const TweenHandle& tween) { return InsertAt(time, tween.Id()); }
  SequenceHandle& Insert(float time, const SequenceHandle& sequence) { return InsertAt(time, sequence.Id()); }
  SequenceHandle& AppendInterval(float seconds) {
    if (Manager() != nullptr) Manager()->AppendInterval(Id(), seconds);
    return *this;
  }
  // Moves everything placed so far later by `seconds`.
  SequenceHandle& PrependInterval(float seconds) {
    if (Manager() != nullptr) Manager()->PrependInterval(Id(), seconds);
    return *this;
  }
  SequenceHandle& AppendCallback(std::function<void()> callback) {
    if (Manager() != nullptr) Manager()->AppendCallback(Id(), std::move(callback));
    return *this;
  }
  SequenceHandle& InsertCallback(float time, std::function<void()> callback) {
    if (Manager() != nullptr) Manager()->InsertCallback(Id(), time, std::move(callback));
    return *this;
  }

 private:
  SequenceHandle& Build(bool (TweenManager::*place)(TweenId, TweenId), TweenId child) {
    if (Manager() != nullptr) (Manager()->*place)(Id(), child);
    return *this;
  }
  SequenceHandle& InsertAt(float time, TweenId child) {
    if (Manager() != nullptr) Manager()->Insert(Id(), time, child);
    return *this;
  }
};

}  // namespace engine
