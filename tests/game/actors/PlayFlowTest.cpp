/*
 * Follows a complete level from loading to its two endings: the clock runs out with both
 * characters alive, or a sting loses it. The shared level cages the characters, so the bees cannot
 * end a run early, and the test that needs a sting puts a bee inside by hand. Body types carry
 * most of the evidence: Kinematic while waiting, Dynamic in play, then Static for stopped crates
 * and Kinematic again for stopped characters and bees.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "game/actors/MainCharacterVisual.h"
#include "game/level_objects/ObjectBase.h"
#include "tests/game/actors/ActorScene.h"

namespace ink {
namespace {

// Ground, two characters in a closed cage the bees cannot enter, two crates, and a hive.
constexpr const char* kCagedLevel = R"([
  {"name": "Ground", "tag": "Map", "layer": "Map", "position": [0, -5],
   "components": [{"type": "BoxCollider2D", "size": [12, 2]}]},
  {"name": "Cage", "tag": "Map", "layer": "Map", "children": [
    {"name": "Left", "position": [-2.2, -2.5], "components": [{"type": "BoxCollider2D", "size": [0.3, 3]}]},
    {"name": "Right", "position": [2.2, -2.5], "components": [{"type": "BoxCollider2D", "size": [0.3, 3]}]},
    {"name": "Top", "position": [0, -1], "components": [{"type": "BoxCollider2D", "size": [4.7, 0.3]}]}]},
  {"template": "Templates/Wumble", "position": [-1, -3.4]},
  {"template": "Templates/Wumble", "position": [1, -3.4]},
  {"name": "Crate A", "template": "Templates/Crate", "position": [-4, 2]},
  {"name": "Crate B", "template": "Templates/Crate", "position": [4, 2]},
  {"template": "Templates/Hive", "position": [-3, 6], "components": [{"type": "EnemiesSpawn", "numberOfEnemies": 3}]}
])";

class PlayFlowTest : public test::ActorScene {
 protected:
  // The index is the object's place in the level's gathered list, and at() throws on a bad one, so
  // a crate that was not gathered fails the test at once.
  Rigidbody2D& CrateBody(int i) {
    return *game->current->allObjectsInGame.at(static_cast<size_t>(i))->GetComponent<Rigidbody2D>();
  }
  // The three bees match numberOfEnemies in kCagedLevel, so the two must change together. Resting
  // means all of it at once: no longer started, Kinematic, zero velocity and the idle animation.
  void ExpectBeesResting() {
    for (int i = 0; i < 3; ++i) {
      EnemyMovement& bee = Bee(i);
      EXPECT_FALSE(bee.isStartGame) << i;
      EXPECT_EQ(bee.myRb->bodyType(), RigidbodyType2D::Kinematic) << i;
      EXPECT_EQ(bee.myRb->velocity(), Vector2::zero()) << i;
      SkeletonAnimation& look = *Hive().listEnemies[static_cast<size_t>(i)]->beeAnim;
      EXPECT_EQ(look.state()->GetCurrent(0)->animation().name(), "idle") << i;
    }
  }
};

TEST_F(PlayFlowTest, LoadGathersThePartsAndPlayStartsThemAll) {
  LevelManager& level = Level(kCagedLevel);
  EXPECT_EQ(level.mainCharacter.size(), 2u);
  EXPECT_EQ(level.enemiesHomes.size(), 1u);
  EXPECT_EQ(level.allObjectsInGame.size(), 2u);
  EXPECT_TRUE(level.teleportObjects.empty());
  EXPECT_EQ(CrateBody(0).bodyType(), RigidbodyType2D::Kinematic);

  // Play is started here by a real stroke, drawn above the crate at (-4, 2), which ties drawing to
  // the start of all parts.
  DrawLine({{-4.5f, 4}, {-3.5f, 4}});
  EXPECT_TRUE(level.isStartGame);
  EXPECT_EQ(Character(0).myRb->bodyType(), RigidbodyType2D::Dynamic);
  EXPECT_EQ(Character(1).myRb->bodyType(), RigidbodyType2D::Dynamic);
  EXPECT_EQ(CrateBody(1).bodyType(), RigidbodyType2D::Dynamic);
  EXPECT_EQ(Hive().listEnemies.size(), 3u);
  EXPECT_TRUE(sound->sfxBugSound->isPlaying());
}

TEST_F(PlayFlowTest, AtTheClocksEndSurvivorsCelebrateAndEverythingStops) {
  Level(kCagedLevel);
  Play();
  StepSeconds(1.0f);
  // The list entry of this crate now refers to an object that is gone. Stopping the level has to
  // pass over it and still reach the second crate, which CrateBody(1) finds at its old index.
  scene().Destroy(game->current->allObjectsInGame[0]->gameObject());  // a level object gone during play
  StepSeconds(5.2f);
  // 6.2 seconds have been played by now. The checks below make sense only after a win, so the test
  // ends here without one.
  ASSERT_TRUE(game->isFinishGame) << "the level was not won";
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(Playing(Character(i)) == "victory" || Playing(Character(i)) == "victory2") << Playing(Character(i));
    EXPECT_EQ(Character(i).myRb->bodyType(), RigidbodyType2D::Kinematic);
  }
  EXPECT_EQ(CrateBody(1).bodyType(), RigidbodyType2D::Static) << "the remaining crate stopped";
  ExpectBeesResting();
  EXPECT_FALSE(sound->sfxBugSound->isPlaying());
  EXPECT_EQ(EventCount("Level_Die_1"), 0);
}

TEST_F(PlayFlowTest, AStingStopsTheLevelAtOnceAndTheActorsTwoSecondsLater) {
  Level(kCagedLevel);
  Play();
  StepSeconds(0.5f);
  // A bee gets into the cage.
  EnemyMovement& bee = Bee(0);
  // The character stands at y -3.4, so the bee appears at -2.6, below the underside of the cage's
  // top at -1.15 and over the head, where a touch is a sting.
  bee.transform().SetPosition(Character(0).transform().position() + Vector3(0, 0.8f, 0));
  Step(2);
  EXPECT_EQ(game->State(), STATE::ENDGAME);
  EXPECT_EQ(EventCount("Level_Die_1"), 1);
  EXPECT_EQ(sdk().analytics().events().back()["params"]["pDIE"], static_cast<int>(DieReason::Bee));
  // The stop comes in two stages: crates freeze with the loss, while the other character and the
  // other bees go on for a while.
  EXPECT_EQ(CrateBody(0).bodyType(), RigidbodyType2D::Static) << "level objects stop at once";
  EXPECT_EQ(Character(1).myRb->bodyType(), RigidbodyType2D::Dynamic) << "characters a little later";
  EXPECT_TRUE(Bee(1).isStartGame);

  // Just past the two-second delay, so the second stage must be complete.
  StepSeconds(2.1f);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Character(i).myRb->bodyType(), RigidbodyType2D::Kinematic);
  ExpectBeesResting();
  EXPECT_FALSE(sound->sfxBugSound->isPlaying());
}

}  // namespace
}  // namespace ink
