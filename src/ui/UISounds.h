#pragma once

#include <filesystem>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
}

namespace Vantor::UI {

// The scene's one source of interface sounds: every PushButton clicks through
// it, so a scene without one is simply silent.
class UISounds : public engine::Component {
 public:
  static UISounds* singleton() { return s_singleton; }
  // Plays the click when a UISounds exists.
  static void PlayClickSound();

  // The click sound file (through the mixer's cache), on this object's own source.
  void SetClickSound(const std::filesystem::path& clip);
  engine::AudioSource* ClickSource() const;
  int ClicksPlayed() const { return m_clicksPlayed; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void PlayClick();

  inline static UISounds* s_singleton = nullptr;
  engine::Handle<engine::AudioSource> m_clicSound;
  int m_clicksPlayed = 0;
};

}  // namespace Vantor::UI
