/*
 * Decodes a sound file through SDL_mixer when a device is open, and otherwise just checks and
 * times it. PlayOnChannel() goes through Load() first, and Load() throws before it changes a
 * member, so a failed clip can be tried again. The route without a device leaves m_samples null,
 * which a later Load() takes as work still to do.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <stdexcept>

namespace engine {

struct AudioClip::Samples {
  Mix_Chunk* chunk = nullptr;
  ~Samples() {
    if (chunk != nullptr) Mix_FreeChunk(chunk);
  }
};

namespace {

bool DeviceIsOpen() { return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0; }

// Mix_LoadWAV converts to the device's format, so alen is divided by the open device's spec and
// not the file's. With 16-bit stereo at 44100 Hz, 176400 bytes / 4 / 44100 gives 1 second.
double ChunkSeconds(const Mix_Chunk& chunk) {
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency <= 0 || channels <= 0) return 0;
  const int bytesPerFrame = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
  return static_cast<double>(chunk.alen) / bytesPerFrame / frequency;
}

// Reads a WAV file's header and length without a device, so a silent game
// still rejects broken files and times its one-shots.
double WavSecondsWithoutDevice(const std::filesystem::path& path) {
  SDL_AudioSpec spec{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV(path.string().c_str(), &spec, &buffer, &length) == nullptr) {
    throw std::runtime_error(path.string() + ": cannot read sound: " + SDL_GetError());
  }
  SDL_FreeWAV(buffer);
  const int bytesPerFrame = static_cast<int>(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
  if (bytesPerFrame <= 0 || spec.freq <= 0) return 0;
  return static_cast<double>(length) / bytesPerFrame / spec.freq;
}

}  // namespace

AudioClip::AudioClip(std::filesystem::path file) : m_path(std::move(file)) {}

AudioClip::~AudioClip() = default;

void AudioClip::Load() {
  // A clip checked while silent gets its samples once a device is there.
  if (m_loaded && (m_samples != nullptr || !DeviceIsOpen())) return;
  if (!std::filesystem::is_regular_file(m_path)) {
    throw std::runtime_error(m_path.string() + ": sound file not found");
  }
  if (!DeviceIsOpen()) {
    const bool isWav = m_path.extension() == ".wav" || m_path.extension() == ".WAV";
    // Other formats are not opened here: they count as loaded with length 0, and a damaged one
    // throws at the first Load() with a device.
    m_duration = isWav ? WavSecondsWithoutDevice(m_path) : 0;
    m_loaded = true;
    return;
  }
  auto samples = std::make_unique<Samples>();
  samples->chunk = Mix_LoadWAV(m_path.string().c_str());
  if (samples->chunk == nullptr) {
    throw std::runtime_error(m_path.string() + ": cannot read sound: " + Mix_GetError());
  }
  m_duration = ChunkSeconds(*samples->chunk);
  m_samples = std::move(samples);
  m_loaded = true;
}

int AudioClip::PlayOnChannel(int channel, bool loop) {
  Load();
  if (m_samples == nullptr) return -1;
  return Mix_PlayChannel(channel, m_samples->chunk, loop ? -1 : 0);
}

}  // namespace engine
