/*
 * Plays a pool of tweens and sequences. Update advances the top-level records, and Render turns a
 * position into a loop and a share of it: a tweener passes that share, eased, to its driver, while
 * a sequence converts it to an inner time and renders its children there. Callers hold ids of
 * index plus generation, which Find checks against the slot. A kill just flags the record; m_depth
 * counts the passes under way, and Flush recycles killed records once it is back at 0, because
 * callbacks may kill or create tweens in mid-pass.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Easing.h"

namespace engine {

namespace {

constexpr float kForever = std::numeric_limits<float>::infinity();

bool IsBoundTo(const TweenState& state, const Object& target) {
  return state.bound && state.target.Get() == &target;
}

// A scene object's tweens are the ones bound to it or to any of its components.
bool IsBoundTo(const TweenState& state, const GameObject& object) {
  if (IsBoundTo(state, static_cast<const Object&>(object))) return true;
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    if (IsBoundTo(state, static_cast<const Object&>(object.ComponentAt(i)))) return true;
  }
  return false;
}

}  // namespace

// The newest manager becomes the current one. With a null application no system is registered, so
// Update has to be called directly.
TweenManager::TweenManager(Application* application, int systemOrder) : m_application(application) {
  s_current = this;
  if (m_application != nullptr) m_application->AddSystem(*this, systemOrder);
}

TweenManager::~TweenManager() {
  // A manager made later may have taken over as current, and must stay so.
  if (s_current == this) s_current = nullptr;
  // The stored pointer is compared before it is used, so an application that is no longer current
  // is left untouched.
  if (m_application != nullptr && Application::TryCurrent() == m_application)
    m_application->RemoveSystem(*this);
}

void TweenManager::OnTweens() { Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); }

// ---- creation and lookup ----

TweenId TweenManager::Allocate() {
  int index;
  if (!m_free.empty()) {
    index = m_free.back();
    m_free.pop_back();
  } else {
    index = static_cast<int>(m_pool.size());
    // Records live in their own heap blocks, so a TweenState reference held across a callback
    // stays valid when the pool grows.
    m_pool.push_back(std::make_unique<TweenState>());
  }
  TweenState& state = *m_pool[static_cast<std::size_t>(index)];
  state.inUse = true;
  return {index, state.generation};
}

// A negative duration becomes 0; such a tween shows its end value and completes at its first
// render past the delay.
TweenId TweenManager::Create(std::unique_ptr<ITweenDriver> driver, float duration, Object* target,
                             GameObject* owner) {
  const TweenId id = Allocate();
  TweenState& state = *m_pool[static_cast<std::size_t>(id.index)];
  state.driver = std::move(driver);
  state.duration = std::max(0.0f, duration);
  if (target != nullptr) {
    state.target = Handle<Object>(target);
    state.bound = true;
  }
  if (owner != nullptr) state.owner = Handle<GameObject>(owner);
  return id;
}

TweenId TweenManager::CreateSequence() {
  const TweenId id = Allocate();
  TweenState& state = *m_pool[static_cast<std::size_t>(id.index)];
  state.isSequence = true;
  // Linear lets the children play at their own pace, since a sequence's ease bends its whole
  // timeline.
  state.ease = Ease::Linear;
  return id;
}

// Returns null for an id whose tween was killed or whose slot was reused: an id with generation 7
// no longer matches once Recycle has moved the slot to 8.
TweenState* TweenManager::Find(TweenId id) {
  if (id.index < 0 || id.index >= static_cast<int>(m_pool.size())) return nullptr;
  TweenState& state = *m_pool[static_cast<std::size_t>(id.index)];
  if (!state.inUse || state.killed || state.generation != id.generation) return nullptr;
  return &state;
}

int TweenManager::ActiveCount() const {
  int count = 0;
  // A sequence counts as one, its children not at all.
  for (const auto& state : m_pool) count += (state->inUse && !state->killed && state->parent < 0) ? 1 : 0;
  return count;
}

bool TweenManager::LostTarget(const TweenState& state) {
  // The bound flag tells a tween whose target is gone from one that never had a target.
  if (state.bound && !state.target) return true;
  const GameObject* owner = state.owner.Get();
  return owner != nullptr && owner->IsDestroying();
}

// The delay counts once: delay 0.5, duration 2 and 3 loops give 6.5. An endless loop of zero
// length is treated as finite, which keeps callers from dividing by that duration.
float TweenManager::TotalDuration(const TweenState& state) {
  if (state.loops < 0 && state.duration > 0.0f) return kForever;
  return state.delay + state.duration * static_cast<float>(std::max(1, state.loops));
}

// ---- frame ----

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
  // Above 0, Flush does nothing, so a record killed by a callback is not reset while code further
  // up the stack still refers to it.
  ++m_depth;
  // Tweens created by callbacks during this pass start next frame.
  const std::size_t count = m_pool.size();
  for (std::size_t i = 0; i < count; ++i) {
    TweenState& state = *m_pool[i];
    // Children are moved by their sequence; advancing them here as well would play them twice.
    if (!state.inUse || state.killed || state.parent >= 0) continue;
    const int index = static_cast<int>(i);
    // Paused ones too: nothing could find them again once their target is gone.
    if (LostTarget(state)) {
      KillIndex(index, false);
      continue;
    }
    if (state.paused) continue;
    const float dt = state.unscaledTime ? unscaledDeltaTime : deltaTime;
    if (dt <= 0.0f) continue;
    Render(index, state.position + dt);
    // Render has already fired the completion callbacks, so the record is just retired.
    if (!state.killed && state.completed) KillIndex(index, false);
  }
  --m_depth;
  Flush();
}

// ---- killing ----

void TweenManager::Kill(TweenId id, bool complete) {
  if (Find(id) == nullptr) return;
  ++m_depth;
  KillIndex(id.index, complete);
  --m_depth;
  Flush();
}

template <typename Target>
int TweenManager::KillBound(const Target& target, bool complete) {
  ++m_depth;
  int killed = 0;
  for (std::size_t i = 0; i < m_pool.size(); ++i) {
    const TweenState& state = *m_pool[i];
    // Children are passed over even when bound to the target; one that loses its target is skipped
    // in Render while the rest of its sequence plays on.
    if (!state.inUse || state.killed || state.parent >= 0 || !IsBoundTo(state, target)) continue;
    KillIndex(static_cast<int>(i), complete);
    ++killed;
  }
  --m_depth;
  Flush();
  return killed;
}

int TweenManager::Kill(const Object& target, bool complete) { return KillBound(target, complete); }
int TweenManager::Kill(const GameObject& target, bool complete) { return KillBound(target, complete); }

void TweenManager::KillAll() {
  ++m_depth;
  for (std::size_t i = 0; i < m_pool.size(); ++i) {
    const TweenState& state = *m_pool[i];
    if (state.inUse && !state.killed && state.parent < 0) KillIndex(static_cast<int>(i), false);
  }
  --m_depth;
  Flush();
}

// With `complete`, renders the tween at its end first, which fires the callbacks still due; a
// tween that lost its target is dropped without them.
void TweenManager::KillIndex(int index, bool complete) {
  TweenState& state = *m_pool[static_cast<std::size_t>(index)];
  if (state.killed) return;
  if (complete && !LostTarget(state)) {
    float end = TotalDuration(state);
    if (end == kForever) {
      // A loop that never ends completes at the end of the loop it is in: it
      // becomes a finite one, so that end shows the loop's last value rather
      // than the first of a next one.
      const float local = std::max(0.0f, state.position - state.delay);
      // With delay 0.5, duration 0.8 and position 2.5, the local time 2.0 lies in the third loop,
      // so loops becomes 3 and the end 2.9.
      state.loops = static_cast<int>(std::floor(local / state.duration)) + 1;
      end = TotalDuration(state);
    }
    Render(index, end);
    // A callback during that render may have killed this tween already; going on would queue its
    // slot twice.
    if (state.killed) return;
    // Render returns early when the position was already at the end, so completion may still have
    // to be reported here.
    if (!state.completed) {
      state.completed = true;
      Fire(state, state.onComplete);
    }
  }
  state.killed = true;
  for (const auto& child : state.children) {
    m_pool[static_cast<std::size_t>(child.index)]->killed = true;
  }
  // A child stays out of the pool until its sequence goes: the sequence still
  // lists it by index.
  if (state.parent < 0) m_pendingRecycle.push_back(index);
}

void TweenManager::Flush() {
  if (m_depth > 0) return;
  while (!m_pendingRecycle.empty()) {
    const int index = m_pendingRecycle.back();
    m_pendingRecycle.pop_back();
    Recycle(index);
  }
}

void TweenManager::Recycle(int index) {
  TweenState& state = *m_pool[static_cast<std::size_t>(index)];
  if (!state.inUse) return;
  // Taken out before the reset below wipes the list, as the children's slots are freed after it.
  const auto children = std::move(state.children);
  // The generation outlives the reset, one higher, so that ids handed out for the old tween fail
  // in Find.
  const std::uint32_t generation = state.generation + 1;
  state = TweenState{};
  state.generation = generation;
  m_free.push_back(index);
  for (const auto& child : children) Recycle(child.index);
}

// ---- sequences ----

TweenState* TweenManager::EditableSequence(TweenId sequence) {
  TweenState* state = Find(sequence);
  if (state == nullptr || !state->isSequence) {
    Log::Warning("TweenManager - not a live sequence");
    return nullptr;
  }
  if (state->started) {
    Log::Warning("TweenManager - a sequence cannot change once it has started");
    return nullptr;
  }
  return state;
}

// Appending, joining and inserting all end here. A child must be live, in no sequence and not yet
// rendered, as its position is set by the sequence from now on.
bool TweenManager::Place(TweenId sequence, TweenId child, float time) {
  TweenState* owner = EditableSequence(sequence);
  if (owner == nullptr) return false;
  TweenState* state = Find(child);
  if (state == nullptr || state == owner || state->parent >= 0 || state->rendered) {
    Log::Warning("TweenManager - only a new tween that is in no sequence can join one");
    return false;
  }
  // An endless child would give the sequence an infinite duration, leaving nowhere to append.
  if (TotalDuration(*state) == kForever) {
    Log::Warning("TweenManager - a tween that loops forever cannot play in a sequence; it plays once");
    state->loops = 1;
  }
  state->parent = sequence.index;
  time = std::max(0.0f, time);
  owner->children.push_back({child.index, time});
  owner->lastPlacement = time;
  // The child's delay and loops count: one placed at 1 with delay 0.5 and two loops of 2 ends at
  // 5.5. A child that ends earlier than the others leaves the duration as it is.
  owner->duration = std::max(owner->duration, time + TotalDuration(*state));
  return true;
}

bool TweenManager::Append(TweenId sequence, TweenId child) {
  const TweenState* state = EditableSequence(sequence);
  return state != nullptr && Place(sequence, child, state->duration);
}

bool TweenManager::Join(TweenId sequence, TweenId child) {
  const TweenState* state = EditableSequence(sequence);
  return state != nullptr && Place(sequence, child, state->lastPlacement);
}

bool TweenManager::Insert(TweenId sequence, float time, TweenId child) {
  return Place(sequence, child, time);
}

bool TweenManager::AppendInterval(TweenId sequence, float interval) {
  TweenState* state = EditableSequence(sequence);
  if (state == nullptr) return false;
  state->duration += std::max(0.0f, interval);
  return true;
}

bool TweenManager::PrependInterval(TweenId sequence, float interval) {
  TweenState* state = EditableSequence(sequence);
  if (state == nullptr) return false;
  interval = std::max(0.0f, interval);
  // Children, callbacks and the last placement shift together, so their spacing is kept and a
  // later Join still lines up.
  for (auto& child : state->children) child.startTime += interval;
  for (auto& timed : state->callbacks) timed.time += interval;
  state->lastPlacement += interval;
  state->duration += interval;
  return true;
}

bool TweenManager::AppendCallback(TweenId sequence, std::function<void()> callback) {
  TweenState* state = EditableSequence(sequence);
  return state != nullptr && InsertCallback(sequence, state->duration, std::move(callback));
}

bool TweenManager::InsertCallback(TweenId sequence, float time, std::function<void()> callback) {
  TweenState* state = EditableSequence(sequence);
  if (state == nullptr || !callback) return false;
  time = std::max(0.0f, time);
  auto& callbacks = state->callbacks;
  // Keeps the list sorted for SeekChildren. Going in after entries of equal time makes callbacks
  // set for the same moment run in the order they were added.
  const auto at = std::upper_bound(callbacks.begin(), callbacks.end(), time,
                                   [](float t, const TweenState::TimedCallback& c) { return t < c.time; });
  callbacks.insert(at, TweenState::TimedCallback{time, std::move(callback)});
  state->duration = std::max(state->duration, time);
  return true;
}

// ---- rendering ----

void TweenManager::Fire(TweenState& state, const TweenState::Callback& callback) {
  if (!callback || state.killed) return;
  // Copied: the callback may kill this tween, which clears the record's callbacks.
  const TweenState::Callback call = callback;
  call();
}

// With duration 2 and 3 loops, local 5 gives loop 2 at 0.5. Local 6 gives loop 2 at 1.0 instead of
// the start of a loop 3, so a finished tween rests on its last value.
TweenManager::LoopPoint TweenManager::PointAt(const TweenState& state, float local) {
  const int loops = std::max(1, state.loops);
  if (state.duration <= 0.0f) return {loops - 1, 1.0f};
  if (state.loops >= 0 && local >= state.duration * static_cast<float>(loops)) return {loops - 1, 1.0f};
  const int loop = static_cast<int>(std::floor(local / state.duration));
  return {loop, (local - static_cast<float>(loop) * state.duration) / state.duration};
}

// Counts the loops finished by `local`: with duration 2 and 3 loops, 5 gives 2 and 6 gives 3. A
// tween of no length has finished them all at once.
int TweenManager::StepsAt(const TweenState& state, float local) {
  if (local < 0.0f) return 0;
  const int loops = std::max(1, state.loops);
  if (state.duration <= 0.0f) return loops;
  const int done = static_cast<int>(std::floor(local / state.duration));
  return state.loops < 0 ? done : std::min(loops, done);
}

bool TweenManager::IsBackwardLoop(const TweenState& state, int loop) {
  return state.loopType == LoopType::Yoyo && loop % 2 == 1;
}

// Moves one record to `position`, counted from its start with the delay included. Sequences pass
// values below 0 or past the end, which are clamped for showing but stored as they come.
void TweenManager::Render(int index, float position) {
  TweenState& state = *m_pool[static_cast<std::size_t>(index)];
  if (state.killed) return;
  if (LostTarget(state)) return;  // its target is gone: nothing left to move
  const float total = TotalDuration(state);
  const float from = std::clamp(state.position, 0.0f, total);
  const float to = std::clamp(position, 0.0f, total);
  state.position = position;
  // A child its sequence has not reached yet waits, start values untaken.
  if (position < 0.0f && !state.started) return;
  // A child that has finished is not applied again, so it does not overwrite a later child moving
  // the same value. The `rendered` test still lets a first render through when both positions are
  // equal, as at 0.
  if (state.rendered && from == to) return;
  if (state.isSequence) {
    RenderSequence(state, from, to);
  } else {
    RenderTweener(state, from, to);
  }
}

void TweenManager::RenderTweener(TweenState& state, float /*from*/, float to) {
  float local = to - state.delay;
  if (local < 0.0f) {
    if (!state.started) return;
    local = 0.0f;  // rewound by its sequence to before it starts: show the start
  }
  if (!state.started) {
    state.started = true;
    // Start values are read here, after the delay, so a tween that follows another in a sequence
    // starts from where that one left off.
    if (state.driver) state.driver->Begin();
    Fire(state, state.onStart);
    if (state.killed) return;
  }
  state.rendered = true;
  const LoopPoint point = PointAt(state, local);
  // In a backward loop 0.25 is shown as 0.75. The curve is evaluated on the turned share, so the
  // loop retraces the previous one exactly.
  const float shown = IsBackwardLoop(state, point.loop) ? 1.0f - point.progress : point.progress;
  if (state.driver) state.driver->Apply(Easing::Evaluate(state.ease, shown, state.overshoot));
  Fire(state, state.onUpdate);
  if (state.killed) return;
  FinishSteps(state, local, to >= TotalDuration(state));
}

void TweenManager::RenderSequence(TweenState& state, float /*from*/, float to) {
  float local = to - state.delay;
  if (local < 0.0f) {
    if (!state.started) return;
    local = 0.0f;
  }
  if (!state.started) {
    // Set before any child or callback runs: EditableSequence refuses changes from here on, so the
    // lists walked below cannot change under the loops.
    state.started = true;
    Fire(state, state.onStart);
    if (state.killed) return;
  }
  state.rendered = true;
  const LoopPoint point = PointAt(state, local);
  // Finish each loop crossed since the last frame, so every child and callback
  // in it has its turn, then start the next one.
  while (state.innerLoop < point.loop) {
    // With Restart, duration 2 and a jump from loop 0 to local 5, loops 0 and 1 are each played
    // out to 2 and rewound, then loop 2 is shown at 1.
    SeekChildren(state, IsBackwardLoop(state, state.innerLoop) ? 0.0f : state.duration);
    if (state.killed) return;
    ++state.innerLoop;
    // A yoyo needs no rewind, since its next loop sets out from the end just reached.
    if (state.loopType == LoopType::Restart) RewindChildren(state);
    if (state.killed) return;
  }
  const float shown = IsBackwardLoop(state, point.loop) ? 1.0f - point.progress : point.progress;
  SeekChildren(state, Easing::Evaluate(state.ease, shown, state.overshoot) * state.duration);
  if (state.killed) return;
  Fire(state, state.onUpdate);
  if (state.killed) return;
  FinishSteps(state, local, to >= TotalDuration(state));
}

// Moves the children from the stored inner time to `innerTime`. Callbacks run going forward; going
// back just clears the fired mark of those now ahead, so they can run again.
void TweenManager::SeekChildren(TweenState& sequence, float innerTime) {
  const float from = sequence.innerTime;
  if (innerTime < from) {
    // Going back (a yoyo): children later in the sequence give way to earlier ones.
    for (auto& timed : sequence.callbacks) timed.fired = timed.fired && timed.time <= innerTime;
    SeekChildrenTo(sequence, innerTime, false);
    sequence.innerTime = innerTime;
    return;
  }
  // Callbacks run in time order, each once the children have reached its time.
  for (std::size_t i = 0; i < sequence.callbacks.size(); ++i) {
    auto& timed = sequence.callbacks[i];
    if (timed.fired || timed.time > innerTime) continue;
    // Children stop at the callback's time first, so it sees them as they are at that moment even
    // when the frame jumps well past it.
    SeekChildrenTo(sequence, timed.time, true);
    if (sequence.killed) return;
    timed.fired = true;
    const auto call = timed.callback;
    call();
    if (sequence.killed) return;
  }
  SeekChildrenTo(sequence, innerTime, true);
  sequence.innerTime = innerTime;
}

void TweenManager::SeekChildrenTo(TweenState& sequence, float innerTime, bool forward) {
  const std::size_t count = sequence.children.size();
  for (std::size_t n = 0; n < count && !sequence.killed; ++n) {
    // The last child rendered wins where two change the same value. With children at 0..1 and
    // 1..2, going back to 0.5 returns the second to its start, then the first shows its middle.
    const auto& child = sequence.children[forward ? n : count - 1 - n];
    // A child placed at 1.5 gets position 1.5 when the inner time is 3, and -0.5 when it is 1.
    Render(child.index, innerTime - child.startTime);
  }
}

// Goes backward through the children so that the earliest start values are written last. All
// callbacks are then armed for the next loop.
void TweenManager::RewindChildren(TweenState& sequence) {
  SeekChildrenTo(sequence, 0.0f, false);
  sequence.innerTime = 0.0f;
  for (auto& timed : sequence.callbacks) timed.fired = false;
}

void TweenManager::FinishSteps(TweenState& state, float local, bool atEnd) {
  const int done = StepsAt(state, local);
  // Lowering the count lets a child replayed by its looping sequence report its loops again.
  if (done < state.stepsDone) state.stepsDone = done;  // rewound
  // A long frame may finish several loops; the callback runs once for each of them.
  while (state.stepsDone < done) {
    ++state.stepsDone;
    Fire(state, state.onStepComplete);
    if (state.killed) return;
  }
  if (!atEnd || state.loops < 0) {
    // Cleared when a rewound child is short of its end again, so its onComplete fires on the next
    // pass too.
    state.completed = false;
    return;
  }
  if (state.completed) return;
  state.completed = true;
  Fire(state, state.onComplete);
}

}  // namespace engine
