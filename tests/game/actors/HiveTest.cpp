/*
 * Checks what hives do once play starts: how many bees come out, which way and how fast they first
 * fly, how hive and bees are dressed, and when the bees count as gone. Levels are put together
 * from JSON pieces, with HiveAt giving a position, a number of bees and optionally a mirroring
 * scale. Bees are read only after Play, since that is what releases them.
 */
#include <set>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/LogCapture.h"
#include "engine/pathfinding/Path.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/game/actors/ActorScene.h"

namespace ink {
namespace {

class HiveTest : public test::ActorScene {};

TEST_F(HiveTest, BeesLeaveSpreadInHeightAndSpeedThenFlyAtTheirSpeed) {
  Level(fmt::format("[{}, {}]", kGroundAndCharacter, HiveAt({-3, 6}, 5)));
  Play();
  ASSERT_EQ(Hive().listEnemies.size(), 5u);
  // A set drops equal values, so a size of 5 after the loop proves that no two bees share a height
  // or a speed.
  std::set<float> heights, speeds;
  for (int i = 0; i < 5; ++i) {
    EnemyMovement& bee = Bee(i);
    ASSERT_NE(bee.path(), nullptr) << "the launch path arrives the next frame";
    Vector2 start = bee.path()->startPoint;
    EXPECT_FLOAT_EQ(start.x, -3.0f);
    EXPECT_LE(std::abs(start.y - 6.0f), ActorTuning::LAUNCH_HEIGHT_SPREAD);
    EXPECT_EQ(bee.path()->endPoint, start + Vector2(2, 0)) << "two units the way the hive faces";
    // At launch each bee flies at its own fraction of its normal speed, between 0.7 and 1.2 times.
    EXPECT_GE(bee.currentSpeed, 0.7f * bee.speed);
    EXPECT_LE(bee.currentSpeed, 1.2f * bee.speed);
    heights.insert(start.y);
    speeds.insert(bee.currentSpeed);
  }
  EXPECT_EQ(heights.size(), 5u);
  EXPECT_EQ(speeds.size(), 5u);

  auto* sprite = Hive().hivesObject[0].get();
  EXPECT_EQ(sprite->sortingOrder(), 11) << "drawn over the bees as they come out";
  StepSeconds(0.5f);
  EXPECT_EQ(sprite->sortingOrder(), ActorTuning::HIVE_CLOSED_SORTING_ORDER);

  // About 2.5 seconds after launch the first path must have been replaced: its end is no longer
  // two units to the right of its start, and the launch speed has given way to exactly the normal
  // one.
  StepSeconds(2.0f);
  for (int i = 0; i < 5; ++i) {
    EXPECT_NE(Bee(i).path()->endPoint, Bee(i).path()->startPoint + Vector2(2, 0)) << "bee " << i << " re-planned";
    EXPECT_FLOAT_EQ(Bee(i).currentSpeed, Bee(i).speed) << "bee " << i;
  }
}

TEST_F(HiveTest, AMirroredHiveLaunchesToItsLeft) {
  // The last argument, -1, mirrors the second hive, so it faces left while the first faces right.
  Level(fmt::format("[{}, {}, {}]", kGroundAndCharacter, HiveAt({-3, 6}, 2), HiveAt({3, 6}, 2, -1.0f)));
  Play();
  StepSeconds(0.5f);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Bee(i, 0).firstDirection, Vector2(1, 0));
    EXPECT_EQ(Bee(i, 1).firstDirection, Vector2(-1, 0));
    // Launched from x -3 and x 3, the bees must have covered more than 0.2 units outwards in their
    // own direction within half a second.
    EXPECT_GT(Bee(i, 0).transform().position().x, -2.8f);
    EXPECT_LT(Bee(i, 1).transform().position().x, 2.8f);
    // Turned to face the flight, a bee going right would hang upside down but for its flipped look.
    for (int hive = 0; hive < 2; ++hive) {
      EnemyCharacter& bee = *Hive(hive).listEnemies[static_cast<size_t>(i)];
      // The product is positive when the picture is upright: a bee turned over has an up.y near
      // -1, and a flipped y scale of -1 turns that back into +1.
      EXPECT_GT(bee.transform().up().y * bee.beeAnim->transform().localScale().y, 0.0f) << "hive " << hive;
    }
  }
}

TEST_F(HiveTest, NoHiveOrAnEmptyHiveMeansEveryBeeIsGone) {
  Level(std::string("[") + kGroundAndCharacter + "]");
  Play();
  EXPECT_TRUE(game->IsDeadAllBee()) << "a level without hives";

  // Here a hive exists but releases nothing, so both the hive's own answer and the game's answer
  // are checked.
  Level(fmt::format("[{}, {}]", kGroundAndCharacter, HiveAt({-3, 6}, 0)));
  Play();
  EXPECT_TRUE(Hive().listEnemies.empty());
  EXPECT_EQ(pools->pool(TypePool::BEE).count(), 0) << "nothing taken from the pool";
  EXPECT_TRUE(Hive().IsDeadAllBee());
  EXPECT_TRUE(game->IsDeadAllBee());
}

TEST_F(HiveTest, BeesOfALevelWithoutCharactersHoverAndTheLevelSaysWhyOnce) {
  // Created before the level, so that messages from loading are caught as well as those from play.
  LogCapture log;
  Level(fmt::format("[{}]", HiveAt({-3, 6}, 2)));
  Play();
  StepSeconds(1.5f);
  EXPECT_TRUE(Bee(0).isStartGame);
  // The whole list is compared, so two bees looking for a target over 1.5 seconds may produce one
  // warning between them, not one each.
  EXPECT_EQ(log.texts(LogLevel::Warning),
            std::vector<std::string>{"level 'Test level' has no character for the bees to chase"});
  EXPECT_TRUE(log.texts(LogLevel::Error).empty());
}

TEST_F(HiveTest, TheSecondModeDressesHivesAndBees) {
  // The mode has to be set before the level loads, because the hive is already dressed before
  // Play.
  game->gameMode = GameMode::HALLOWEEN;
  Level(fmt::format("[{}, {}]", kGroundAndCharacter, HiveAt({-3, 6}, 1)));
  EXPECT_FALSE(Hive().themesObject[0]->activeSelf());
  EXPECT_TRUE(Hive().themesObject[1]->activeSelf());
  Play();
  EnemyCharacter& bee = *Hive().listEnemies[0];
  EXPECT_EQ(bee.gameMode, 1);
  EXPECT_EQ(bee.beeAnim->skeleton()->skin()->name(), "bee_halloween");
  EXPECT_EQ(bee.beeAnim->state()->GetCurrent(0)->animation().name(), "fly");
}

}  // namespace
}  // namespace ink
