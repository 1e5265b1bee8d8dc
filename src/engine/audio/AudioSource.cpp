/*
 * Remembers what an object plays and holds voice ids, while the mixer owns the sounds themselves.
 * m_voice is the one voice that Play() restarts, with 0 for none, and m_oneShots lists the sounds
 * laid over it. Disabling or destroying the source stops both kinds.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

void AudioSource::SetClip(AudioClip* clip) {
  if (clip == m_clip) return;
  Stop();
  m_clip = clip;
}

void AudioSource::SetClip(const std::filesystem::path& file) {
  AudioMixer* mixer = Mixer();
  if (mixer == nullptr) {
    Log::Warning("AudioSource - no mixer for " + file.string());
    return;
  }
  SetClip(&mixer->Clip(file));
}

void AudioSource::SetGroup(AudioGroup group) {
  if (group == m_group) return;
  m_group = group;
  // The group's volume is applied when a voice starts; restart to move it.
  if (IsPlaying()) Play();
}

void AudioSource::SetVolume(float volume) {
  m_volume = std::clamp(volume, 0.0f, 1.0f);
  // One-shots already sounding keep the volume they started with.
  if (AudioMixer* mixer = Mixer(); mixer != nullptr && m_voice != 0) mixer->SetVoiceVolume(m_voice, m_volume);
}

void AudioSource::Play() {
  AudioMixer* mixer = Mixer();
  if (mixer == nullptr || m_clip == nullptr || !IsActiveAndEnabled()) return;
  // Clears m_voice before the mixer is asked, so a refused or throwing start leaves no old id
  // behind.
  Stop();
  m_voice = mixer->Play(*m_clip, m_group, m_volume, m_loop);
}

void AudioSource::PlayOneShot(AudioClip& clip, float volumeScale) {
  AudioMixer* mixer = Mixer();
  if (mixer == nullptr || !IsActiveAndEnabled()) return;
  // Drops the ids of ended sounds, so the list does not grow with each shot.
  std::erase_if(m_oneShots, [&](AudioMixer::VoiceId voice) { return !mixer->IsPlaying(voice); });
  const auto voice = mixer->Play(clip, m_group, m_volume * std::clamp(volumeScale, 0.0f, 1.0f), false);
  if (voice != 0) m_oneShots.push_back(voice);
}

void AudioSource::Stop() {
  AudioMixer* mixer = Mixer();
  if (mixer != nullptr && m_voice != 0) mixer->Stop(m_voice);
  m_voice = 0;
}

bool AudioSource::IsPlaying() const {
  const AudioMixer* mixer = Mixer();
  return mixer != nullptr && m_voice != 0 && mixer->IsPlaying(m_voice);
}

void AudioSource::OnEnable() {
  if (m_playOnEnable) Play();
}

void AudioSource::OnDisable() { StopEverything(); }

// After OnDisable() there is nothing left to stop, so running both does no harm.
void AudioSource::OnDestroy() { StopEverything(); }

void AudioSource::StopEverything() {
  Stop();
  AudioMixer* mixer = Mixer();
  if (mixer != nullptr) {
    for (const auto voice : m_oneShots) mixer->Stop(voice);
  }
  m_oneShots.clear();
}

AudioMixer* AudioSource::Mixer() const { return m_mixer != nullptr ? m_mixer : AudioMixer::Instance(); }

}  // namespace engine
