#pragma once

#include <filesystem>
#include <memory>

namespace engine {

class AudioMixer;

// A sound file (WAV or OGG), decoded the first time it is played and kept
// until the clip dies. Clips come from AudioMixer::Clip(), which caches them.
class AudioClip {
 public:
  explicit AudioClip(std::filesystem::path file);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::filesystem::path& Path() const { return m_path; }
  bool IsLoaded() const { return m_loaded; }

  // Decodes the file now instead of at its first use. Throws
  // std::runtime_error naming the file when it is missing or unreadable.
  // Without an audio device only WAV headers can be read: the clip is then
  // checked and timed but holds no samples.
  void Load();

  // Length in seconds once loaded; 0 when it could not be measured (an OGG
  // file without an audio device).
  double DurationSeconds() const { return m_duration; }

 private:
  friend class AudioMixer;
  struct Samples;

  // Starts the clip on a mixer channel; -1 when the device refused.
  int PlayOnChannel(int channel, bool loop);

  std::filesystem::path m_path;
  std::unique_ptr<Samples> m_samples;
  double m_duration = 0;
  bool m_loaded = false;
};

}  // namespace engine
