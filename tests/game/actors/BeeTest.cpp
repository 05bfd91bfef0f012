/*
 * Plays small levels frame by frame and checks how bees pick, keep and replace their paths, and
 * how they bump, die and come back from the pool. A test that watches for a new plan holds the
 * pointer from bee.path() and compares it later: a different pointer means the bee took a new
 * path. Where walls or lines should count for path search, the test calls RescanGraph after
 * placing them; the bump test leaves that out, so the bee keeps steering at its wall.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/pathfinding/Path.h"
#include "engine/pathfinding/Seeker.h"
#include "game/drawing/LineDraw.h"
#include "game/ui/UiPanel.h"
#include "tests/game/actors/ActorScene.h"

namespace ink {
namespace {

class BeeTest : public test::ActorScene {
 protected:
  // The ground, a character on it and a hive of `bees` high on the left, play started.
  void Start(int bees) {
    // The level must be loaded before Play, as the hive and its bees are looked up through the
    // current level.
    Level(fmt::format("[{}, {}]", kGroundAndCharacter, HiveAt({-3, 6}, bees)));
    Play();
  }
  Vector2 At(EnemyMovement& bee) { return bee.transform().position().xy(); }
};

TEST_F(BeeTest, AtThePathsLastWaypointABeeReplansFromNearItself) {
  Start(1);
  EnemyMovement& bee = Bee(0);
  const Path* launch = bee.path();
  ASSERT_NE(launch, nullptr);
  // Copied now, so that nothing reads through launch once the bee has switched paths; from then on
  // launch is only compared.
  Vector3 last = launch->vectorPath.back();
  Vector2 before;
  for (int frame = 0; frame < 120 && bee.path() == launch; ++frame) {
    // Taken before each step, so when the path changes it holds the spot the bee asked from, and
    // both distance checks below measure from there.
    before = At(bee);
    Step();
  }
  ASSERT_NE(bee.path(), launch) << "no new path after the launch";
  EXPECT_LT(Vector2::Distance(before, last.xy()), ActorTuning::WAYPOINT_RADIUS) << "asked on reaching the end";
  Vector2 start = bee.path()->startPoint;
  EXPECT_LE(Vector2::Distance(start, before), ActorTuning::REPLAN_START_RADIUS);
  EXPECT_NE(start, before) << "from a random point near the bee";
  EXPECT_EQ(bee.path()->endPoint, Character().transform().position().xy()) << "the way to the character is open";
}

TEST_F(BeeTest, WithTheCharacterWalledInBeesAimAtItFourTimesInFiveAndElseAtTheLine) {
  Level(fmt::format(R"([{}, {{"template": "Templates/Hive", "position": [0, 6],
                               "components": [{{"type": "EnemiesSpawn", "numberOfEnemies": 1}}]}}])",
                    kGroundAndCharacter));
  // An arch over the character with its feet on the ground, frozen where it is drawn.
  DrawLine({{-1.2f, -3.85f}, {-1.2f, -1.8f}, {1.2f, -1.8f}, {1.2f, -3.85f}});
  LineDraw* line = drawer->currentLine.get();
  ASSERT_NE(line, nullptr);
  line->PauseLine();
  Character().Deactivate();
  // The line was drawn after the level loaded, so the graph needs a rescan to see it. The
  // assertion below then makes sure that the walled-in case is the one under test.
  game->RescanGraph();
  EnemyMovement& bee = Bee(0);
  ASSERT_FALSE(game->CheckFindPath(At(bee)));

  Vector2 character = Character().transform().position().xy();
  auto onLine = [&](Vector2 p) {
    // The line's points are relative to its transform, so its position is added before comparing.
    for (const Vector3& q : line->listPoints) {
      if (Vector2::Distance(p, q.xy() + line->transform().position().xy()) < 1e-4f) return true;
    }
    return false;
  };
  int atCharacter = 0, atLine = 0, other = 0;
  const Path* seen = bee.path();
  for (int frame = 0; frame < 240; ++frame) {
    // Asks again whenever the seeker is idle, to gather many aims in 240 frames. The pointer check
    // below counts each new path once, however many frames it stays in use.
    if (bee.seeker->IsDone()) bee.StartFinding(false);
    Step();
    if (bee.path() == seen) continue;
    seen = bee.path();
    Vector2 end = seen->endPoint;
    if (end == character) ++atCharacter;
    else if (onLine(end)) ++atLine;
    else ++other;
  }
  int aims = atCharacter + atLine + other;
  ASSERT_GE(aims, 100);
  EXPECT_EQ(other, 0);
  // With 100 aims at a true share of 0.8 the standard deviation is 0.04, so the tolerance of 0.08
  // is two of them.
  EXPECT_NEAR(static_cast<float>(atCharacter) / static_cast<float>(aims), 0.8f, 0.08f)
      << atCharacter << " at the character, " << atLine << " at the line";
}

TEST_F(BeeTest, BumpsPauseSteeringForATenthOfARealSecondAndEverySecondOneReplans) {
  Start(1);
  EnemyMovement& bee = Bee(0);
  Step(3);
  Time::SetTimeScale(0.5f);  // the drift runs on real time
  GameObject& wall = scene().CreateGameObject("Wall");
  wall.SetLayer(GameLayers::MAP);
  // The wall is 0.3 wide, so its near face stands 0.45 - 0.15 = 0.3 to the right of the bee's
  // centre. Its height of 3 keeps the bee from slipping past.
  wall.transform().SetPosition(At(bee) + Vector2(0.45f, 0));
  wall.AddComponent<BoxCollider2D>().SetSize({0.3f, 3.0f});
  for (int frame = 0; frame < 60 && !bee.isPushback; ++frame) Step();
  ASSERT_TRUE(bee.isPushback) << "the bee never met the wall";
  EXPECT_EQ(bee.countingCollideWithObstacle, 1);
  const Path* held = bee.path();
  Step(4);  // the frame it met the wall counts: 0.083 s of real time
  EXPECT_TRUE(bee.isPushback);
  Step(2);  // 0.117 s of real time, 0.058 s of game time
  EXPECT_FALSE(bee.isPushback);

  // Steering takes it back into the wall, whose nodes the graph has not seen yet.
  for (int frame = 0; frame < 60 && bee.countingCollideWithObstacle == 1; ++frame) Step();
  // The count went to 1 at the first bump and returns to 0 at the second, which is what makes
  // every second bump ask for a new path.
  EXPECT_EQ(bee.countingCollideWithObstacle, 0) << "the second bump";
  Step();
  EXPECT_NE(bee.path(), held) << "re-planned";
  Time::SetTimeScale(1.0f);
}

// A wall of the level's geometry across the whole grid, with one opening `width` wide whose
// middle lies `at` along the wall; the bees' graph must join the two sides exactly when the
// opening is one a bee fits through with room to spare.
TEST_F(BeeTest, TheBeesGraphOpensEveryGapABeeFitsThroughWithRoomToSpareWhereverItLies) {
  Start(1);
  const float body = 2.0f * Bee(0).GetComponent<CircleCollider2D>()->radius();
  struct Case {
    float bodies;
    bool open;
  };
  for (Case c : {Case{1.2f, true}, Case{1.5f, true}, Case{0.5f, false}}) {
    for (bool across : {false, true}) {  // a floor to fly up through, or a wall to fly across
      // Slides the opening through six places, 0 to 0.25, so the result can't hang on how it lines
      // up with the graph's nodes. The bound of 0.26 keeps the last one in despite float rounding.
      for (float at = 0.0f; at < 0.26f; at += 0.05f) {
        float width = c.bodies * body;
        float lo = at - width * 0.5f, hi = at + width * 0.5f;
        Vector2 size(0.4f, 30.0f);
        // Each piece is 30 long and centred 15 beyond an edge of the opening, so its inner end
        // lies exactly on that edge: for lo = -0.3 the centre is -15.3 and the end -0.3.
        Vector2 below(0.0f, lo - 15.0f), above(0.0f, hi + 15.0f);
        if (!across) {
          std::swap(size.x, size.y);
          below = {lo - 15.0f, 1.0f};
          above = {hi + 15.0f, 1.0f};
        }
        std::vector<GameObject*> wall;
        for (Vector2 p : {below, above}) {
          GameObject& piece = scene().CreateGameObject("Wall");
          piece.SetLayer(GameLayers::MAP);
          piece.transform().SetPosition(across ? Vector2(1.0f, p.y) : p);
          piece.AddComponent<BoxCollider2D>().SetSize(size);
          wall.push_back(&piece);
        }
        Step();
        game->RescanGraph();
        // Both probes stand 3 from the wall's centre line at 1 and level with the opening, so a
        // path between them has to use it.
        Vector2 one = across ? Vector2(-2.0f, at) : Vector2(at, -2.0f);
        Vector2 other = across ? Vector2(4.0f, at) : Vector2(at, 4.0f);
        EXPECT_EQ(game->IsPathAvailable(one, other), c.open)
            << width << " wide (" << c.bodies << " bees) " << (across ? "in a wall" : "in a floor") << " at " << at;
        // The pieces must be gone before the next case, or they would close its opening.
        for (GameObject* piece : wall) scene().Destroy(*piece);
        Step();
      }
    }
  }
}

TEST_F(BeeTest, ARescanThatBlocksTheWayAheadMakesABeeReplanAndOneThatLeavesItOpenDoesNot) {
  Start(1);
  EnemyMovement& bee = Bee(0);
  // On its way to the character with a long leg still ahead, far from anything it could bump.
  auto legAhead = [&] {
    Vector2 character = Character().transform().position().xy();
    // An end point near the character tells this path from the launch path. The leg must be longer
    // than 2 so that the wall placed 1.2 ahead later falls inside it.
    return bee.path() && Vector2::Distance(bee.path()->endPoint, character) < 0.5f && !bee.isPushback &&
           bee.currentWaypoint < static_cast<int>(bee.currentPath.size()) &&
           Vector2::Distance(At(bee), bee.currentPath[static_cast<size_t>(bee.currentWaypoint)].xy()) > 2.0f;
  };
  for (int frame = 0; frame < 120 && !legAhead(); ++frame) Step();
  ASSERT_TRUE(legAhead()) << "the bee never set off for the character";
  const Path* held = bee.path();

  auto wallAt = [&](Vector2 at) {
    GameObject& wall = scene().CreateGameObject("Fallen line");
    wall.SetLayer(GameLayers::LINE);
    wall.transform().SetPosition(at);
    wall.AddComponent<BoxCollider2D>().SetSize({0.6f, 0.6f});
  };
  wallAt({5.5f, 8.5f});  // nowhere near the way
  game->RescanGraph();
  Step(2);
  EXPECT_EQ(bee.path(), held) << "the way ahead is still open";
  ASSERT_TRUE(legAhead());

  Vector2 ahead = bee.currentPath[static_cast<size_t>(bee.currentWaypoint)].xy() - At(bee);
  // The box reaches at most about 0.42 from its centre, so it ends some 1.6 ahead of the bee,
  // short of the waypoint.
  wallAt(At(bee) + ahead.normalized() * 1.2f);
  game->RescanGraph();
  Step(2);
  EXPECT_NE(bee.path(), held) << "a new way around what now lies across the old one";
}

TEST_F(BeeTest, ABeeHandedOutAgainByThePoolCountsItsBumpsAfresh) {
  Start(1);
  GameObject* first = &Bee(0).gameObject();
  Bee(0).countingCollideWithObstacle = 1;  // one bump short of a re-plan when the level ends
  scene().Destroy(game->current->gameObject());
  pools->RePool();
  Start(1);
  // Unless the pool hands back the very same object, a count of zero would prove nothing about
  // resetting.
  ASSERT_EQ(&Bee(0).gameObject(), first) << "the same pooled bee";
  EXPECT_EQ(Bee(0).countingCollideWithObstacle, 0);
}

TEST_F(BeeTest, SpikesKillABeeInAPuffWithABangButNotUnderAPopup) {
  Level(fmt::format(R"([{}, {{"template": "Templates/Spikes", "position": [3, -4]}},
                        {{"template": "Templates/Hive", "position": [-3, 6],
                          "components": [{{"type": "EnemiesSpawn", "numberOfEnemies": 2}}]}}])",
                    kGroundAndCharacter));
  Play();
  auto touchSpikes = [&](EnemyMovement& bee) {
    // Puts the bee straight onto the spikes, then gives physics a few frames to report the
    // contact.
    bee.transform().SetPosition({3.0f, -3.6f, 0.0f});
    Step(3);
  };
  touchSpikes(Bee(0));
  EXPECT_FALSE(Bee(0).gameObject().activeSelf());
  EXPECT_EQ(SmokeScales(), std::vector<float>{ActorTuning::BEE_DEATH_SMOKE_SCALE});
  EXPECT_EQ(GameplayClips(), std::vector<std::string>{"explosion_death"});

  // Silences the first bee's bang, so that any clip found later must come from the second bee.
  sound->StopSfx(sound->sfxGameplay);
  UiPanel& popup = scene().CreateGameObject("Popup").AddComponent<UiPanel>();
  panels->PushPanel(popup);
  touchSpikes(Bee(1));
  EXPECT_FALSE(Bee(1).gameObject().activeSelf());
  // The one puff left is the first bee's; a second death puff would make two.
  EXPECT_EQ(SmokeScales().size(), 1u) << "no puff under the popup";
  EXPECT_TRUE(GameplayClips().empty()) << "and no sound";
}

TEST_F(BeeTest, TheBuzzStopsWithTheLastBeeAndRestingSparesTheDead) {
  Start(3);
  EXPECT_TRUE(sound->sfxBugSound->isPlaying());
  // Starts before the first death, so the exact match at the end shows that "DieAll" is logged
  // once, not once per bee.
  LogCapture log;
  Bee(0).DeadAction(DieReason::Laser);
  Bee(1).DeadAction(DieReason::Bomb);
  EXPECT_TRUE(sound->sfxBugSound->isPlaying()) << "one bee still flies";
  EXPECT_FALSE(game->IsDeadAllBee());

  // Only the third bee is alive here. It should come to rest as a kinematic body, while the two
  // dead ones must not be switched back on.
  Hive().StopEnemies();
  EXPECT_FALSE(Bee(0).gameObject().activeSelf()) << "the dead stay gone";
  EXPECT_EQ(Bee(2).myRb->bodyType(), RigidbodyType2D::Kinematic);
  EXPECT_EQ(Bee(2).myRb->velocity(), Vector2::zero());
  EXPECT_FALSE(Bee(2).isStartGame);

  // A bee at rest can still die, and its death must count as the last one and end the buzz.
  Bee(2).DeadAction(DieReason::Pike);
  EXPECT_TRUE(game->IsDeadAllBee());
  EXPECT_FALSE(sound->sfxBugSound->isPlaying());
  EXPECT_EQ(log.texts(LogLevel::Info), std::vector<std::string>{"DieAll"});
}

}  // namespace
}  // namespace ink
