/*
 * Routes interface clicks through one registered component: the static call forwards to the
 * singleton and does nothing without one. Awake registers the first instance and OnDestroy clears
 * it.
 */
#include "ui/UISounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Vantor::UI {

void UISounds::PlayClickSound() {
  if (s_singleton != nullptr) s_singleton->PlayClick();
}

void UISounds::Awake() {
  if (s_singleton != nullptr && s_singleton != this) {
    engine::Log::Warning("UISounds - a second one in the scene is ignored: " + Name());
    return;
  }
  s_singleton = this;
}

void UISounds::OnDestroy() {
  // An ignored second instance must not unregister the first one when it is destroyed.
  if (s_singleton == this) s_singleton = nullptr;
}

void UISounds::SetClickSound(const std::filesystem::path& clip) {
  engine::AudioSource* source = m_clicSound.Get();
  // The source is created at the first call and reused afterwards, so changing the clip doesn't
  // pile up components.
  if (source == nullptr) {
    source = &GetGameObject().AddComponent<engine::AudioSource>();
    m_clicSound = source;
  }
  source->SetClip(clip);
}

engine::AudioSource* UISounds::ClickSource() const { return m_clicSound.Get(); }

void UISounds::PlayClick() {
  // Counts requests, even when no source has been set up to play them.
  ++m_clicksPlayed;
  if (engine::AudioSource* source = m_clicSound.Get()) source->Play();
}

}  // namespace Vantor::UI
