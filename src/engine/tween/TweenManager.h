#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ISystem.h"
#include "engine/tween/ITweenDriver.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenState.h"

namespace engine {

class Application;
class GameObject;
class Object;

// Runs every tween and sequence. The frame loop advances it once a frame, in
// the tweens phase, with the scaled and the real frame time; game code reaches
// the current one through the Tween factories.
//
// Tweens live in a pool of reused records, so a steady frame allocates nothing.
// A record is recycled only when no tween callback is running, so callbacks may
// kill, complete or create tweens freely.
class TweenManager : public ISystem {
 public:
  // Becomes the current manager; with an application, also plays in its
  // frame loop (and leaves it when destroyed).
  explicit TweenManager(Application* application = nullptr, int systemOrder = 0);
  ~TweenManager() override;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The manager new tweens go to: the most recently made one that still lives.
  static TweenManager* Current() { return s_current; }
  void MakeCurrent() { s_current = this; }

  // The frame loop's tweens phase: advances by this frame's game and real time.
  void OnTweens() override;
  void Update(float deltaTime, float unscaledDeltaTime);

  // `target` may be null: the tween is then bound to nothing.
  TweenId Create(std::unique_ptr<ITweenDriver> driver, float duration, Object* target,
                 GameObject* owner = nullptr);
  TweenId CreateSequence();
  // Null once the tween has ended or been killed.
  TweenState* Find(TweenId id);
  bool IsActive(TweenId id) { return Find(id) != nullptr; }

  // Ends a tween; with `complete` it first jumps to its end, calling its
  // completion callbacks. A tween inside a sequence stops playing there.
  void Kill(TweenId id, bool complete = false);
  void Complete(TweenId id) { Kill(id, true); }
  // The same for every tween bound to `target`, or to a component of it when
  // it is a scene object. Returns how many ended.
  int Kill(const Object& target, bool complete = false);
  int Kill(const GameObject& target, bool complete = false);
  int Complete(const Object& target) { return Kill(target, true); }
  int Complete(const GameObject& target) { return Kill(target, true); }
  void KillAll();

  // Sequence building; refused (false, with a warning) once the sequence has
  // started, or for a tween that already plays or belongs to a sequence.
  bool Append(TweenId sequence, TweenId child);
  bool Join(TweenId sequence, TweenId child);
  bool Insert(TweenId sequence, float time, TweenId child);
  bool AppendInterval(TweenId sequence, float interval);
  bool PrependInterval(TweenId sequence, float interval);
  bool AppendCallback(TweenId sequence, std::function<void()> callback);
  bool InsertCallback(TweenId sequence, float time, std::function<void()> callback);

  // Live top-level tweens and sequences (children not counted).
  int ActiveCount() const;

  // One tween's total time, delay and loops included (infinity when it loops forever).
  static float TotalDuration(const TweenState& state);
  // Its target is destroyed or being destroyed.
  static bool LostTarget(const TweenState& state);

 private:
  struct LoopPoint {
    int loop;
    float progress;
  };

  TweenId Allocate();
  TweenState* EditableSequence(TweenId sequence);
  bool Place(TweenId sequence, TweenId child, float time);
  template <typename Target>
  int KillBound(const Target& target, bool complete);
  void KillIndex(int index, bool complete);
  void Recycle(int index);
  void Flush();

  void Render(int index, float position);
  void RenderTweener(TweenState& state, float from, float to);
  void RenderSequence(TweenState& state, float from, float to);
  void SeekChildren(TweenState& sequence, float innerTime);
  void SeekChildrenTo(TweenState& sequence, float innerTime, bool forward);
  void RewindChildren(TweenState& sequence);
  void FinishSteps(TweenState& state, float local, bool atEnd);
  void Fire(TweenState& state, const TweenState::Callback& callback);

  static LoopPoint PointAt(const TweenState& state, float local);
  static int StepsAt(const TweenState& state, float local);
  static bool IsBackwardLoop(const TweenState& state, int loop);

  static inline TweenManager* s_current = nullptr;

  Application* m_application;

  std::vector<std::unique_ptr<TweenState>> m_pool;
  std::vector<int> m_free;
  std::vector<int> m_pendingRecycle;
  int m_depth = 0;  // > 0 while tweens render or callbacks run
};

}  // namespace engine
