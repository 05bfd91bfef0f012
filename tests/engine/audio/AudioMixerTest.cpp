#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Application.h"
#include "tests/support/HeadlessScene.h"

namespace ink {
namespace {

ClipPtr Tone(const char* name, float seconds) {
  std::vector<float> samples(static_cast<size_t>(seconds * 44100), 0.25f);
  return std::make_shared<AudioClip>(name, std::move(samples), 44100);
}

// Drives the real mixer on SDL's dummy device, which consumes sound in real time without hardware.
class AudioMixerTest : public test::HeadlessScene {
 protected:
  void SetUp() override {
    HeadlessScene::SetUp();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Application::SetHeadless(false);
  }
  void TearDown() override {
    AudioMixer::Close();
    Application::Reset();
    HeadlessScene::TearDown();
  }
};

TEST_F(AudioMixerTest, HeadlessRunsNeverOpenADevice) {
  Application::SetHeadless(true);
  EXPECT_FALSE(AudioMixer::Open());
  EXPECT_FALSE(AudioMixer::isOpen());
}

TEST_F(AudioMixerTest, SourcesTakeAndGiveBackChannels) {
  ASSERT_TRUE(AudioMixer::Open());
  auto& source = scene().CreateGameObject("sfx").AddComponent<AudioSource>();
  source.SetClip(Tone("loop", 0.5f));
  source.SetLoop(true);
  source.Play();
  source.PlayOneShot(Tone("a", 1.0f));
  source.PlayOneShot(Tone("b", 1.0f));
  EXPECT_EQ(AudioMixer::activeChannels(), 3);
  source.Pause();
  EXPECT_EQ(AudioMixer::activeChannels(), 3) << "paused channels stay held";
  source.Stop();
  EXPECT_EQ(AudioMixer::activeChannels(), 0);
}

TEST_F(AudioMixerTest, AVoiceThatEndedOnTheDeviceCannotCutTheChannelsNextSound) {
  ASSERT_TRUE(AudioMixer::Open());
  auto& early = scene().CreateGameObject("early").AddComponent<AudioSource>();
  auto& late = scene().CreateGameObject("late").AddComponent<AudioSource>();
  early.PlayOneShot(Tone("short", 0.05f));
  // The device finishes the clip while the frame clock stands still, so the voice still counts as
  // playing and its channel is free for the next sound.
  for (int i = 0; i < 200 && AudioMixer::activeChannels() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_EQ(AudioMixer::activeChannels(), 0);
  ASSERT_TRUE(early.isPlaying());
  late.PlayOneShot(Tone("long", 2.0f));
  early.Stop();
  EXPECT_EQ(AudioMixer::activeChannels(), 1);
  EXPECT_TRUE(late.isPlaying());
}

TEST_F(AudioMixerTest, ClipsOutliveTheDevice) {
  ASSERT_TRUE(AudioMixer::Open());
  auto& source = scene().CreateGameObject("sfx").AddComponent<AudioSource>();
  ClipPtr clip = Tone("kept", 1.0f);
  source.PlayOneShot(clip);
  AudioMixer::Close();
  EXPECT_EQ(AudioMixer::activeChannels(), 0);
  source.Stop();
  // Reopening converts the clip again for the new device.
  ASSERT_TRUE(AudioMixer::Open());
  source.PlayOneShot(clip);
  EXPECT_EQ(AudioMixer::activeChannels(), 1);
  source.Stop();
  clip.reset();
}

}  // namespace
}  // namespace ink
