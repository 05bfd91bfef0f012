/*
 * Tests the lava's sound and what it does to things that fall in. The sound tests read the
 * unpaused voices of the pool's own player while they change the saved sound setting and raise the
 * update event, which are separate inputs. The last test drops a character and a crate into the
 * pool and checks that the crate goes and the level is lost.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/level_objects/LavaSound.h"
#include "game/progress/SLSystem.h"
#include "tests/game/actors/ActorScene.h"

namespace ink {
namespace {

class LavaTest : public test::ActorScene {
 protected:
  // The sound setting is static and outlasts the scene, so it is switched back on for the tests
  // that follow.
  void TearDown() override {
    SLSystem::SetSound(true);
    ActorScene::TearDown();
  }
  // A pool of lava on the ground.
  LavaSound& Pool() {
    Level(std::string("[") + kGround + R"(, {"template": "Templates/Lava", "position": [0, -3.8]}])");
    return *scene().FindObjectOfType<LavaSound>();
  }
  // What the pool's own player sounds now: "clip" for its loop, "clip once" for a one-shot.
  static std::vector<std::string> Sounding(LavaSound& lava) {
    std::vector<std::string> out;
    // A paused voice stays in the player's list but is not heard, so it is left out.
    for (const auto& voice : lava.mainSource->voices()) {
      if (!voice.paused) out.push_back(voice.clip + (voice.oneShot ? " once" : ""));
    }
    return out;
  }
  using Clips = std::vector<std::string>;
};

TEST_F(LavaTest, ItSoundsItsAppearingThenItsLoopAndTheLoopFollowsTheAnnouncements) {
  SLSystem::SetSound(true);
  LavaSound& lava = Pool();
  EXPECT_EQ(Sounding(lava), Clips{"lava_appear once"});
  // Waiting a little longer than the first clip lets the one-shot end, leaving the loop alone.
  StepSeconds(lava.lavaAppear->length() + 0.1f);
  EXPECT_EQ(Sounding(lava), Clips{"lava_loop"});

  SoundManager::updateSoundEvent.Raise(false);  // sound switched off, or the level won
  Step();
  EXPECT_EQ(Sounding(lava), Clips{});
  SoundManager::updateSoundEvent.Raise(true);
  Step();
  EXPECT_EQ(Sounding(lava), Clips{"lava_loop"});
}

TEST_F(LavaTest, WithSoundOffItIsSilentUntilSoundIsSwitchedOn) {
  SLSystem::SetSound(false);
  LavaSound& lava = Pool();
  StepSeconds(lava.lavaAppear->length() + 0.5f);
  EXPECT_EQ(Sounding(lava), Clips{});
  // The event by itself is not enough: the pool also consults the saved setting, so it stays
  // silent until both say on.
  SoundManager::updateSoundEvent.Raise(true);  // raised while the setting is still off
  Step();
  EXPECT_EQ(Sounding(lava), Clips{});

  SLSystem::SetSound(true);
  SoundManager::updateSoundEvent.Raise(true);
  Step();
  EXPECT_EQ(Sounding(lava), Clips{"lava_loop"}) << "the loop starts, without the appearing sound";
}

TEST_F(LavaTest, ADisabledPoolNoLongerListens) {
  LavaSound& lava = Pool();
  StepSeconds(lava.lavaAppear->length() + 0.1f);
  // The loop is stopped by hand first, so that any sound after the event could only come from the
  // pool still listening.
  lava.mainSource->Stop();
  lava.SetEnabled(false);
  SoundManager::updateSoundEvent.Raise(true);
  Step();
  EXPECT_EQ(Sounding(lava), Clips{});
}

TEST_F(LavaTest, ACharacterFallingInDiesAsInPoisonAndACrateDissolves) {
  Level(std::string("[") + kGround + R"(, {"template": "Templates/Lava", "position": [0, -3.8]},
         {"template": "Templates/DisappearPlatform", "position": [0, -1.3]},
         {"template": "Templates/Wumble", "position": [-0.4, -1.17]},
         {"name": "Crate", "template": "Templates/Crate", "position": [0.8, -2.9]}])");
  // The crate is switched off rather than destroyed, so this reference can still be read after it
  // dissolves.
  Ref<GameObject> crate = scene().Find("Crate");
  ASSERT_TRUE(crate);
  StepSeconds(1.0f);
  EXPECT_FALSE(Character().IsDead()) << "held on its shelf until play";

  Play();
  ASSERT_TRUE(StepUntil([&] { return !crate->activeSelf(); }, 1.0f)) << "the crate dissolves";
  ASSERT_TRUE(StepUntil([&] { return Character().IsDead(); }, 2.0f));
  EXPECT_EQ(game->State(), STATE::ENDGAME);
  ASSERT_EQ(EventCount("Level_Die_1"), 1);
  // Lava has no death reason of its own here; it is reported as Poison.
  EXPECT_EQ(sdk().analytics().events().back()["params"]["pDIE"], static_cast<int>(DieReason::Poison));
}

}  // namespace
}  // namespace ink
