/*
 * Checks which sounds an AudioSource counts as playing, where in the clip it is and how loud each
 * one is, without a sound device. Each test puts a source on a new object, gives it silent clips
 * of known length and moves the clock with StepSeconds. It then reads isPlaying, time and voices,
 * the list of what sounds at that moment. Positions follow from the time stepped, so expected
 * values are plain sums of the steps.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "tests/support/HeadlessScene.h"

namespace ink {
namespace {

// Silent clips are enough because these tests depend on a clip's length and name and not on its
// samples.
ClipPtr Clip(const char* name, float seconds) { return AudioClip::Silent(name, seconds); }

class AudioSourceTest : public test::HeadlessScene {
 protected:
  // Each call makes another object, so sources in a loop do not share state. The name "player" is
  // what the test of warnings looks for in the log.
  AudioSource& Source() { return scene().CreateGameObject("player").AddComponent<AudioSource>(); }
};

TEST_F(AudioSourceTest, PlaysByTheRealClockUntilTheClipEnds) {
  AudioSource& source = Source();
  source.SetClip(Clip("jingle", 0.5f));
  EXPECT_FALSE(source.isPlaying());
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  // A paused game (time scale 0) does not hold sound back: it runs on real time.
  Time::SetTimeScale(0.0f);
  StepSeconds(0.4f);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.4f, 1e-3f);
  // 0.4 + 0.15 = 0.55 s is past the clip's 0.5 s: the voice is dropped and the position goes back
  // to 0.
  StepSeconds(0.15f);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(source.voices().empty());
  EXPECT_EQ(source.time(), 0.0f);
}

TEST_F(AudioSourceTest, LoopKeepsPlayingAndWraps) {
  AudioSource& source = Source();
  source.SetClip(Clip("buzz", 0.5f));
  source.SetLoop(true);
  source.Play();
  StepSeconds(1.2f);
  EXPECT_TRUE(source.isPlaying());
  // 1.2 s is two full rounds of 0.5 s and 0.2 s into the third.
  EXPECT_NEAR(source.time(), 0.2f, 1e-3f);
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PauseKeepsThePositionAndPlayOrUnPauseResumesIt) {
  AudioSource& source = Source();
  source.SetClip(Clip("draw", 1.0f));
  source.Play();
  StepSeconds(0.3f);
  source.Pause();
  EXPECT_FALSE(source.isPlaying());
  StepSeconds(2.0f);  // far past the clip's end: a paused clip does not run out
  EXPECT_NEAR(source.time(), 0.3f, 1e-3f);
  source.UnPause();
  EXPECT_TRUE(source.isPlaying());
  StepSeconds(0.2f);
  EXPECT_NEAR(source.time(), 0.5f, 1e-3f);

  source.Pause();
  source.Play();  // resumes rather than restarts
  EXPECT_NEAR(source.time(), 0.5f, 1e-3f);
  source.Play();  // while playing: from the beginning
  EXPECT_EQ(source.time(), 0.0f);
  // Shows that the second Play really restarted the clip: had it gone on from 0.5, it would have
  // ended long before 0.99 s more.
  StepSeconds(0.99f);
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndTheClipAndStopCutsThemAll) {
  AudioSource& source = Source();
  source.SetClip(Clip("music", 4.0f));
  source.Play();
  source.PlayOneShot(Clip("click", 0.1f));
  source.PlayOneShot(Clip("click", 0.1f));
  source.PlayOneShot(Clip("boom", 0.6f));
  // The clip's own voice comes first and the one-shots follow in the order they were started, so
  // index 3 is the boom.
  ASSERT_EQ(source.voices().size(), 4u);
  EXPECT_FALSE(source.voices()[0].oneShot);
  EXPECT_EQ(source.voices()[3].clip, "boom");

  StepSeconds(0.2f);  // the clicks have ended by themselves, the rest goes on
  auto voices = source.voices();
  ASSERT_EQ(voices.size(), 2u);
  EXPECT_EQ(voices[1].clip, "boom");

  source.Stop();
  EXPECT_TRUE(source.voices().empty());
  EXPECT_FALSE(source.isPlaying());

  // A one-shot alone makes the source play; replacing the clip leaves it sounding.
  source.PlayOneShot(Clip("boom", 0.6f));
  EXPECT_TRUE(source.isPlaying());
  source.SetClip(Clip("other", 1.0f));
  EXPECT_TRUE(source.isPlaying());
  // The boom ends after 0.6 s and nothing is left playing, although "other" lasts 1 s: SetClip
  // alone does not start the new clip.
  StepSeconds(0.7f);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, VolumesMultiplyAndClamp) {
  // Source volume and scale are each held between 0 and 1 and then multiplied. For 2.0 and 0.4
  // that gives 1 x 0.4 = 0.4, where multiplying first would give 0.8.
  struct Case {
    float sourceVolume, scale, expectedSource, expectedShot;
  } cases[] = {
      {0.5f, 0.5f, 0.5f, 0.25f},
      {1.0f, 1.0f, 1.0f, 1.0f},
      {2.0f, 0.4f, 1.0f, 0.4f},   // the source clamps to 1 first
      {0.8f, 3.0f, 0.8f, 0.8f},   // a scale above 1 cannot go past the source
      {-1.0f, 0.5f, 0.0f, 0.0f},
      {0.6f, -2.0f, 0.6f, 0.0f},
  };
  for (const Case& c : cases) {
    AudioSource& source = Source();
    source.SetClip(Clip("loop", 1.0f));
    source.SetVolume(c.sourceVolume);
    source.Play();
    source.PlayOneShot(Clip("shot", 1.0f), c.scale);
    auto voices = source.voices();
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_FLOAT_EQ(source.volume(), c.expectedSource) << c.sourceVolume << " x " << c.scale;
    EXPECT_FLOAT_EQ(voices[0].volume, c.expectedSource) << c.sourceVolume << " x " << c.scale;
    EXPECT_FLOAT_EQ(voices[1].volume, c.expectedShot) << c.sourceVolume << " x " << c.scale;
  }
}

TEST_F(AudioSourceTest, ChangingTheVolumeReachesWhatAlreadyPlays) {
  AudioSource& source = Source();
  source.SetClip(Clip("music", 2.0f));
  source.Play();
  source.PlayOneShot(Clip("shot", 2.0f), 0.5f);
  source.SetVolume(0.5f);  // as a music fade does, frame by frame
  auto voices = source.voices();
  EXPECT_FLOAT_EQ(voices[0].volume, 0.5f);
  // The one-shot keeps its own scale of 0.5 and is multiplied by the new source volume: 0.5 x 0.5
  // = 0.25.
  EXPECT_FLOAT_EQ(voices[1].volume, 0.25f);
}

TEST_F(AudioSourceTest, DeactivatingOrDestroyingTheObjectSilencesIt) {
  AudioSource& source = Source();
  source.SetClip(Clip("lava", 1.0f));
  source.SetLoop(true);
  source.Play();
  source.PlayOneShot(Clip("appear", 1.0f));
  source.gameObject().SetActive(false);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(source.voices().empty());

  source.gameObject().SetActive(true);
  source.Play();
  scene().Destroy(source.gameObject());
  Step();  // destroyed without a crash while playing
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabled) {
  GameObject& o = scene().CreateGameObject("lava");
  // The object is put to sleep before the component is added, so playOnAwake and the clip are both
  // set by the time the source is first enabled.
  o.SetActive(false);
  auto& source = o.AddComponent<AudioSource>();
  source.playOnAwake = true;
  source.SetClip(Clip("loop", 1.0f));
  EXPECT_FALSE(source.isPlaying());
  o.SetActive(true);
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlayingNothingOrPlayingWhileDisabledWarnsAndPlaysNothing) {
  LogCapture log;
  AudioSource& source = Source();
  source.Play();
  source.PlayOneShot(nullptr);
  source.SetClip(Clip("loop", 1.0f));
  source.SetEnabled(false);
  source.Play();
  source.PlayOneShot(Clip("shot", 1.0f));
  EXPECT_FALSE(source.isPlaying());
  // One warning for each refused call: Play without a clip, a null one-shot, then Play and
  // PlayOneShot on a disabled source.
  EXPECT_EQ(log.Count(LogLevel::Warning), 4);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"player\""));
}

}  // namespace
}  // namespace ink
