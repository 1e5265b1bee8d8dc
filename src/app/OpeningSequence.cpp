#include "app/OpeningSequence.h"

#include <algorithm>
#include <string>

#include "data/GameDatas.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Screenshots.h"
#include "engine/tween/Easing.h"
#include "root/ApplicationManager.h"

namespace Vantor {

void OpeningSequence::Awake() {
  m_dataLoaded = GameDatas::onLoadComplete.Subscribe([this] {
    m_dataLoaded.Reset();
    m_isDataLoaded = true;
  });
  m_launchChecked = ApplicationManager::onUTCTimeUpdated.Subscribe([this] {
    m_launchChecked.Reset();
    m_isDataLoaded = true;
    m_isLaunchChecked = true;
  });
}

void OpeningSequence::Update() {
  m_elapsed += engine::Time::UnscaledDeltaTime();
  if (m_stage != Stage::Loading) return;
  // A first scene opened again after the start (the main scene opened on its
  // own) finds the check already done.
  if (ApplicationManager::utcInitialized()) m_isDataLoaded = m_isLaunchChecked = true;

  const float shown = static_cast<float>(std::min(1.0, m_elapsed / kMinimumSeconds));
  m_screen.SetProgress(std::min(engine::Easing::Evaluate(engine::Ease::OutQuad, shown), Readiness()));
  if (m_isLaunchChecked && m_elapsed >= kMinimumSeconds) StartFade();
}

float OpeningSequence::Readiness() const {
  if (m_isLaunchChecked) return 1.0f;
  return m_isDataLoaded ? kDataLoadedShare : 0.0f;
}

void OpeningSequence::StartFade() {
  m_stage = Stage::Fading;
  m_screen.SetProgress(1.0f);
  // The opening is complete here: logo, title and a full bar.
  engine::Screenshots::Request("opening");
  m_fade = m_screen.FadeToBlack(kFadeSeconds, [this] { HandOver(); });
}

void OpeningSequence::HandOver() {
  m_stage = Stage::HandedOver;
  engine::Log::Info("OpeningSequence - opening done after " + std::to_string(m_elapsed) + " s");
  m_sceneManager.ContinueLoading();
}

void OpeningSequence::OnDestroy() {
  // The fade's callback reaches this component: it must not outlive it.
  m_fade.Kill();
  m_dataLoaded.Reset();
  m_launchChecked.Reset();
}

}  // namespace Vantor
