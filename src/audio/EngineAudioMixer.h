#pragma once

#include "audio/IAudioMixer.h"
#include "engine/audio/AudioMixer.h"

namespace Vantor {

// The settings' view of the engine's mixer.
class EngineAudioMixer : public IAudioMixer {
 public:
  explicit EngineAudioMixer(engine::AudioMixer& mixer) : m_mixer(mixer) {}
  void SetFloat(const std::string& parameter, float decibels) override {
    m_mixer.SetFloat(parameter, decibels);
  }

 private:
  engine::AudioMixer& m_mixer;
};

}  // namespace Vantor
