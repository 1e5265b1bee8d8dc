/*
 * Plays clips as voices on SDL_mixer channels and keeps the end time of one-shots on its own
 * clock, so the bookkeeping works with or without a device. Play() drops finished voices, loads
 * the clip, claims a channel and records a Voice; the id it returns is what Stop(), IsPlaying()
 * and SetVoiceVolume() look up later. Group volumes are held in decibels and become a channel gain
 * when a voice starts or a volume changes.
 */
#include "engine/audio/AudioMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkFrames = 1024;
// A device plays a little behind the mixer's clock (its buffers); a one-shot
// is given that long past its length before the clock calls it finished, so
// the clock never cuts off the end of a sound.
constexpr std::chrono::milliseconds kDeviceLatency{100};

// The order of the enumerators is the layout of m_decibels, so a fourth group needs a larger array
// there.
std::size_t Index(AudioGroup group) { return static_cast<std::size_t>(group); }

std::string DecibelText(float decibels) {
  std::array<char, 32> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), decibels);
  return error == std::errc() ? std::string(buffer.data(), end) + " dB" : "?";
}

}  // namespace

float AudioMixer::DecibelsToLinear(float decibels) {
  if (!(decibels > kSilenceDecibels)) return 0.0f;  // also catches NaN
  // -20 dB gives 0.1 and -6 dB about 0.5.
  return std::pow(10.0f, decibels / 20.0f);
}

AudioMixer::AudioMixer() { RegisterInstance(); }

AudioMixer::~AudioMixer() { Close(); }

bool AudioMixer::Open(bool headless) {
  if (m_deviceOpen) return true;
  // The driver is picked when the subsystem starts, so the hint has to come first.
  if (headless) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  // Tracked apart from the device: if opening the device fails, the subsystem stays up, a retry
  // does not start it twice, and Close() still shuts it down.
  if (!m_audioSubsystem && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) m_audioSubsystem = true;
  if (m_audioSubsystem && Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkFrames) == 0) {
    m_deviceOpen = true;
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
      Log::Warning(std::string("AudioMixer - OGG support unavailable: ") + Mix_GetError());
    }
    Mix_AllocateChannels(kChannelCount);
    // Samples decoded without a device would stay silent; start them afresh.
    m_voices.clear();
    Log::Info(std::string("AudioMixer - sound device open (") + SDL_GetCurrentAudioDriver() + ")");
    return true;
  }
  if (!m_reportedSilence) {
    Log::Warning(std::string("AudioMixer - no sound device (") + SDL_GetError() +
                 "), the game runs silently");
    m_reportedSilence = true;
  }
  return false;
}

// Ends the life of the clips too: references handed out by Clip() must not be used afterwards.
void AudioMixer::Close() {
  m_voices.clear();
  // Samples belong to the device: free them before it goes.
  m_clips.clear();
  if (m_deviceOpen) {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    m_deviceOpen = false;
  }
  if (m_audioSubsystem) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_audioSubsystem = false;
  }
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  const auto group = AudioGroupFromName(parameter);
  if (!group || std::isnan(decibels)) {
    Log::Warning("AudioMixer - cannot set \"" + std::string(parameter) + "\" to " + DecibelText(decibels));
    return false;
  }
  SetVolumeDecibels(*group, decibels);
  return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
  const auto group = AudioGroupFromName(parameter);
  if (!group) return std::nullopt;
  return VolumeDecibels(*group);
}

void AudioMixer::SetVolumeDecibels(AudioGroup group, float decibels) {
  if (std::isnan(decibels)) return;
  // Values above full are cut, so +6 is stored as 0. A change to Master reaches every group, hence
  // the update of all voices.
  m_decibels[Index(group)] = std::clamp(decibels, kSilenceDecibels, 0.0f);
  ApplyAllVolumes();
}

float AudioMixer::VolumeDecibels(AudioGroup group) const { return m_decibels[Index(group)]; }

float AudioMixer::EffectiveVolume(AudioGroup group) const {
  const float master = DecibelsToLinear(m_decibels[Index(AudioGroup::Master)]);
  if (group == AudioGroup::Master) return master;
  return master * DecibelsToLinear(m_decibels[Index(group)]);
}

AudioClip& AudioMixer::Clip(const std::filesystem::path& file) {
  // The normalised path makes "a/../b.wav" and "b.wav" share one clip. The clip sits behind a
  // unique_ptr, so the reference stays good while the map grows, and the file is not read until
  // Load().
  auto& slot = m_clips[file.lexically_normal()];
  if (slot == nullptr) slot = std::make_unique<AudioClip>(file);
  return *slot;
}

AudioMixer::VoiceId AudioMixer::Play(AudioClip& clip, AudioGroup group, float volume, bool loop) {
  // Runs first so that the channels of expired voices are free before one is asked for.
  ForgetFinishedVoices();
  clip.Load();
  Voice voice;
  voice.id = m_nextVoice++;
  voice.group = group;
  voice.volume = std::clamp(volume, 0.0f, 1.0f);
  voice.loop = loop;
  if (m_deviceOpen) {
    voice.channel = clip.PlayOnChannel(-1, loop);
    if (voice.channel < 0) {
      Log::Warning("AudioMixer - cannot play " + clip.Path().string() + ": " + Mix_GetError());
      return 0;
    }
    // A channel that ended on its own may be handed out again.
    std::erase_if(m_voices, [&](const Voice& v) { return v.channel == voice.channel; });
    // A channel keeps the volume of its last sound, so it is set anew for this one.
    ApplyVolume(voice);
    if (m_paused) Mix_Pause(voice.channel);
  }
  const auto length = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(clip.DurationSeconds()) +
      (m_deviceOpen ? kDeviceLatency : std::chrono::milliseconds::zero()));
  voice.endsAt = m_now() + length;
  // Pause() has not seen a voice that starts during a pause, so its full length is stored here for
  // Resume() to count from.
  voice.pausedLeft = length;
  m_voices.push_back(voice);
  return voice.id;
}

void AudioMixer::Stop(VoiceId id) {
  const Voice* voice = FindVoice(id);
  if (voice == nullptr) return;
  // The pointer goes stale with the erase below, so the halt comes first.
  if (m_deviceOpen && voice->channel >= 0) Mix_HaltChannel(voice->channel);
  std::erase_if(m_voices, [&](const Voice& v) { return v.id == id; });
}

void AudioMixer::StopAll() {
  if (m_deviceOpen) Mix_HaltChannel(-1);
  m_voices.clear();
}

bool AudioMixer::IsPlaying(VoiceId id) const {
  const Voice* voice = FindVoice(id);
  return voice != nullptr && VoiceAlive(*voice);
}

void AudioMixer::SetVoiceVolume(VoiceId id, float volume) {
  Voice* voice = FindVoice(id);
  if (voice == nullptr) return;
  voice->volume = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolume(*voice);
}

void AudioMixer::Pause() {
  // A second call would measure against a clock that ran on during the pause and so shorten the
  // time left.
  if (m_paused) return;
  m_paused = true;
  if (m_deviceOpen) Mix_Pause(-1);
  const auto now = m_now();
  for (Voice& voice : m_voices) voice.pausedLeft = std::max(Clock::duration::zero(), voice.endsAt - now);
}

void AudioMixer::Resume() {
  if (!m_paused) return;
  m_paused = false;
  if (m_deviceOpen) Mix_Resume(-1);
  const auto now = m_now();
  // A one-shot with 3 s left, paused for a minute, ends 3 s after this.
  for (Voice& voice : m_voices) voice.endsAt = now + voice.pausedLeft;
}

AudioMixer::Voice* AudioMixer::FindVoice(VoiceId id) {
  const auto it = std::find_if(m_voices.begin(), m_voices.end(), [&](const Voice& v) { return v.id == id; });
  return it == m_voices.end() ? nullptr : &*it;
}

const AudioMixer::Voice* AudioMixer::FindVoice(VoiceId id) const {
  return const_cast<AudioMixer*>(this)->FindVoice(id);
}

bool AudioMixer::VoiceAlive(const Voice& voice) const {
  // Mix_Playing also counts a paused channel as playing, so a pause does not end a voice here.
  if (m_deviceOpen && (voice.channel < 0 || Mix_Playing(voice.channel) == 0)) return false;
  return TimeLeft(voice);
}

bool AudioMixer::TimeLeft(const Voice& voice) const {
  if (voice.loop) return true;
  // A paused one-shot keeps its remaining time.
  return m_paused ? voice.pausedLeft > Clock::duration::zero() : m_now() < voice.endsAt;
}

void AudioMixer::ApplyVolume(const Voice& voice) const {
  if (!m_deviceOpen || voice.channel < 0) return;
  const float gain = EffectiveVolume(voice.group) * voice.volume;
  // Master at -20 dB with the rest at full gives a gain of 0.1; 0.1 x 128 = 12.8, rounded to 13.
  Mix_Volume(voice.channel, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
}

void AudioMixer::ApplyAllVolumes() const {
  for (const Voice& voice : m_voices) ApplyVolume(voice);
}

void AudioMixer::ForgetFinishedVoices() {
  std::erase_if(m_voices, [&](const Voice& v) {
    if (VoiceAlive(v)) return false;
    // Out of time on the clock but still sounding: its channel is needed back.
    if (m_deviceOpen && v.channel >= 0 && Mix_Playing(v.channel) != 0) Mix_HaltChannel(v.channel);
    return true;
  });
}

}  // namespace engine
