#pragma once

#include <filesystem>
#include <vector>

#include "engine/audio/AudioGroup.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

// Plays one clip on an object: a one-shot (a click, a stamp) or a loop (the
// music). A source stops when it is disabled or destroyed, so a closed screen
// never leaves its sounds behind.
class AudioSource : public Component {
 public:
  AudioSource() = default;

  // The clip to play; a path goes through the mixer's cache.
  void SetClip(AudioClip* clip);
  void SetClip(const std::filesystem::path& file);
  AudioClip* Clip() const { return m_clip; }

  AudioGroup Group() const { return m_group; }
  void SetGroup(AudioGroup group);
  // 0..1 on top of the group's volume.
  float Volume() const { return m_volume; }
  void SetVolume(float volume);
  bool Loop() const { return m_loop; }
  // Applies from the next Play().
  void SetLoop(bool loop) { m_loop = loop; }
  bool PlayOnEnable() const { return m_playOnEnable; }
  void SetPlayOnEnable(bool play) { m_playOnEnable = play; }

  // Starts the clip from its beginning (restarting it when it plays).
  // Ignored while the source is not active and enabled, or has no clip.
  void Play();
  // Fires another clip over whatever this source plays, at Volume() x scale;
  // it is not followed by IsPlaying() but stops with the source.
  void PlayOneShot(AudioClip& clip, float volumeScale = 1.0f);
  void Stop();
  bool IsPlaying() const;

  // The mixer to play through; AudioMixer::Instance() unless set.
  void SetMixer(AudioMixer* mixer) { m_mixer = mixer; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  AudioMixer* Mixer() const;
  void StopEverything();

  AudioMixer* m_mixer = nullptr;
  AudioClip* m_clip = nullptr;
  AudioGroup m_group = AudioGroup::Sfx;
  float m_volume = 1.0f;
  bool m_loop = false;
  bool m_playOnEnable = false;
  AudioMixer::VoiceId m_voice = 0;
  std::vector<AudioMixer::VoiceId> m_oneShots;
};

}  // namespace engine
