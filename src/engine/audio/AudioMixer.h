#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioGroup.h"
#include "engine/core/ISystem.h"
#include "util/Singleton.h"

namespace engine {

// The game's one sound mixer. Each group's volume is an exposed parameter in
// decibels (-80 is silence, 0 full), as the settings screen stores them; a
// sound plays at master x group x its own volume.
//
// Without any audio device the mixer still keeps its volumes and tells
// which sounds "play" (one-shots for their length, loops until stopped), so
// the game behaves the same on a silent machine. With a device, a one-shot
// also ends when its length has passed on the mixer's clock, so tests can
// run sounds to their end by moving that clock instead of waiting.
//
// The first mixer alive is AudioMixer::Instance(), the one audio sources use.
class AudioMixer : public ISystem, public Vantor::Utils::Singleton<AudioMixer> {
 public:
  using VoiceId = std::uint64_t;
  using Clock = std::chrono::steady_clock;

  static constexpr float kSilenceDecibels = -80.0f;
  static constexpr int kChannelCount = 32;

  // 10^(dB/20), with -80 dB and below as true silence.
  static float DecibelsToLinear(float decibels);

  AudioMixer();
  ~AudioMixer() override;
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  // Opens the sound device (SDL's dummy driver when headless). Returns false,
  // and says so once, when no device opens; the mixer then runs silently.
  bool Open(bool headless);
  void Close();
  bool HasDevice() const { return m_deviceOpen; }

  // Exposed parameters by name ("Master", "Music", "Sfx"). SetFloat returns
  // false for an unknown name or a value that is not a number.
  bool SetFloat(std::string_view parameter, float decibels);
  std::optional<float> GetFloat(std::string_view parameter) const;
  void SetVolumeDecibels(AudioGroup group, float decibels);
  float VolumeDecibels(AudioGroup group) const;
  // Linear gain of a group including master: master x group.
  float EffectiveVolume(AudioGroup group) const;

  // The cached clip for a file; it is decoded at its first play.
  AudioClip& Clip(const std::filesystem::path& file);

  // Starts a sound; returns 0 when it could not start (every channel busy).
  // Throws std::runtime_error naming the file when the clip is unreadable.
  VoiceId Play(AudioClip& clip, AudioGroup group, float volume, bool loop);
  void Stop(VoiceId voice);
  void StopAll();
  bool IsPlaying(VoiceId voice) const;
  void SetVoiceVolume(VoiceId voice, float volume);

  // Application pause and resume: sounds hold their place.
  void Pause();
  void Resume();
  void OnApplicationPause(bool paused) override { paused ? Pause() : Resume(); }

  // The clock one-shots are timed by (steady_clock unless set); tests move
  // their own instead of waiting for a sound to end.
  void SetClockForTests(std::function<Clock::time_point()> now) { m_now = std::move(now); }

 private:
  struct Voice {
    VoiceId id = 0;
    AudioGroup group = AudioGroup::Sfx;
    float volume = 1;
    bool loop = false;
    int channel = -1;  // with a device
    // On the mixer's clock, with or without a device; loops never end.
    Clock::time_point endsAt;
    Clock::duration pausedLeft{};
  };

  Voice* FindVoice(VoiceId id);
  const Voice* FindVoice(VoiceId id) const;
  bool VoiceAlive(const Voice& voice) const;
  bool TimeLeft(const Voice& voice) const;
  void ApplyVolume(const Voice& voice) const;
  void ApplyAllVolumes() const;
  void ForgetFinishedVoices();

  std::array<float, 3> m_decibels{0, 0, 0};
  std::map<std::filesystem::path, std::unique_ptr<AudioClip>> m_clips;
  std::vector<Voice> m_voices;
  VoiceId m_nextVoice = 1;
  bool m_deviceOpen = false;
  bool m_audioSubsystem = false;
  bool m_paused = false;
  bool m_reportedSilence = false;
  std::function<Clock::time_point()> m_now = [] { return Clock::now(); };
};

}  // namespace engine
