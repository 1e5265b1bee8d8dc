/*
 * Checks how an audio source component starts and ends its voice as its object is switched on and
 * off. The fixture opens a mixer, gives it a clock the test moves, and creates a scene to hold the
 * objects; the sources are then driven through their own calls.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"

using namespace engine;

namespace {

const std::filesystem::path kAudioDir = std::filesystem::path(CASEFILE_ASSETS_DIR) / "audio";

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_mixer.SetClockForTests([this] { return m_now; });
    ASSERT_TRUE(m_mixer.Open(true));
  }

  AudioMixer m_mixer;
  AudioMixer::Clock::time_point m_now{};  // the mixer's time, moved by the test alone
  SceneManager m_scenes;
  // Bound to a scene that m_scenes creates, so m_scenes must stay declared first.
  Scene& m_scene = m_scenes.CreateScene("audio");
};

}  // namespace

TEST_F(AudioSourceTest, LoopPlaysUntilStoppedOrDisabled) {
  auto& object = m_scene.CreateObject("music");
  auto& source = object.AddComponent<AudioSource>();
  source.SetClip(kAudioDir / "music_loop.wav");
  source.SetGroup(AudioGroup::Music);
  source.SetLoop(true);
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());

  source.Play();
  object.SetActive(false);  // a closed screen takes its music along
  EXPECT_FALSE(source.IsPlaying());
  source.Play();  // refused while inactive
  EXPECT_FALSE(source.IsPlaying());

  // Set while the object is inactive, so the activation below is what starts the sound, without a
  // further Play.
  source.SetPlayOnEnable(true);
  object.SetActive(true);
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, OneShotEndsOnItsOwn) {
  auto& source = m_scene.CreateObject("button").AddComponent<AudioSource>();
  source.SetClip(kAudioDir / "click.wav");
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  m_now += std::chrono::seconds(1);
  EXPECT_FALSE(source.IsPlaying());
}
