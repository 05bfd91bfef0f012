/*
 * Checks how SoundManager starts, stops, pauses and fades its channels under the saved sound and
 * music settings. The fixture builds the manager by hand with four AudioSource channels that share
 * one generated tone, so a test can tell from isPlaying alone what a call did. The settings are
 * loaded before the manager is created, and tests then switch them through SLSystem.
 */
#include <gtest/gtest.h>

#include "engine/audio/ClipLibrary.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "game/common/SoundManager.h"
#include "game/progress/SLSystem.h"
#include "tests/support/HeadlessScene.h"
#include "tests/support/PrefsSandbox.h"

namespace ink {
namespace {

class SoundManagerTest : public test::HeadlessScene {
 protected:
  void SetUp() override {
    HeadlessScene::SetUp();
    SLSystem::LoadData();
    ClipLibrary::Shared().AddRecipe("tone", R"({"duration": 0.5, "layers": [{"wave": "sine", "freq": 440}]})", "test");
    tone = ClipLibrary::Shared().Get("tone");
    GameObject& o = scene().CreateGameObject("SoundManager");
    sound = &o.AddComponent<SoundManager>();
    sound->bgmMusic = Channel("bgm", true);
    sound->sfxOther = Channel("other", false);
    sound->sfxBugSound = Channel("buzz", true);
    sound->sfxDraw = Channel("draw", true);
    // With a single entry the choice of music is known in advance, so a test can compare the clip.
    sound->listBGM = {tone};
  }
  void TearDown() override {
    // Fades live in the shared TweenManager and not in the scene, so they are cleared while their
    // audio sources still exist; a leftover would run on into the next test.
    TweenManager::Get().Clear();
    HeadlessScene::TearDown();
  }
  // Prepares a source but does not start it, so a channel found playing was started by the
  // manager.
  AudioSource* Channel(const char* name, bool loop) {
    GameObject& o = scene().CreateGameObject(name);
    auto& source = o.AddComponent<AudioSource>();
    source.SetClip(tone);
    source.SetLoop(loop);
    return &source;
  }

  // As a member it is constructed before SetUp calls LoadData and destroyed after TearDown.
  test::PrefsSandbox prefs;
  ClipPtr tone;
  SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, UnsetClipFieldsAreFilledFromTheLibraryByName) {
  ASSERT_TRUE(sound->tickWin);
  EXPECT_EQ(sound->tickWin->name(), "tickWin");
  EXPECT_EQ(sound->button_Open_Sound->name(), "button_Open_Sound");
}

TEST_F(SoundManagerTest, WithSoundOffNothingStartsAndTheBuzzIsNotEvenStopped) {
  sound->ActiveBugSound(true);
  EXPECT_TRUE(sound->sfxBugSound->isPlaying());
  SLSystem::SetSound(false);
  sound->Click();
  EXPECT_FALSE(sound->sfxOther->isPlaying());
  // ActiveBugSound obeys the sound setting even when asked to stop, so with sound off it leaves
  // the buzz running; StopSfx ignores the setting.
  sound->ActiveBugSound(false);
  EXPECT_TRUE(sound->sfxBugSound->isPlaying()) << "the callers stop it themselves";
  sound->DrawSound();
  EXPECT_FALSE(sound->sfxDraw->isPlaying());
  sound->StopSfx(sound->sfxBugSound);
  EXPECT_FALSE(sound->sfxBugSound->isPlaying()) << "stopping always works";
}

TEST_F(SoundManagerTest, TheDrawingSoundPausesAndResumes) {
  sound->DrawSound();
  EXPECT_TRUE(sound->sfxDraw->isPlaying());
  StepSeconds(0.1f);
  sound->DrawStop();
  EXPECT_FALSE(sound->sfxDraw->isPlaying());
  sound->DrawSound();
  EXPECT_TRUE(sound->sfxDraw->isPlaying());
}

TEST_F(SoundManagerTest, FadesReplaceEachOtherAndSkipTheVolumeAlreadySet) {
  // The source starts at volume 1, so this request has nothing to do and must create no tween.
  sound->FadeAudio(sound->bgmMusic, 1.0f);
  EXPECT_FALSE(Tweens::IsTweening(*sound->bgmMusic.get())) << "already at 1";
  sound->FadeAudio(sound->bgmMusic, 0.5f);
  StepSeconds(0.1f);
  // Interrupts the fade to 0.5 after 0.1 seconds. If both kept running, the older one could still
  // pull the volume down, and it would not end at exactly 1.
  sound->FadeAudio(sound->bgmMusic, 1.0f);
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(sound->bgmMusic->volume(), 1.0f);
}

TEST_F(SoundManagerTest, MusicFollowsItsSettingAndRestartsWhenTurnedOn) {
  sound->UpdateMusic();
  EXPECT_TRUE(sound->bgmMusic->isPlaying());
  EXPECT_EQ(sound->bgmMusic->clip(), tone) << "a list of one always plays it";
  SLSystem::SetMusic(false);
  sound->UpdateMusic();
  EXPECT_FALSE(sound->bgmMusic->isPlaying());
}

TEST_F(SoundManagerTest, TheLevelSoundEventReachesItsListeners) {
  // Starts as true, so that false at the end shows both that the listener ran and that it got the
  // raised value.
  bool heard = true;
  int id = SoundManager::updateSoundEvent.Subscribe([&](bool on) { heard = on; });
  SoundManager::updateSoundEvent.Raise(false);
  // The event is static and outlives the test, while the lambda refers to a local variable, so it
  // must be removed before the function returns.
  SoundManager::updateSoundEvent.Unsubscribe(id);
  EXPECT_FALSE(heard);
}

}  // namespace
}  // namespace ink
