/*
 * Exercises decibel conversion, group volumes, clip lookup, voices that end with time, and play
 * without a device. Tests that depend on time install a clock they move by hand, so the end of a
 * voice is reached by advancing a number instead of sleeping. Playback tests open the mixer with
 * true; the silent one first points SDL at a driver name that matches nothing, then expects the
 * same state tracking.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "engine/audio/AudioMixer.h"
#include "harness/LogCapture.h"
#include "harness/TempFolder.h"

using engine::AudioGroup;
using engine::AudioMixer;

namespace {

const std::filesystem::path kAudioDir = std::filesystem::path(CASEFILE_ASSETS_DIR) / "audio";

// The mixer's time, moved by the test alone.
class MixerClock {
 public:
  explicit MixerClock(AudioMixer& mixer) {
    // The lambda holds this object's address, so the mixer reads the current m_now at each call
    // and Advance takes effect without installing the clock again.
    mixer.SetClockForTests([this] { return m_now; });
  }
  void Advance(std::chrono::milliseconds by) { m_now += by; }

 private:
  AudioMixer::Clock::time_point m_now{};
};

// Points SDL at a driver that does not exist, so no device can open.
class NoSoundDevice {
 public:
  NoSoundDevice() {
    // The text is copied because the setenv below may invalidate the pointer that getenv returned.
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) m_previous = old;
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  }
  ~NoSoundDevice() {
    // An empty m_previous is treated as "was not set", so the variable is removed instead of being
    // left as empty text.
    if (m_previous.empty()) {
      unsetenv("SDL_AUDIODRIVER");
    } else {
      setenv("SDL_AUDIODRIVER", m_previous.c_str(), 1);
    }
  }

 private:
  std::string m_previous;
};

}  // namespace

TEST(AudioMixer, DecibelsToLinear) {
  struct Case {
    float decibels;
    float linear;
  };
  // The factor is 10^(dB/20): -20 gives 0.1 and -79.9 gives about 1.0116e-4. At -80 that formula
  // would still give 1e-4, ten times the tolerance below, so that row shows a real cut to zero.
  // NaN also yields silence.
  const std::vector<Case> cases = {
      {0, 1},   {-6.0206f, 0.5f}, {-20, 0.1f}, {-40, 0.01f}, {-79.9f, 1.0116e-4f},
      {-80, 0}, {-120, 0},        {NAN, 0},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(AudioMixer::DecibelsToLinear(c.decibels), c.linear, 1e-5f) << c.decibels;
  }
}

TEST(AudioMixer, GroupVolumeIsMasterTimesGroup) {
  AudioMixer mixer;  // volumes work without opening any device
  EXPECT_TRUE(mixer.SetFloat("Master", -6.0206f));
  EXPECT_TRUE(mixer.SetFloat("Music", -20));
  EXPECT_NEAR(mixer.EffectiveVolume(AudioGroup::Master), 0.5f, 1e-4f);
  // Master 0.5 times Music 0.1 gives 0.05. Sfx was not set and counts as 1, so below it equals
  // Master's 0.5.
  EXPECT_NEAR(mixer.EffectiveVolume(AudioGroup::Music), 0.05f, 1e-4f);
  EXPECT_NEAR(mixer.EffectiveVolume(AudioGroup::Sfx), 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(*mixer.GetFloat("Music"), -20);

  // The sound switch mutes everything through Master alone.
  mixer.SetFloat("Master", -80);
  EXPECT_EQ(mixer.EffectiveVolume(AudioGroup::Sfx), 0);
  EXPECT_EQ(mixer.EffectiveVolume(AudioGroup::Music), 0);

  // Out-of-range values are held to the exposed range; bad ones are refused.
  mixer.SetFloat("Sfx", 12);
  EXPECT_FLOAT_EQ(*mixer.GetFloat("Sfx"), 0);
  mixer.SetFloat("Sfx", -200);
  EXPECT_FLOAT_EQ(*mixer.GetFloat("Sfx"), -80);
  EXPECT_FALSE(mixer.SetFloat("Voice", -10));
  // A refused value must not disturb the stored one: the next line still reads the -80 set before.
  EXPECT_FALSE(mixer.SetFloat("Sfx", NAN));
  EXPECT_FLOAT_EQ(*mixer.GetFloat("Sfx"), -80);
  EXPECT_FALSE(mixer.GetFloat("Voice").has_value());
}

TEST(AudioMixer, OneShotEndsAndLoopKeepsPlayingOnTheDummyDevice) {
  AudioMixer mixer;
  MixerClock clock(mixer);
  ASSERT_TRUE(mixer.Open(true));
  auto& click = mixer.Clip(kAudioDir / "click.wav");
  // The extra "." spells the same file differently; both spellings must yield one clip object, or
  // the sound would be held twice.
  EXPECT_EQ(&click, &mixer.Clip(kAudioDir / "." / "click.wav"));
  // Looking up a clip does not load it; the first Play does, as the check after it shows.
  EXPECT_FALSE(click.IsLoaded());

  const auto shot = mixer.Play(click, AudioGroup::Sfx, 1, false);
  ASSERT_NE(shot, 0u);
  EXPECT_TRUE(click.IsLoaded());
  EXPECT_NEAR(click.DurationSeconds(), 0.06, 0.005);
  EXPECT_TRUE(mixer.IsPlaying(shot));
  clock.Advance(std::chrono::milliseconds(500));  // its length and the device's delay
  EXPECT_FALSE(mixer.IsPlaying(shot));

  const auto loop = mixer.Play(click, AudioGroup::Sfx, 0.5f, true);
  clock.Advance(std::chrono::seconds(5));  // many clip lengths
  EXPECT_TRUE(mixer.IsPlaying(loop));
  EXPECT_FALSE(mixer.IsPlaying(shot));  // a finished voice stays finished when its channel is reused
  mixer.Stop(loop);
  EXPECT_FALSE(mixer.IsPlaying(loop));
}

TEST(AudioMixer, WithoutDeviceStateAndVolumesStillWork) {
  NoSoundDevice noDevice;
  harness::LogCapture log;
  AudioMixer mixer;
  EXPECT_FALSE(mixer.Open(false));
  // The second failed attempt must stay quiet: the log count below allows one message for both
  // calls.
  EXPECT_FALSE(mixer.Open(false));
  EXPECT_EQ(log.Count("runs silently"), 1);
  EXPECT_FALSE(mixer.HasDevice());

  MixerClock clock(mixer);
  auto& music = mixer.Clip(kAudioDir / "music_loop.wav");
  const auto shot = mixer.Play(music, AudioGroup::Music, 1, false);
  const auto loop = mixer.Play(music, AudioGroup::Music, 1, true);
  EXPECT_NEAR(music.DurationSeconds(), 5.0, 0.01);
  // The clip lasts 5 s. After 4 s the one-shot still sounds, the paused 60 s add nothing, and 2 s
  // more make 6 s, past its end.
  clock.Advance(std::chrono::seconds(4));
  EXPECT_TRUE(mixer.IsPlaying(shot));

  // Time in the background does not count.
  mixer.Pause();
  clock.Advance(std::chrono::seconds(60));
  mixer.Resume();
  EXPECT_TRUE(mixer.IsPlaying(shot));
  clock.Advance(std::chrono::seconds(2));
  EXPECT_FALSE(mixer.IsPlaying(shot));
  EXPECT_TRUE(mixer.IsPlaying(loop));
  mixer.StopAll();
  EXPECT_FALSE(mixer.IsPlaying(loop));

  mixer.SetFloat("Sfx", -20);
  EXPECT_NEAR(mixer.EffectiveVolume(AudioGroup::Sfx), 0.1f, 1e-5f);
}

TEST(AudioMixer, UnreadableClipNamesItsFile) {
  const harness::TempFolder temp("casefile-audio");
  const auto& dir = temp.Path();
  // The temporary stream closes at the end of this statement, so the bytes are on disk before the
  // mixer reads them.
  std::ofstream(dir / "broken.wav") << "RIFF but not really";
  AudioMixer mixer;
  ASSERT_TRUE(mixer.Open(true));
  // One file exists but holds no audio, the other does not exist; both errors must carry the path.
  for (const auto& file : {dir / "broken.wav", dir / "missing.ogg"}) {
    try {
      mixer.Play(mixer.Clip(file), AudioGroup::Sfx, 1, false);
      ADD_FAILURE() << "no error for " << file;
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
    }
  }
}
