#include "minigames/common/AnimationPauseRandomizer.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineWait.h"
#include "root/GameRandom.h"

namespace Vantor::Scene::MainScene {

namespace {

constexpr int kMillis = 1000;

// The length of the clip the animator plays now, or 0 without one.
float CurrentClipLength(const engine::Animator& animator) {
  const auto& controller = animator.Controller();
  if (!controller) return 0.0f;
  const int state = controller->FindState(animator.CurrentStateName());
  if (state < 0) return 0.0f;
  const auto& clip = controller->States()[static_cast<std::size_t>(state)].clip;
  return clip ? clip->Length() : 0.0f;
}

}  // namespace

float AnimationPauseRandomizer::DrawPause() {
  const int millis =
      GameRandom::Range(static_cast<int>(kMinPause * kMillis), static_cast<int>(kMaxPause * kMillis) + 1);
  return static_cast<float>(millis) / kMillis;
}

void AnimationPauseRandomizer::Start() {
  engine::Animator* animator = GetComponent<engine::Animator>();
  if (animator == nullptr) {
    engine::Log::Warning("AnimationPauseRandomizer - no animator on " + Name());
    return;
  }
  m_animator = animator;
  m_time = CurrentClipLength(*animator);
  StartLoop();
  m_isInitialized = true;
}

void AnimationPauseRandomizer::OnEnable() {
  // The loop ended with the object's deactivation: a fresh one plays the clip
  // through before the next rest.
  if (m_isInitialized) StartLoop();
}

void AnimationPauseRandomizer::StartLoop() {
  m_isPausing = false;
  if (engine::Animator* animator = m_animator.Get()) animator->SetSpeed(1.0f);
  StartRoutine(PauseLoop());
}

engine::Routine AnimationPauseRandomizer::PauseLoop() {
  // A clip of no length would spin without ever waiting.
  if (m_time <= 0.0f) co_return;
  while (true) {
    co_await engine::WaitForSeconds(m_time);
    engine::Animator* animator = m_animator.Get();
    if (animator == nullptr) co_return;
    animator->SetSpeed(0.0f);
    m_isPausing = true;
    co_await engine::WaitForSeconds(DrawPause());
    if ((animator = m_animator.Get()) == nullptr) co_return;
    animator->SetSpeed(1.0f);
    m_isPausing = false;
  }
}

}  // namespace Vantor::Scene::MainScene
